#include "utf16.h"

#include <cstddef>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

void AppendCodePoint(std::u16string& out, char32_t code_point) {
  if (code_point < 0x10000) {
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
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char16_t>(lead);
      ++i;
      continue;
    }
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
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    for (; end < i + length && end < text.size(); ++end) {
      const auto byte = static_cast<unsigned char>(text[end]);
      if (byte < low || byte > high) break;
      code_point = (code_point << 6) | (byte & 0x3FU);
      low = 0x80;
      high = 0xBF;
    }
    if (end - i == length) {
      AppendCodePoint(out, code_point);
    } else {
      out += kReplacement;  // the well-formed start of a sequence that broke off
    }
    i = end;
  }
  return out;
}
