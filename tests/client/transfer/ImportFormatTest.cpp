// The import file's character codes, line reading and splitting: golden files in every encoding
// and separator form read into the same values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/transfer/HanyoText.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferReader.h"
#include "support/TempHome.h"

namespace {

using transfer::ItemList;

// Binary mode keeps byte-order marks and line ends as they are in the file, which the choice of
// character code depends on.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lengths matter for the fixed-width form, where a line is 4 + 8 + 20 + 10 = 42 units wide.
// All forms share this one list.
ItemList GoldenItems() {
  ItemList items(4);
  const std::vector<std::pair<std::string, int32_t>> columns = {
      {"データバージョン", 4}, {"伝票番号", 8}, {"得意先名", 20}, {"数量", 10}};
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].number = static_cast<int32_t>(i + 1);
    items[i].name = columns[i].first;
    items[i].length = columns[i].second;
  }
  return items;
}

// Follows the order of a real read: the character code is decided from the whole content, the
// reader opens the file with that code and mark, and each line passes the count and version checks
// before it is split.
std::vector<std::vector<std::string>> ReadGolden(const std::string& path, int32_t form,
                                                 int32_t setting) {
  bool bom = false;
  const int32_t code = transfer::DecideCharCode(ReadAll(path), setting, bom);
  transfer::TransferReader reader;
  EXPECT_TRUE(reader.Open(path, code, bom));
  std::vector<std::vector<std::string>> rows;
  while (auto line = reader.Next()) {
    std::string message;
    EXPECT_TRUE(transfer::CheckItemCount(line->text, form, GoldenItems(), message)) << message;
    EXPECT_EQ(transfer::ParseDataVersion(line->text), 1);
    rows.push_back(transfer::SplitLine(line->text, form, GoldenItems()));
  }
  return rows;
}

TEST(ImportFormat, GoldenFilesReadIntoTheSameValuesInEveryEncodingAndForm) {
  const std::vector<std::vector<std::string>> expected = {{"1", "1234", "山田商店", "-12.5"},
                                                          {"1", "1235", "ABC商事", "3"}};
  const std::vector<std::pair<std::string, int32_t>> forms = {
      {"comma", transfer::kFormComma},
      {"quoted", transfer::kFormQuotedComma},
      {"tab", transfer::kFormTab},
      {"fixed", transfer::kFormFixedWidth}};
  // Each encoding with the setting that names it, and with "decide at run start" where that can
  // tell (a UTF-16 file without byte-order mark needs the setting).
  const std::vector<std::tuple<std::string, int32_t, bool>> encodings = {
      {"cp932", transfer::kSettingShiftJis, true},
      {"utf8", transfer::kSettingUtf8, true},
      {"utf8bom", transfer::kSettingUtf8, true},
      {"utf16", transfer::kSettingUtf16, false},
      {"utf16bom", transfer::kSettingUtf16, true}};
  for (const auto& [form, formCode] : forms) {
    for (const auto& [encoding, setting, decides] : encodings) {
      const std::string path =
          std::string(NUVO_TRANSFER_DATA_DIR) + "/golden-" + form + "-" + encoding + ".txt";
      SCOPED_TRACE(path);
      EXPECT_EQ(ReadGolden(path, formCode, setting), expected);
      // Here the same file is read again with the code left to be decided, and must give the same
      // rows. Four of the five encodings take this second read.
      if (decides) {
        EXPECT_EQ(ReadGolden(path, formCode, transfer::kSettingDecide), expected);
      }
    }
  }
}

