/*
 * Runs tables of cases through the UTF-8 to UTF-16 conversion and through the byte count behind a
 * number of UTF-16 units. The two tables share their edges: the step from one unit to a surrogate
 * pair at U+10000, and malformed input, which becomes U+FFFD. A change to how malformed bytes are
 * grouped must therefore hold in both.
 */
#include "utf16.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// A sequence cut short gives one U+FFFD for its valid start, so E2 82 before "a" gives one. Where
// the second byte cannot follow the lead, each byte gives its own: E0 80 AF gives three.
TEST(Utf8ToUtf16, Converts) {
  const struct {
    const char* what;
    // A literal is split after a hex escape when the next letter is itself a hex digit, which the
    // escape would swallow. The embedded NUL needs an explicit length, or the view would end at
    // it.
    std::string_view utf8;
    std::u16string utf16;
  } cases[] = {
      {"empty", "", u""},
      {"ASCII with a line feed", "a 1\n", u"a 1\n"},
      {"Cyrillic", "Строка 1", u"Строка 1"},
      {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
      {"highest below the surrogates", "\xED\x9F\xBF", u"\uD7FF"},
      {"highest in one unit", "\xEF\xBF\xBF", u"\uFFFF"},
      {"lowest in a surrogate pair", "\xF0\x90\x80\x80", u"\U00010000"},
      {"surrogate pair", "\xF0\x90\x90\xB7", u"\U00010437"},
      {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"embedded NUL", std::string_view("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"invalid byte",
       "a\xFF"
       "b",
       u"a\uFFFD"
       "b"},
      {"lone continuation byte", "\x80", u"\uFFFD"},
      {"truncated two-byte sequence at the end", "\xD0", u"\uFFFD"},
      {"truncated three-byte sequence, one mark",
       "\xE2\x82"
       "a",
       u"\uFFFD"
       "a"},
      {"truncated four-byte sequence at the end", "\xF0\x90\x90", u"\uFFFD"},
      {"overlong form", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lead byte past F4", "\xF5\x80", u"\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
  }
}

TEST(Utf8PrefixLength, CountsTheBytesBehindTheUnits) {
  const struct {
    const char* what;
    std::string_view utf8;
    // May exceed what the text holds; the result then stops at the text's size.
    std::size_t units;
    std::size_t bytes;
  } cases[] = {
      {"no units", "Строка 1", 0, 0},
      {"one two-byte letter", "Строка 1", 1, 2},
      {"all six letters", "Строка 1", 6, 12},
      {"the whole line", "Строка 1\n", 9, 15},
      {"more units than the text has", "ab", 5, 2},
      {"empty text", "", 3, 0},
      {"half a surrogate pair is left out", "a\xF0\x90\x90\xB7z", 2, 1},
      {"the whole surrogate pair", "a\xF0\x90\x90\xB7z", 3, 5},
      {"U+FFFF in one unit", "\xEF\xBF\xBFz", 1, 3},
      {"U+10000 is not in one unit", "\xF0\x90\x80\x80z", 1, 0},
      {"U+10000 in two units", "\xF0\x90\x80\x80z", 2, 4},
      {"U+10FFFF is not in one unit", "\xF4\x8F\xBF\xBFz", 1, 0},
      {"U+10FFFF in two units", "\xF4\x8F\xBF\xBFz", 2, 4},
      {"one replacement a byte of an overlong form", "\xC0\xAFz", 1, 1},
      {"one replacement for a sequence cut short",
       "\xE2\x82"
       "a",
       1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8PrefixLength(c.utf8, c.units), c.bytes);
  }
}

}  // namespace
