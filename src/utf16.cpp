#include "utf16.h"

#include <cstddef>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

struct Decoded {
  char32_t code_point;  // U+FFFD for an ill-formed part
  std::size_t length;   // in bytes, at least 1
};

// The first code point of `text`, which is not empty, or the ill-formed part
// that stands in its place.
Decoded DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  // The sequence's length and the range of its second byte follow from the
  // lead byte; the narrow ranges rule out overlong forms, surrogates and
  // values past U+10FFFF. Later bytes are 0x80..0xBF.
  std::size_t length = 0;
  char32_t code_point = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0FU;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07U;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacement, 1};
  }
  std::size_t end = 1;
  for (; end < length && end < text.size(); ++end) {
    const auto byte = static_cast<unsigned char>(text[end]);
    if (byte < low || byte > high) break;
    code_point = (code_point << 6) | (byte & 0x3FU);
    low = 0x80;
    high = 0xBF;
  }
  // A sequence that broke off is one ill-formed part, however far it got.
  return {end == length ? code_point : kReplacement, end};
}

std::size_t Utf16Units(char32_t code_point) { return code_point < 0x10000 ? 1 : 2; }

void AppendCodePoint(std::u16string& out, char32_t code_point) {
  if (Utf16Units(code_point) == 1) {
    out += static_cast<char16_t>(code_point);
    return;
  }
  code_point -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (code_point >> 10));
  out += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Decoded decoded = DecodeFirst(text.substr(i));
    AppendCodePoint(out, decoded.code_point);
    i += decoded.length;
  }
  return out;
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t units) {
  std::size_t i = 0;
  while (i < text.size()) {
    const Decoded decoded = DecodeFirst(text.substr(i));
    const std::size_t needed = Utf16Units(decoded.code_point);
    if (needed > units) break;
    units -= needed;
    i += decoded.length;
  }
  return i;
}