TEST(ImportFormat, CharCodeSettingsAsATable) {
  const std::string ansi = "1,abc\r\n";
  const std::string utf16 =
      "\xFF\xFE"
      "1\0,\0";
  const std::string utf16be =
      "\xFE\xFF\0"
      "1";
  const std::string utf8 =
      "\xEF\xBB\xBF"
      "1,abc";
  const std::string utf8Plain = "1,\xE5\xB1\xB1";  // valid UTF-8 with a non-ASCII character
  const std::string cp932 = "1,\x8E\x52";          // not valid UTF-8
  // A code of 0 means the content is refused under that setting; bom is then not compared.
  struct Row {
    std::string content;
    int32_t setting;
    int32_t code;
    bool bom;
  };
  // A byte-order mark that contradicts the setting is refused: the UTF-8 mark under setting 2
  // gives 0. Without a mark a fixed setting wins even over unfitting bytes, so the cp932 text
  // under setting 1 gives 4. Under setting 0, unmarked text is 4 only if it is valid UTF-8 with a
  // non-ASCII character; plain ASCII and empty content give 1.
  const std::vector<Row> rows = {
      {ansi, 0, 1, false},    {ansi, 1, 4, false},      {ansi, 2, 2, false},
      {ansi, 3, 1, false},    {utf16, 0, 2, true},      {utf16, 1, 0, false},
      {utf16, 2, 2, true},    {utf16, 3, 0, false},     {utf16be, 0, 3, true},
      {utf16be, 1, 0, false}, {utf16be, 2, 0, false},   {utf16be, 3, 0, false},
      {utf8, 0, 4, true},     {utf8, 1, 4, true},       {utf8, 2, 0, false},
      {utf8, 3, 0, false},    {utf8Plain, 0, 4, false}, {utf8Plain, 3, 1, false},
      {cp932, 0, 1, false},   {cp932, 1, 4, false},     {"", 0, 1, false},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // Starts as the opposite of the expected value, so a call that leaves bom unset fails the
    // comparison below.
    bool bom = !rows[i].bom;
    EXPECT_EQ(transfer::DecideCharCode(rows[i].content, rows[i].setting, bom), rows[i].code);
    if (rows[i].code != 0) {
      EXPECT_EQ(bom, rows[i].bom);
    }
  }
}

