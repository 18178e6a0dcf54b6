#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Converts UTF-8 to UTF-16. Each ill-formed part (a byte that cannot start a
/// sequence, a sequence cut short, an overlong form, a surrogate, a value past
/// U+10FFFF) becomes one U+FFFD, as Unicode recommends for maximal subparts.
std::u16string Utf8ToUtf16(std::string_view text);

/// How many bytes at the start of `text` convert to its first `units` UTF-16
/// code units; a code point whose units are not all among them is left out.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t units);
