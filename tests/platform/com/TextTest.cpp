/*
 * Checks the com::text functions against tables of literal UTF-8 input and expected results:
 * UTF-16 lengths and slices, CP932 and UTF-16LE conversion, half-width and full-width forms, and
 * trimming of blanks. Most tests loop over a local array, and SCOPED_TRACE attaches the current
 * row to a failed expectation. Rejected input goes through ExpectTextError, which looks for a
 * fragment of the message, so the rest of the wording may change freely. The literals contain raw
 * Japanese characters, so the source has to be stored and compiled as UTF-8 for lengths and
 * offsets to match.
 */
#include "platform/com/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace com::text {
namespace {

// 𠮷 (U+20BB7) lies outside the BMP: one character, two UTF-16 units, four UTF-8 bytes.
constexpr const char* kYoshi = "𠮷";

// Builds a string from a single UTF-16 unit, so c must not be a surrogate: FromUtf16 rejects an
// unpaired one.
std::string Utf8Of(char16_t c) {
  return FromUtf16(std::u16string(1, c));
}

// Passes only if the call throws a TextError whose message contains `named`. A call that returns
// normally is a failure too, and an exception of another type is not caught here but leaves the
// helper.
template <typename Call>
void ExpectTextError(Call call, const std::string& named) {
  try {
    call();
    ADD_FAILURE() << "no TextError";
  } catch (const TextError& e) {
    EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
  }
}

// The length is counted in UTF-16 units, neither characters nor bytes: 𠮷野家 is 2 + 1 + 1 = 4.
// Half-width ｶﾞ is 2 because its voiced mark is a character of its own.
TEST(Utf16, LengthCountsASurrogatePairAsTwoUnits) {
  struct Row {
    const char* text;
    size_t units;
  } rows[] = {
      {"", 0}, {"abc", 3}, {"日本語", 3}, {"𠮷野家", 4}, {"😀", 2}, {"ｶﾞ", 2}, {"a𠮷b𠮷", 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Utf16Length(row.text), row.units);
    EXPECT_EQ(ToUtf16(row.text).size(), row.units);
    EXPECT_EQ(FromUtf16(ToUtf16(row.text)), row.text);
  }
  // U+20BB7 less 0x10000 is 0x10BB7. Its upper bits 0x42 give 0xD800 + 0x42 = 0xD842, and its low
  // ten bits 0x3B7 give 0xDC00 + 0x3B7 = 0xDFB7.
  EXPECT_EQ(ToUtf16("a𠮷"), (std::u16string{u'a', 0xD842, 0xDFB7}));
}

// Positions and counts are UTF-16 units, and a cut inside a pair drops the whole pair, so a result
// can be shorter than requested. Mid(mixed, 2, 2) starts on the second half of 𠮷, skips it and
// yields only "b". The huge count guards the end calculation: 3 + (npos - 1) wraps round to 1,
// which would lie before the start.
TEST(Utf16, SlicesNeverSplitASurrogatePair) {
  const std::string text = std::string(kYoshi) + "野家";      // units: 𠮷 0-1, 野 2, 家 3
  const std::string mixed = std::string("a") + kYoshi + "b";  // units: a 0, 𠮷 1-2, b 3
  // The slices run while the array is being built, so one that throws ends the test before a
  // single row is compared.
  struct Row {
    const char* call;
    std::string got;
    std::string want;
  } rows[] = {
      {"Left 0", Left(text, 0), ""},
      {"Left 1 stops before the pair", Left(text, 1), ""},
      {"Left 2", Left(text, 2), kYoshi},
      {"Left 3", Left(text, 3), std::string(kYoshi) + "野"},
      {"Left past the end", Left(text, 99), text},
      {"Mid 0,2 stops before the pair", Mid(mixed, 0, 2), "a"},
      {"Mid 1,2", Mid(mixed, 1, 2), kYoshi},
      {"Mid starting inside the pair", Mid(mixed, 2, 2), "b"},
      {"Mid to the end", Mid(mixed, 1), std::string(kYoshi) + "b"},
      {"Mid with a huge count", Mid(mixed, 3, std::u16string::npos - 1), "b"},
      {"Mid past the end", Mid(mixed, 10, 2), ""},
      {"Mid of plain text", Mid("日本語", 1, 1), "本"},
      {"Right 1 stops after the pair", Right(mixed + kYoshi, 1), ""},
      {"Right 2", Right(mixed + kYoshi, 2), kYoshi},
      {"Right 3", Right(mixed + kYoshi, 3), std::string("b") + kYoshi},
      {"Right inside a leading pair", Right(text, 3), "野家"},
      {"Right past the start", Right(text, 99), text},
      {"Right 0", Right(text, 0), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    EXPECT_EQ(row.got, row.want);
  }
}

// The offset names the first byte of the bad sequence, counted in bytes from 0. In the truncated
// row 日 fills bytes 0 to 2, so the unfinished character is reported at byte 3 and not at the end
// of the text.
TEST(Utf8, InvalidInputIsReportedWithItsOffset) {
  struct Row {
    const char* what;
    std::string bytes;
    const char* offset;
  } rows[] = {
      {"stray continuation byte", "ab\x80", "byte 2"},
      {"overlong slash", "\xC0\xAF", "byte 0"},
      {"overlong three-byte form", "\xE0\x80\xAF", "byte 0"},
      {"truncated at the end", "日\xE6\x9C", "byte 3"},
      {"lead byte without continuation", "\xE6z\x9C", "byte 0"},
      {"encoded surrogate", "\xED\xA0\x80", "byte 0"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "byte 0"},
      {"byte 0xFF", "a\xFF", "byte 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_FALSE(IsValidUtf8(row.bytes));
    ExpectTextError([&] { ToUtf16(row.bytes); }, row.offset);
    ExpectTextError([&] { Utf16Length(row.bytes); }, row.offset);
    // 100 units is more than any row holds, so the bad sequence lies within the part asked for.
    ExpectTextError([&] { Left(row.bytes, 100); }, row.offset);
    ExpectTextError([&] { ToCp932(row.bytes); }, row.offset);
    ExpectTextError([&] { ToFullWidth(row.bytes); }, row.offset);
  }
  // The last two are upper limits that must still pass: F4 8F BF BF is U+10FFFF, just below the
  // rejected F4 90 80 80, and EF BF BF is U+FFFF, the last three-byte character.
  for (const char* valid : {"", "abc", "日本語", "𠮷", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBF"}) {
    SCOPED_TRACE(valid);
    EXPECT_TRUE(IsValidUtf8(valid));
  }
}

// Covers a first half at the end of the text, a second half with nothing before it, and a first
// half followed by another. In the last case the second D842 does pair with DFB7, so only the
// leading one is at fault.
TEST(Utf16, UnpairedSurrogateIsReported) {
  ExpectTextError([] { FromUtf16(std::u16string{u'a', 0xD842}); }, "U+D842");
  ExpectTextError([] { FromUtf16(std::u16string{0xDFB7, u'a'}); }, "U+DFB7");
  ExpectTextError([] { FromUtf16(std::u16string{0xD842, 0xD842, 0xDFB7}); }, "U+D842");
}

// Each row must convert both ways without loss, and Cp932Length must agree with the size ToCp932
// really produces. Half-width kana take one byte each and full-width kana two, so ｱｶﾞ is 3 bytes
// and アガ is 4.
TEST(Cp932, RoundTripsKanaKanjiAndExtensions) {
  struct Row {
    const char* what;
    const char* utf8;
    std::string cp932;
  } rows[] = {
      {"ASCII", "A1 ~", "A1 ~"},
      {"half-width katakana", "ｱｶﾞ", "\xB1\xB6\xDE"},
      {"full-width katakana", "アガ", "\x83\x41\x83\x4B"},
      {"kanji", "漢字", "\x8A\xBF\x8E\x9A"},
      {"NEC circled digit", "①", "\x87\x40"},
      {"NEC parenthesised ideograph", "㈱", "\x87\x8A"},
      {"full-width tilde", "～", "\x81\x60"},
      {"IBM extension kanji", "髙", "\xFB\xFC"},
      {"IBM small roman numeral", "ⅰ", "\xFA\x40"},
      {"user-defined area", "\xEE\x80\x80", "\xF0\x40"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(ToCp932(row.utf8), row.cp932);
    EXPECT_EQ(FromCp932(row.cp932), row.utf8);
    EXPECT_EQ(Cp932Length(row.utf8), row.cp932.size());
  }
}

// These conversions are one-way: two Unicode characters share one CP932 code, and reading it back
// gives the other one. U+301C is written as 81 60, which returns as the full-width tilde ～, so
// such text changes in a round trip.
TEST(Cp932, JisFormsAreWrittenAsTheCp932Character) {
  struct Row {
    const char* what;
    const char* utf8;
    std::string cp932;
    const char* readBack;
  } rows[] = {
      {"wave dash U+301C", "〜", "\x81\x60", "～"},
      {"minus sign U+2212", "−", "\x81\x7C", "－"},
      {"double vertical line U+2016", "‖", "\x81\x61", "∥"},
      {"yen sign U+00A5", "¥", "\x5C", "\\"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(ToCp932(row.utf8), row.cp932);
    EXPECT_EQ(FromCp932(row.cp932), row.readBack);
  }
}

// The position counts bytes of the UTF-8 input, not of the CP932 output: 吉 takes three bytes in
// UTF-8, so the 𠮷 after it is at byte 3, although 吉 is only two bytes in CP932.
TEST(Cp932, CharacterWithoutCp932FormIsReportedByCodePoint) {
  struct Row {
    std::string text;
    const char* named;
  } rows[] = {
      {"ab😀", "U+1F600 at byte 2"},
      {std::string("吉") + kYoshi, "U+20BB7 at byte 3"},
      {"한글", "U+D55C at byte 0"},
      {"x\xC2\xA6", "U+00A6 at byte 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.named);
    ExpectTextError([&] { ToCp932(row.text); }, row.named);
    ExpectTextError([&] { Cp932Length(row.text); }, row.named);
    // Even when the cut falls before the character.
    ExpectTextError([&] { LeftCp932Bytes(row.text, 1); }, row.named);
  }
}

// Here the offset counts CP932 bytes. In the last row the UTF-8 bytes of ア, E3 82 A2, are
// themselves read as CP932: E3 82 forms one character and A2 a half-width one, which leaves the
// lone lead byte 81 at byte 3.
TEST(Cp932, InvalidBytesAreReported) {
  struct Row {
    std::string bytes;
    const char* named;
  } rows[] = {
      {"a\x85\x40", "0x85 at byte 1"},  // lead byte of an undefined row
      {"\x80", "0x80 at byte 0"},
      {"ab\xFF", "0xFF at byte 2"},
      {"\x82\x20", "0x82 at byte 0"},  // trail byte out of range
      {"ア\x81", "incomplete CP932 character at byte 3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.named);
    ExpectTextError([&] { FromCp932(row.bytes); }, row.named);
  }
}

// The limit is a number of CP932 bytes, although text goes in and comes out as UTF-8. アイウ in 3
// bytes gives ア, because イ would end at byte 4; the spare byte is left unused.
TEST(Cp932, LeftBytesNeverSplitsADoubleByteCharacter) {
  struct Row {
    const char* text;
    size_t bytes;
    const char* want;
  } rows[] = {
      {"アイウ", 3, "ア"}, {"アイウ", 4, "アイ"},   {"aアb", 2, "a"},   {"aアb", 3, "aア"},
      {"ｱｲｳ", 2, "ｱｲ"},    {"abc", 0, ""},          {"abc", 10, "abc"}, {"", 5, ""},
      {"①②", 3, "①"},      {"アイウ", 6, "アイウ"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " in " + std::to_string(row.bytes) + " bytes");
    EXPECT_EQ(LeftCp932Bytes(row.text, row.bytes), row.want);
  }
}

TEST(Utf16Le, ByteOrderMarkIsWrittenOnRequestAndSkippedOnRead) {
  const std::string text = std::string("aア") + kYoshi;
  // The explicit length is needed because the data contains a zero byte, at which a plain literal
  // would end. Each unit has its low byte first, so ア (U+30A2) is A2 30.
  const std::string bare("a\0\xA2\x30\x42\xD8\xB7\xDF", 8);
  const std::string bom = "\xFF\xFE";
  EXPECT_EQ(ToUtf16Le(text, false), bare);
  EXPECT_EQ(ToUtf16Le(text, true), bom + bare);
  EXPECT_EQ(FromUtf16Le(bare), text);
  EXPECT_EQ(FromUtf16Le(bom + bare), text);
  EXPECT_EQ(FromUtf16Le(bom), "");
  EXPECT_EQ(FromUtf16Le(""), "");
  // Only the leading mark is the BOM; a second one is text.
  EXPECT_EQ(FromUtf16Le(bom + bom + std::string("a\0", 2)),
            "\xEF\xBB\xBF"
            "a");
  EXPECT_EQ(ToUtf16Le("", true), bom);

  // The mark counts towards the reported length: FF FE and one more byte make 3.
  ExpectTextError([&] { FromUtf16Le(bom + "a"); }, "odd length 3");
  ExpectTextError([] { FromUtf16Le(std::string("\x42\xD8", 2)); }, "U+D842");
}

// Rows that convert both ways: ToFullWidth(half) == full and ToHalfWidth(full) == half.
TEST(Width, ConvertsBothWays) {
  // A half-width voiced kana is two characters, so ｶﾞ joins into the single ガ, and ToHalfWidth has
  // to split it again. Marks with no kana before them become the standalone ゛ and ゜.
  struct Row {
    const char* half;
    const char* full;
  } rows[] = {
      {"ｶﾞ", "ガ"},
      {"ﾊﾟ", "パ"},
      {"ﾊﾞ", "バ"},
      {"ﾎﾟ", "ポ"},
      {"ｳﾞ", "ヴ"},
      {"ﾂﾞ", "ヅ"},
      {"ﾄﾞ", "ド"},
      {"ﾃﾞｨｽｸ", "ディスク"},
      {"ｺﾝﾋﾟｭｰﾀｰ", "コンピューター"},
      {"ｦﾝｧｯｮ", "ヲンァッョ"},
      {"｡｢｣､･ｰ", "。「」、・ー"},
      {"ﾞﾟ", "゛゜"},
      {"A1 z~!", "Ａ１　ｚ～！"},
      {" !/09:@AZ[`az{~", "　！／０９：＠ＡＺ［｀ａｚ｛～"},
      {"\"'\\", "＂＇＼"},
      {"ﾆｯﾎﾟﾝ 123", "ニッポン　１２３"},
      {"漢字ひらがな𠮷", "漢字ひらがな𠮷"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.half);
    EXPECT_EQ(ToFullWidth(row.half), row.full);
    EXPECT_EQ(ToHalfWidth(row.full), row.half);
  }
}

// A mark that cannot join is kept as a separate full-width mark, so nothing is lost. In ｶﾞﾞ the
// first mark is used up by ｶ, which leaves the second on its own.
TEST(Width, MarkJoinsOnlyACharacterThatTakesIt) {
  struct Row {
    const char* half;
    const char* full;
  } rows[] = {
      {"ｱﾞ", "ア゛"},                         // ア has no voiced form
      {"ｯﾞ", "ッ゛"},                         // ッ + 1 is ツ, not a voiced ッ
      {"ｶﾟ", "カ゜"},                         // カ has no semi-voiced form
      {"ﾞｶ", "゛カ"},                         // a mark joins the character before it only
      {"ｶﾞﾞ", "ガ゛"}, {"ﾜﾞｦﾞ", "ワ゛ヲ゛"},  // ヷ and ヺ have no CP932 form {"ｶ ﾞ", "カ　゛"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.half);
    EXPECT_EQ(ToFullWidth(row.half), row.full);
  }
}

TEST(Width, CharactersWithoutCounterpartPassThrough) {
  // ヮ ヰ ヱ ヵ ヶ ヽ ヷ ヺ have no half-width form; U+FF5F ｟ and U+007F lie just outside the
  // ranges.
  for (const char* text : {"ヮヰヱヵヶヽヷヺ", "ひらがな", "漢字", "｟", "\x7F", "é", "𠮷"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ToHalfWidth(text), text);
    EXPECT_EQ(ToFullWidth(text), text);
  }
}

// The blank goes with letters and digits, not with kana: only the Alnum functions exchange U+0020
// and U+3000.
TEST(Width, KanaAndAlnumPartsConvertSeparately) {
  EXPECT_EQ(KanaToFullWidth("ｶﾞA 1"), "ガA 1");
  EXPECT_EQ(AlnumToFullWidth("ｶﾞA 1"), "ｶﾞＡ　１");
  EXPECT_EQ(KanaToHalfWidth("ガＡ　１"), "ｶﾞＡ　１");
  EXPECT_EQ(AlnumToHalfWidth("ガＡ　１"), "ガA 1");
}

// Every half-width katakana, alone and with each mark, becomes full width and comes back
// unchanged: a missing entry, two entries sharing a full-width form, or a wrong mark rule fails.
TEST(Width, EveryHalfWidthKanaSurvivesARoundTrip) {
  // The range holds 63 characters, punctuation and the two marks included, so with no mark and
  // with each mark 189 strings are tried.
  auto isHalfWidthKana = [](char16_t unit) { return unit >= 0xFF61 && unit <= 0xFF9F; };
  for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) {
    for (const char* mark : {"", "ﾞ", "ﾟ"}) {
      const std::string half = Utf8Of(c) + mark;
      SCOPED_TRACE(half);
      const std::u16string full = ToUtf16(ToFullWidth(half));
      // Without this count, a kana that both functions passed through unchanged would still
      // survive the round trip.
      EXPECT_EQ(std::count_if(full.begin(), full.end(), isHalfWidthKana), 0);
      EXPECT_EQ(ToHalfWidth(FromUtf16(full)), half);
    }
  }
  // Covers the ASCII range from blank to tilde. Each character must become a different single
  // character and come back; U+007F stays out because it has no full-width form.
  for (char16_t c = 0x20; c <= 0x7E; ++c) {
    const std::string ascii = Utf8Of(c);
    SCOPED_TRACE(ascii);
    EXPECT_EQ(Utf16Length(ToFullWidth(ascii)), 1u);
    EXPECT_NE(ToFullWidth(ascii), ascii);
    EXPECT_EQ(ToHalfWidth(ToFullWidth(ascii)), ascii);
  }
}

// Only U+0020 is removed, and only from the end. A full-width blank stays, and a tab stops the
// trimming, so "a\t " loses one character.
TEST(Text, TrimRightBlanksRemovesOnlyTrailingHalfWidthBlanks) {
  struct Row {
    const char* text;
    const char* want;
  } rows[] = {
      {"ab  ", "ab"}, {"  ", ""}, {"", ""}, {" a b ", " a b"}, {"a　", "a　"}, {"a\t ", "a\t"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(TrimRightBlanks(row.text), row.want);
  }
}

}  // namespace
}  // namespace com::text