TEST(ImportFormat, QuotingCases) {
  struct Row {
    std::string field;
    std::string value;
  };
  // Enclosing quotes go and doubled quotes become one, the latter also in a field that is not
  // enclosed. A single quote alone stays as it is, outer blanks are trimmed, and full-width
  // letters and digits turn into half-width ones.
  const std::vector<Row> rows = {
      {"\"ab\"\"c\"", "ab\"c"}, {"\"x\"", "x"},    {"\"", "\""}, {"\"a,b\"", "a,b"},
      {"  x  ", "x"},           {"ＡＢ１", "AB1"}, {"", ""},     {"a\"\"b", "a\"b"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    EXPECT_EQ(transfer::UnquoteField(row.field), row.value);
  }
  ItemList items(3);
  // Both comma forms must read quoted fields alike: the comma in "a,b" does not split, so the line
  // has three fields and not four.
  for (const int32_t form : {transfer::kFormComma, transfer::kFormQuotedComma}) {
    const std::string line = "1,\"a,b\",\"c\"\"d\"";
    std::string message;
    EXPECT_TRUE(transfer::CheckItemCount(line, form, items, message));
    EXPECT_EQ(transfer::SplitLine(line, form, items),
              (std::vector<std::string>{"1", "a,b", "c\"d"}));
  }
  // An unused item takes no field.
  items[1].used = false;
  // The result still holds an empty value for the unused item, so each value stays at its item's
  // position: the 2 lands in the third place.
  EXPECT_EQ(transfer::SplitLine("1\t2", transfer::kFormTab, items),
            (std::vector<std::string>{"1", "", "2"}));
}

TEST(ImportFormat, FixedWidthCutsInCodePageBytes) {
  ItemList items(3);
  items[0].length = 3;
  items[1].length = 3;
  items[2].length = 2;
  // "a山田b" is 6 units wide: a 1, 山 2, 田 2, b 1.
  EXPECT_EQ(transfer::SplitLine("a山田b", transfer::kFormFixedWidth, items),
            (std::vector<std::string>{"a山", "田b", ""}));
  items[0].length = 2;
  items[1].length = 4;
  // The cut now falls inside 山. The first item gets a and half of it, the second gets the other
  // half, 田 and b; each half becomes a replacement character.
  EXPECT_EQ(transfer::SplitLine("a山田b", transfer::kFormFixedWidth, items),
            (std::vector<std::string>{"a\uFFFD", "\uFFFD田b", ""}));
  std::string message;
  items[2].length = 1;
  // The lengths now add up to 2 + 4 + 1 = 7. This line is 5 units wide and is refused; the one
  // below reaches 7 with its trailing blank.
  EXPECT_FALSE(transfer::CheckItemCount("a山田", transfer::kFormFixedWidth, items, message));
  EXPECT_EQ(message, "汎用データ形式が異なる可能性があります");
  EXPECT_TRUE(transfer::CheckItemCount("a山田b ", transfer::kFormFixedWidth, items, message));
  // Half-width katakana count one unit each and the kanji two: 1 + 1 + 2.
  EXPECT_EQ(transfer::TextWidth("ｱｲ山"), 4);
}

TEST(ImportFormat, DataVersionParsing) {
  // No version and version 0 are different results. Lines of 5 code-page bytes, such as "1,2,3"
  // and "山,ab", give none, while longer ones without a leading number give 0. A quote or # before
  // the digit is passed over, and only the first eight digits count.
  const std::vector<std::pair<std::string, std::optional<int32_t>>> rows = {
      {"1,2,3,4", 1},
      {"\"2\",\"x\"", 2},
      {"#3,abcdef", 3},
      {"1,2,3", std::nullopt},
      {"12345678901,a", 12345678},
      {"x,abcdef", 0},
      {"山,ab", std::nullopt},
      {"山田,a", 0},
  };
  for (const auto& [line, version] : rows) {
    SCOPED_TRACE(line);
    EXPECT_EQ(transfer::ParseDataVersion(line), version);
  }
}

TEST(ImportFormat, CheckCodesInEachSeparatorForm) {
  // The code is an index from 0 to 8 that becomes a letter in a new first field; 0 writes a blank
  // so that the field is still there. The letter follows the form: quoted, followed by a tab, or
  // with no separator in fixed width. An index outside the range gives no line at all.
  EXPECT_EQ(transfer::PutCheckCode("1,2", transfer::kFormComma, 1), "R,1,2");
  EXPECT_EQ(transfer::PutCheckCode("1,2", transfer::kFormQuotedComma, 0), "\" \",1,2");
  EXPECT_EQ(transfer::PutCheckCode("1\t2", transfer::kFormTab, 8), "A\t1\t2");
  EXPECT_EQ(transfer::PutCheckCode("12", transfer::kFormFixedWidth, 3), "F12");
  EXPECT_EQ(transfer::PutCheckCode("12", transfer::kFormComma, 9), std::nullopt);
  EXPECT_EQ(transfer::PutCheckCode("12", transfer::kFormComma, -1), std::nullopt);
}

class TransferReaderTest : public ::testing::Test {
 protected:
  // The character code is passed straight to the reader, so these tests do not depend on how a
  // code is decided. Each call overwrites the same file.
  std::vector<transfer::RawLine> Read(const std::string& bytes, int32_t code, bool bom = false) {
    const std::string path = home_.path() + "/in.txt";
    // The stream is a temporary that closes at the end of this statement, so all bytes are in the
    // file before the reader opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    transfer::TransferReader reader;
    EXPECT_TRUE(reader.Open(path, code, bom));
    std::vector<transfer::RawLine> lines;
    while (auto line = reader.Next())
      lines.push_back(*line);
    return lines;
  }
  static std::vector<std::string> Texts(const std::vector<transfer::RawLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines)
      texts.push_back(line.text);
    return texts;
  }
  nuvo_test::TempHome home_;
};

TEST_F(TransferReaderTest, LineEndsEmptyLinesAndCrOnlyFiles) {
  using Lines = std::vector<std::string>;
  // The last line counts although no line end follows it.
  EXPECT_EQ(Texts(Read("a\r\nb\nc", 1)), (Lines{"a", "b", "c"}));
  // Empty lines are dropped wherever they stand, including those made by stray CRs.
  EXPECT_EQ(Texts(Read("\r\n\n\ra\r\r\nb\r\n", 1)), (Lines{"a", "b"}));
  EXPECT_EQ(Texts(Read("a\rb\rc\r", 1)), (Lines{"a", "b", "c"}));
  // The same in UTF-16LE, with a character whose low byte is LF's.
  const std::string wide = std::string("a\0\r\0\r\0\n\0\x0A\x01\r\0", 12);
  // The units are a, CR, CR, LF, U+010A and CR. A search for the byte 0x0A alone would cut the
  // last character in two.
  EXPECT_EQ(Texts(Read(wide, 2)), (Lines{"a", "\u010A"}));
  // A file of many lines, each end (a lone CR, CR LF, LF by turns) somewhere else in the file,
  // read back line for line whatever the reader takes at once.
  std::string many;
  Lines expected;
  // Lengths run from 1 to 397 and the ends change every line, so the ends keep shifting position.
  // No line may be empty, because the reader would drop it and the lists would differ.
  for (int i = 0; many.size() < 300000; ++i) {
    expected.push_back(
        std::string(static_cast<size_t>(1 + i % 397), static_cast<char>('a' + i % 26)));
    many += expected.back() + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\r\n" : "\n");
  }
  EXPECT_EQ(Texts(Read(many, 1)), expected);
}

