/*
 * Checks the helpers that clean UTF-8 text: normalising in place by flag bits, converting for
 * quoted values and LIKE patterns, and padding with zeros. The first two tests run tables of cases
 * on a copy of each input, which keeps the original for comparison. Malformed bytes then go
 * through all three helpers, which must throw com::ComError.
 */
#include "platform/tools/TextNormalizer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/com/HResult.h"
#include "platform/com/Text.h"

namespace {

// The texts are std::string so that a case can hold a NUL: built with length 3, "A\0B" keeps all
// its bytes, where a plain pointer would end at A.
struct Case {
  const char* name;
  std::string input;
  int mode;
  std::string expected;
};

TEST(TextNormalizer, NormalizesInPlaceByModeFlags) {
  // The literal after the ideographic blank is split because a hex escape takes in every hex digit
  // that follows, and the letter A is one.
  const Case cases[] = {
      {"plain text unchanged", "ABC123", 1, "ABC123"},
      {"blanks at both ends", "  A B  ", 1, "A B"},
      {"ideographic blanks at both ends",
       "\xE3\x80\x80"
       "A\xE3\x80\x80",
       1, "A"},
      {"only blanks becomes empty", " \xE3\x80\x80 ", 1, ""},
      {"tabs and line ends removed", "\tA\r\nB\n", 1, "AB"},
      {"embedded NUL removed", std::string("A\0B", 3), 1, "AB"},
      {"DEL removed", "A\x7F", 1, "A"},
      {"quote kept", " O'Neil ", 1, "O'Neil"},
      {"full-width kept by mode 1", "\xEF\xBC\xA1", 1, "\xEF\xBC\xA1"},
      {"full-width letter to ASCII by mode 2", "\xEF\xBC\xA1\xEF\xBC\x91", 2, "A1"},
      {"mode 2 keeps blanks", " \xEF\xBC\xA1 ", 2, " A "},
      {"modes 1 and 2 together", "\xE3\x80\x80\xEF\xBC\xA1 ", 3, "A"},
      {"mode 0 leaves the text", " A ", 0, " A "},
      {"Japanese text kept", " 東京 ", 1, "東京"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.input;
    nuvtools::NormalizeInPlace(text, c.mode);
    EXPECT_EQ(text, c.expected);
    // Counted in UTF-16 units, a full-width letter and its ASCII form are both 1, though the bytes
    // shrink from 3 to 1.
    EXPECT_LE(com::text::Utf16Length(text), com::text::Utf16Length(c.input));
  }
}

// Mode 4096 puts %, _ and [ in brackets so that LIKE matches them literally. A closing bracket
// needs none, hence [x] becomes [[]x].
TEST(TextNormalizer, ConvertsForQuotedValuesAndLikePatterns) {
  const Case cases[] = {
      {"quoted value unchanged", "O'Neil; --", 8192, "O'Neil; --"},
      {"quoted value drops controls", std::string("A\0\r\nB", 5), 8192, "AB"},
      {"quoted value keeps wildcards", "50%_[x]", 8192, "50%_[x]"},
      {"like pattern plain", "ab", 4096, "ab"},
      {"like pattern escapes percent", "50%", 4096, "50[%]"},
      {"like pattern escapes underscore", "a_b", 4096, "a[_]b"},
      {"like pattern escapes bracket", "[x]", 4096, "[[]x]"},
      {"like pattern drops controls", "a\tb", 4096, "ab"},
      {"unknown mode leaves the text", "a\tb", 16, "a\tb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.input;
    nuvtools::ConvertText(text, static_cast<int16_t>(c.mode));
    EXPECT_EQ(text, c.expected);
  }
}

TEST(TextNormalizer, RejectsInvalidUtf8) {
  // A byte that UTF-8 does not use, a three-byte sequence cut after two, and an overlong form of
  // the apostrophe.
  for (const std::string& bad :
       {std::string("\xFF"), std::string("A\xE3\x80"), std::string("\xC0\xA7")}) {
    SCOPED_TRACE(bad);
    std::string a = bad, b = bad;
    // Written out because EXPECT_THROW checks only the type, and the error code matters here.
    try {
      nuvtools::NormalizeInPlace(a, 1);
      ADD_FAILURE() << "NormalizeInPlace accepted invalid UTF-8";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
    EXPECT_THROW(nuvtools::ConvertText(b, nuvtools::kConvertQuotedValue), com::ComError);
    EXPECT_THROW(nuvtools::PadWithZeros(bad, 6), com::ComError);
  }
}

// The width is a minimum: "12" at width 6 gains four zeros, longer text stays whole, and a zero or
// negative width adds nothing.
TEST(TextNormalizer, PadsCodesWithZerosWithoutCutting) {
  EXPECT_EQ(nuvtools::PadWithZeros("12", 6), "000012");
  EXPECT_EQ(nuvtools::PadWithZeros("", 4), "0000");
  EXPECT_EQ(nuvtools::PadWithZeros("123456", 4), "123456");
  EXPECT_EQ(nuvtools::PadWithZeros("12", 0), "12");
  EXPECT_EQ(nuvtools::PadWithZeros("12", -3), "12");
  // Width counts UTF-16 units, not bytes.
  EXPECT_EQ(nuvtools::PadWithZeros("東京", 4), "00東京");
}

}  // namespace
