// The slip as text lines and the failure log of background registration: field layout, the
// cost fields hidden from users without the right, and the log file byte for byte.
#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "client/sales/FailureLog.h"
#include "client/sales/SlipText.h"
#include "tests/support/TempHome.h"

namespace {

using com::Currency;
using j6360::RowCodes;
using j6360::SalesSlip;
using j6360::SalesSlipLine;

// Checks a slip's tab-separated text in both directions, and the failure log built from the same
// text. Lines are written by the append functions, cut up here by Fields, and read back by
// ReadDetailLineText; the numbers used as field positions count from 0. Fields takes only what a
// tab closes, so the CR LF after the last tab is dropped and an empty field still counts. The log
// tests compose an entry from a header and its rows, append it to a file, and compare the bytes.
std::vector<std::u16string> Fields(std::u16string_view line) {
  std::vector<std::u16string> fields;
  size_t start = 0;
  for (size_t tab = line.find(u'\t'); tab != std::u16string_view::npos;
       tab = line.find(u'\t', start)) {
    fields.emplace_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  return fields;
}

// The amounts agree with each other: 2.5 at 120 makes 300, 2.5 at a cost of 80 makes 200, and 100
// remains as profit. Most fields differ in value, so one written at the wrong position is noticed.
SalesSlipLine SampleLine() {
  SalesSlipLine line;
  line.NDfID = 77;
  line.NDfDkbn = 50;
  line.NDfNSmsmOldID = 12;
  line.NDfNSmsmScd = u"A-001";
  line.NDfTaxRate = Currency::Text("0.08");
  line.NDfMei = u"りんごジュース";
  line.NDfSuryo = Currency::Text("2.5");
  line.NDfTanka = Currency::Int(120);
  line.NDfGentan = Currency::Int(80);
  line.NDfKingaku = Currency::Int(300);
  line.NDfGenka = Currency::Int(200);
  line.NDfArari = Currency::Int(100);
  line.NDfSotozei = Currency::Text("-0.1234");
  line.NDfTaxCode = u"01";
  line.NDfFusenString = u"メモ";
  line.NDfInputDate = 20240501;
  line.NDfTankaDT = 45413.5;
  line.NDfNSykdID = 9;
  line.NDfTaxRateShi = Currency::Text("0.1");
  return line;
}

TEST(SlipText, DetailLineHas71FieldsAndHidesCostsWithoutTheRight) {
  SalesSlipLine line = SampleLine();
  // These codes are not part of the line but travel beside it; they come out at positions 63, 64,
  // 69 and 70.
  const RowCodes codes{3, 1, 1, 0};
  std::u16string withRight;
  j6360::AppendDetailLineText(withRight, line, codes, true);
  // The last field is closed by a tab too, so 71 fields mean 71 tabs before the line end.
  ASSERT_TRUE(withRight.ends_with(u"\t\r\n"));
  const auto fields = Fields(withRight);
  ASSERT_EQ(fields.size(), 71u);
  EXPECT_EQ(fields[0], u"77");
  EXPECT_EQ(fields[7], u"A-001");
  EXPECT_EQ(fields[11], u"0.08");
  EXPECT_EQ(fields[15], u"りんごジュース");
  EXPECT_EQ(fields[24], u"2.5");
  EXPECT_EQ(fields[27], u"80");
  EXPECT_EQ(fields[29], u"200");
  EXPECT_EQ(fields[36], u"100");
  EXPECT_EQ(fields[37], u"-0.1234");
  EXPECT_EQ(fields[43], u"01");
  EXPECT_EQ(fields[45], u"メモ");
  // A detail line writes the date 20240501 with slashes, whereas the header line keeps the bare
  // number.
  EXPECT_EQ(fields[58], u"2024/05/01");
  EXPECT_EQ(fields[59], u"45413.5");
  EXPECT_EQ(fields[62], u"9");
  EXPECT_EQ(fields[63], u"3");
  EXPECT_EQ(fields[64], u"1");
  EXPECT_EQ(fields[66], u"0.1");
  EXPECT_EQ(fields[69], u"1");
  EXPECT_EQ(fields[70], u"0");

  std::u16string without;
  j6360::AppendDetailLineText(without, line, codes, false);
  const auto hidden = Fields(without);
  ASSERT_EQ(hidden.size(), 71u);
  for (size_t i = 0; i < hidden.size(); ++i) {
    // Unit cost, cost and profit. They are emptied but keep their places, so the later positions
    // do not shift and the count stays 71.
    if (i == 27 || i == 29 || i == 36)
      EXPECT_EQ(hidden[i], u"") << i;
    else
      EXPECT_EQ(hidden[i], fields[i]) << i;
  }
}

TEST(SlipText, HeaderLineStartsWithTheProgramIdAndNoHeaderWritesNothing) {
  j6360::SalesSlipHeader header;
  header.NDfhDenku = 1;
  header.NDfhYmd1 = 20240501;
  header.NDfhDenno = 1234;
  header.NDfhNTmsmTcd = u"C001";
  header.NDfhPj3Name = u"案件";
  header.NDfhInputUserID = u"tanaka";
  // Text already in the buffer shows that a missing header adds nothing and also does not clear
  // what is there.
  std::u16string text = u"x";
  j6360::AppendHeaderText(text, nullptr);
  EXPECT_EQ(text, u"x");
  text.clear();
  j6360::AppendHeaderText(text, &header);
  // Numbers that are not set appear as 0, while empty texts leave nothing between their tabs.
  EXPECT_EQ(text,
            u"J6360\t1\t20240501\t0\t1234\tC001\t\t\t\t\t\t\t\t0\t\t\t0\t\t案件\ttanaka\t\r\n");
}

// A line copied and pasted back by a user who sees costs.
TEST(SlipText, ACopiedLineReadsBackEqualExceptLinksAndWholeAmounts) {
  SalesSlipLine line = SampleLine();
  // Links and states are given values other than 0, so that the reading can be seen to drop them.
  line.NDfNJucdID = 5;
  line.NDfSumiFlg = 1;
  line.NDfDfID = 6;
  line.NDfConditionClass = 1;
  line.NDfKingaku = Currency::Text("300.5");
  line.NDfTaxCodeKbn = 0;
  const RowCodes codes{3, 1, 1, 0};
  std::u16string text = u"garbage line\r\n";
  j6360::AppendDetailLineText(text, line, codes, true);

  SalesSlipLine read;
  RowCodes readCodes;
  // The reader has the right to see costs, so the cost is taken from the text and no product
  // lookup is supplied.
  const j6360::LineTextContext context{true, {}, nullptr};
  ASSERT_EQ(j6360::ReadDetailLineText(text, 1, context, read, readCodes),
            j6360::LineTextResult::kTaken);
  SalesSlipLine expected = line;
  // The pasted line is a new one: it must not keep the row id or the links to the source rows of
  // the line it was copied from.
  expected.NDfID = expected.NDfNJucdID = expected.NDfDfID = expected.NDfNSykdID = 0;
  expected.NDfSumiFlg = expected.NDfConditionClass = 0;
  // The amount comes back as a whole number, 300.5 as 301. The -0.1234 below is written to the
  // text as well, but reads back as 0.
  expected.NDfKingaku = Currency::Int(301);
  expected.NDfSotozei = Currency::Int(0);
  expected.NDfFusenFlag = 1;
  EXPECT_TRUE(read == expected);
  EXPECT_EQ(read.NDfInputDate, 20240501);
  EXPECT_EQ(read.NDfKingaku, expected.NDfKingaku);
  EXPECT_EQ(readCodes.taxKind, 3);
  EXPECT_EQ(readCodes.reducedTaxHan, 1);
  // A spreadsheet's lines end with LF alone.
  std::u16string lf = text.substr(text.find(u'\n') + 1);
  // The garbage line has been cut off, so the copied line is now index 0; only its closing CR LF
  // is changed to LF.
  lf.replace(lf.size() - 2, 2, u"\n");
  EXPECT_EQ(j6360::ReadDetailLineText(lf, 0, context, read, readCodes),
            j6360::LineTextResult::kTaken);

  // A tab or line end inside a text keeps the fields in place: it is read back as a blank.
  line.NDfBiko = u"a\tb\r\nc";
  std::u16string tabbed;
  j6360::AppendDetailLineText(tabbed, line, codes, true);
  // The counts stay at the 71 separators and the one line end, so none of the characters inside
  // the remark got through.
  EXPECT_EQ(std::count(tabbed.begin(), tabbed.end(), u'\t'), 71);
  EXPECT_EQ(std::count(tabbed.begin(), tabbed.end(), u'\n'), 1);
  ASSERT_EQ(j6360::ReadDetailLineText(tabbed, 0, context, read, readCodes),
            j6360::LineTextResult::kTaken);
  // Each character is replaced by one blank: the tab gives one, CR and LF together give two.
  EXPECT_EQ(read.NDfBiko.view(), u"a b  c");
}

TEST(SlipText, WithoutTheRightTheCostComesFromTheProduct) {
  std::u16string text;
  j6360::AppendDetailLineText(text, SampleLine(), RowCodes{}, false);
  std::u16string asked;
  // Stands in for the product lookup: it notes the code it was asked for and answers 55, unlike
  // the 80 in the sample line, so the source of the cost is plain.
  const j6360::LineTextContext context{false, {}, [&](std::u16string_view code) {
                                         asked = code;
                                         return Currency::Int(55);
                                       }};
  SalesSlipLine read;
  RowCodes codes;
  ASSERT_EQ(j6360::ReadDetailLineText(text, 0, context, read, codes),
            j6360::LineTextResult::kTaken);
  EXPECT_EQ(asked, u"A-001");
  EXPECT_EQ(read.NDfGentan, Currency::Int(55));
  // Only the unit cost is filled from the product. Cost and profit stay at their default here; 2.5
  // times 55 is not worked out by the reading.
  EXPECT_EQ(read.NDfGenka, Currency());
  EXPECT_EQ(read.NDfArari, Currency());
}

// One field of a copied line replaced: the reading that follows.
TEST(SlipText, LinesOutsideTheLimitsAreInvalidAndOverlongOnesRefusedWhole) {
  struct Case {
    // Position of the field to replace. 71 lies behind the last field and means text added after
    // the complete line.
    size_t field;
    std::u16string value;
    j6360::LineTextResult result;
  };
  const std::u16string longCode(14, u'X');
  const std::u16string wideName(21, u'あ');  // 42 columns
  // Several rows sit on both sides of a limit: a name of 20 wide characters, 40 columns, is taken
  // and one of 21 is not. In the last row no piece is as long as the refused 65 characters, but
  // the six with their tabs put 366 into the line.
  const Case cases[] = {
      {1, u"10", j6360::LineTextResult::kInvalid},
      {8, u"5", j6360::LineTextResult::kInvalid},
      {21, u"3", j6360::LineTextResult::kInvalid},
      {21, u"9", j6360::LineTextResult::kTaken},
      {7, longCode, j6360::LineTextResult::kInvalid},
      {15, wideName, j6360::LineTextResult::kInvalid},
      {15, std::u16string(20, u'あ'), j6360::LineTextResult::kTaken},
      {70, u"", j6360::LineTextResult::kInvalid},
      {71, u"x\t", j6360::LineTextResult::kTaken},    // a 72nd field, still empty
      {71, u"\tx", j6360::LineTextResult::kInvalid},  // a 73rd field with text
      {30, std::u16string(65, u'a'), j6360::LineTextResult::kTooLong},
      {30,
       std::u16string(60, u'a') + u"\t" + std::u16string(60, u'b') + u"\t" +
           std::u16string(60, u'c') + u"\t" + std::u16string(60, u'd') + u"\t" +
           std::u16string(60, u'e') + u"\t" + std::u16string(60, u'f') + u"\t",
       j6360::LineTextResult::kTooLong},
  };
  for (const Case& c : cases) {
    std::u16string text;
    j6360::AppendDetailLineText(text, SampleLine(), RowCodes{}, true);
    text.resize(text.size() - 2);  // CR LF
    // The text still ends with its own tab, so the added one yields an empty 72nd field. That
    // gives position 71 a slot, and the replacement below stays within the vector.
    std::vector<std::u16string> fields = Fields(text + u"\t");
    fields.resize(72);
    fields[c.field] = c.value;
    std::u16string line;
    // Only the 71 real fields are written back; the extra slot is added as it stands, without a
    // closing tab of its own.
    for (size_t i = 0; i < 71; ++i)
      line += fields[i] + u"\t";
    if (c.field == 71)
      line += c.value;
    line += u"\r\n";
    SalesSlipLine read;
    RowCodes codes;
    EXPECT_EQ(j6360::ReadDetailLineText(line, 0, {true, {}, nullptr}, read, codes), c.result)
        << c.field;
  }
}

// Binary mode keeps the byte order mark and each CR LF exactly as they are in the file.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Low byte first, as the log stores its text: あ, U+3042, becomes 42 30.
std::string LittleEndian(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

class FailureLogTest : public ::testing::Test {
 protected:
  nuvo_test::TempHome home;
  std::unique_ptr<SalesSlip> slip = std::make_unique<SalesSlip>();
  // Runs parallel to the slip's lines: the codes at an index belong to the line at that index.
  std::array<RowCodes, SalesSlip::kLines> codes{};
  // A fixed time with one-digit parts, so the entry must pad them: 9, 5 and 7 become 09:05:07.
  win::LocalTime now{2024, 5, 1, 9, 5, 7, 0};
};

TEST_F(FailureLogTest, FirstEntryCreatesFolderAndMarkLaterEntriesAppendWithoutMark) {
  slip->header.NDfhDenno = 5;
  slip->lines[0] = SampleLine();
  slip->lines[1] = SampleLine();
  slip->lines[2].NDfNSmsmOldID = 0;  // ends the dump
  // A filled row behind the empty one. It is absent from the expected text, so the dump must stop
  // at the gap and not skip over it.
  slip->lines[3] = SampleLine();
  // Differs from the codes of row 0, so a mix-up of rows and codes would change the text.
  codes[1] = RowCodes{2, 0, 1, 1};

  const std::string path = j6360::FailureLogPath();
  // Makes sure that the first append has to create the folder itself.
  ASSERT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path()));
  const std::u16string entry = j6360::FailureLogEntry(now, "在庫がありません", *slip, codes, true);

  std::u16string expected =
      u"[日付時間]\r\n2024/05/01  09:05:07\t\r\n[エラー内容]\r\n在庫がありません\r\n"
      u"[伝票内容]\r\n";
  // Built with the writers tested above, so this test is about the captions, the order of the
  // parts and the closing empty line.
  j6360::AppendHeaderText(expected, &slip->header);
  j6360::AppendDetailLineText(expected, slip->lines[0], codes[0], true);
  j6360::AppendDetailLineText(expected, slip->lines[1], codes[1], true);
  expected += u"\r\n";
  EXPECT_EQ(entry, expected);

  ASSERT_TRUE(j6360::AppendFailureLog(path, entry));
  ASSERT_TRUE(j6360::AppendFailureLog(path, entry));
  EXPECT_TRUE(path.ends_with("/Documents/Nuv/NUVO/J6360.log"));
  // The mark FF FE stands once at the start; the second entry follows the first directly.
  EXPECT_EQ(ReadBytes(path), "\xFF\xFE" + LittleEndian(entry) + LittleEndian(entry));
}

TEST_F(FailureLogTest, DumpsHeaderOnlyOrEveryOneOfTwoHundredRows) {
  // In a fresh slip the first row already has no product, so the header is followed at once by the
  // closing empty line.
  const std::u16string empty = j6360::FailureLogEntry(now, "e", *slip, codes, false);
  EXPECT_TRUE(empty.ends_with(
      u"[伝票内容]\r\nJ6360\t0\t0\t0\t0\t\t\t\t\t\t\t\t\t0\t\t\t0\t\t\t\t\r\n\r\n"));

  // With every row filled there is no empty one to end the dump, so it has to stop at the end of
  // the array.
  for (SalesSlipLine& line : slip->lines)
    line = SampleLine();
  const std::u16string full = j6360::FailureLogEntry(now, "e", *slip, codes, false);
  size_t lines = 0;
  // Moving on by 2 steps over the CR LF just found, so each line end is counted once.
  for (size_t at = full.find(u"\r\n"); at != std::u16string::npos; at = full.find(u"\r\n", at + 2))
    ++lines;
  // time, error and the three captions, the header, 200 rows and the closing empty line
  EXPECT_EQ(lines, 5u + 1u + 200u + 1u);
}

TEST_F(FailureLogTest, UnwritableLogIsReportedNotSilent) {
  // A file where the folder should be: the log cannot be created.
  const std::string blocker = home.path() + "/blocker";
  // The temporary stream is closed at the end of this statement, so the file is on disk before the
  // append is tried.
  std::ofstream(blocker) << "x";
  EXPECT_FALSE(j6360::AppendFailureLog(blocker + "/J6360.log", u"entry"));
}

}  // namespace