TEST_F(TransferReaderTest, OverlongLineIsOneLineAndUndecodableBytesBecomeReplacements) {
  // The 5 characters beyond the capacity are dropped up to the line end and do not start a line of
  // their own. The last line is exactly at the capacity and is not overlong.
  const std::string longLine(transfer::kLineCapacity + 5, 'x');
  const auto lines = Read(longLine + "\nshort\n" + std::string(transfer::kLineCapacity, 'y'), 1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].overlong);
  EXPECT_EQ(lines[0].text.size(), transfer::kLineCapacity);
  EXPECT_FALSE(lines[1].overlong);
  EXPECT_FALSE(lines[2].overlong);
  // Each of the two bytes gets its own replacement. The literal is split because a following b
  // would be read as part of the hex escape.
  EXPECT_EQ(Texts(Read("a\x80\xFF"
                       "b",
                       1)),
            (std::vector<std::string>{"a\uFFFD\uFFFDb"}));
  // 0xC3 opens a two-byte UTF-8 character, but the bracket cannot continue it, so only the lead
  // byte is replaced and the bracket is kept.
  EXPECT_EQ(Texts(Read("a\xC3(b", 4)), (std::vector<std::string>{"a\uFFFD(b"}));
  // A high surrogate without its partner becomes one replacement, and the unit after it is still
  // read.
  EXPECT_EQ(Texts(Read(std::string("\x00\xD8"
                                   "a\0",
                                   4),
                       2)),
            (std::vector<std::string>{"\uFFFDa"}));
}

TEST(HanyoText, NumbersAreReadInOneFixedForm) {
  // The whole text has to fit the form or the result is 0: thousands separators, leading blanks
  // and a plus sign are not accepted, and neither is a value outside the type's range. The lowest
  // value of each type is still read.
  EXPECT_EQ(transfer::StrToLong("123"), 123);
  EXPECT_EQ(transfer::StrToLong("-5"), -5);
  EXPECT_EQ(transfer::StrToLong("1,234"), 0);
  EXPECT_EQ(transfer::StrToLong(" 12"), 0);
  EXPECT_EQ(transfer::StrToLong("+12"), 0);
  EXPECT_EQ(transfer::StrToLong("2147483648"), 0);
  EXPECT_EQ(transfer::StrToLong("-2147483648"), INT32_MIN);
  EXPECT_EQ(transfer::StrToShort("32768"), 0);
  EXPECT_EQ(transfer::StrToShort("-32768"), INT16_MIN);
  EXPECT_EQ(transfer::StrToCurrency("1,5"), com::Currency());
  // raw() counts ten-thousandths, so 1.5 is 15000. Digits may be absent on one side of the point,
  // but a second point or a lone minus sign gives zero.
  EXPECT_EQ(transfer::StrToCurrency("1.5").raw(), 15000);
  EXPECT_EQ(transfer::StrToCurrency("5.").raw(), 50000);
  EXPECT_EQ(transfer::StrToCurrency("-.25").raw(), -2500);
  EXPECT_EQ(transfer::StrToCurrency("1.2.3"), com::Currency());
  EXPECT_EQ(transfer::StrToCurrency("-"), com::Currency());
  // Empty text passes as a number, so a caller that needs a value has to test for emptiness
  // itself.
  EXPECT_TRUE(transfer::IsNumberText(""));
  EXPECT_TRUE(transfer::IsNumberText("42"));
  EXPECT_FALSE(transfer::IsNumberText("4x"));
}

}  // namespace
