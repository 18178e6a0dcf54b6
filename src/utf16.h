#pragma once

#include <string>
#include <string_view>

/// Converts UTF-8 to UTF-16. Each ill-formed part (a byte that cannot start a
/// sequence, a sequence cut short, an overlong form, a surrogate, a value past
/// U+10FFFF) becomes one U+FFFD, as Unicode recommends for maximal subparts.
std::u16string Utf8ToUtf16(std::string_view text);
