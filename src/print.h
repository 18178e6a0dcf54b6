#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "output.h"

// The line printer: every value shows in its default text form, so the
// program's types need no rendering of their own.
//
//   truth value    true | false
//   integer        decimal digits, '-' before a negative one
//   text           its bytes as they are, no quotes
//   record         {field field ...}: fields in declaration order, no names
//   named integer  as the integer it holds
//   list           [item item ...]

/// How the printer reads a record's fields. A record befriends it and keeps a
/// private `Fields() const&` that ties its fields in declaration order.
struct FieldAccess {
  template <class T>
  static auto Of(const T& record) noexcept -> decltype(record.Fields()) {
    return record.Fields();
  }
  // The references would outlive a temporary record.
  template <class T>
  static void Of(const T&&) = delete;
};

namespace print_detail {

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

template <class T>
concept Record = requires(const T& value) {
  FieldAccess::Of(value);
};

/// A class of its own that holds a word-sized signed integer and converts to
/// it only explicitly, like `Count`.
template <class T>
concept NamedInteger = std::is_class_v<T> && std::is_constructible_v<std::intptr_t, const T&> &&
    !std::is_convertible_v<const T&, std::intptr_t>;

template <class T>
concept List = std::ranges::input_range<const T> && !Text<T>;

inline void AppendDecimal(std::string& line, std::intmax_t number) {
  char digits[24];  // 19 digits and a sign cover 64 bits
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  line.append(digits, end);
}

template <class T>
void AppendForm(std::string& line, const T& value);

template <class... Values>
void AppendSeparated(std::string& line, const Values&... values) {
  bool first = true;
  ((first ? void(first = false) : void(line += ' '), AppendForm(line, values)), ...);
}

template <class T>
void AppendForm(std::string& line, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    line += value ? "true" : "false";
  } else if constexpr (std::signed_integral<T>) {
    AppendDecimal(line, value);
  } else if constexpr (NamedInteger<T>) {
    AppendDecimal(line, static_cast<std::intptr_t>(value));
  } else if constexpr (Text<T>) {
    line += std::string_view(value);
  } else if constexpr (Record<T>) {
    line += '{';
    std::apply([&line](const auto&... fields) { AppendSeparated(line, fields...); },
               FieldAccess::Of(value));
    line += '}';
  } else {
    static_assert(List<T>, "the line printer has no default form for this type");
    line += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) line += ' ';
      first = false;
      AppendForm(line, item);
    }
    line += ']';
  }
}

}  // namespace print_detail

/// The values' default forms, one blank between every two, and a line feed.
template <class... Values>
std::string FormatLine(const Values&... values) {
  std::string line;
  print_detail::AppendSeparated(line, values...);
  line += '\n';
  return line;
}

/// Builds the line in memory and hands it to `out` in a single write.
template <class... Values>
WriteResult Println(Output& out, const Values&... values) {
  return out.Write(FormatLine(values...));
}
