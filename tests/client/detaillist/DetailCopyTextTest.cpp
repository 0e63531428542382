// The name column's texts of the detail list rows and the copy text of the three lists: golden
// lines for each screen and row kind, with the tax switches on and off, and the header line
// always holding the columns of the row lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/detaillist/CopyHelper.h"
#include "client/detaillist/CopyHelperJ6390.h"
#include "client/detaillist/CopyHelperP6390.h"
#include "client/detaillist/CopyHelperP9470.h"
#include "client/detaillist/NDfDetailRow.h"

namespace {

using com::Currency;
using j6390::CCopyHelper;
using j6390::CNDfDetailRow;

// Each cell of a copied line ends with a tab, the last one too, so the number of tabs is the
// number of columns.
size_t Tabs(const std::string& line) {
  return static_cast<size_t>(std::count(line.begin(), line.end(), '\t'));
}

// The first long name goes into both of its fields, which is why it is copied twice and not moved
// like the others.
CNDfDetailRow Named(std::string code, std::string name, std::string longName1,
                    std::string longName2 = {}) {
  CNDfDetailRow row;
  row.code = std::move(code);
  row.name = std::move(name);
  row.longName1 = longName1;
  row.longName1Stored = longName1;
  row.longName2 = std::move(longName2);
  return row;
}

// Without a code the short name stands alone, with no brackets. With one, the long name follows
// the padded code: C001 gets nine blanks, and a code of exactly 13 gets none.
TEST(DetailNameTextTest, CodeNameTextPadsTheCodeToThirteenAndFallsBackToTheName) {
  EXPECT_EQ(Named("", "東京商事", "東京商事株式会社").GetCodeNameText(13, 0), "東京商事");
  EXPECT_EQ(Named("C001", "東京", "東京商事").GetCodeNameText(13, 0), "(C001         )東京商事");
  EXPECT_EQ(Named("ABCDEFGHIJKLM", "x", "名").GetCodeNameText(13, 0), "(ABCDEFGHIJKLM)名");
  // Products apart without a second name: no blank and no second name.
  EXPECT_EQ(Named("P1", "x", "お茶").GetCodeNameText(13, 20), "(P1           )お茶");
  // The second name is joined with a single blank, and only when there is one.
  EXPECT_EQ(Named("P1", "x", "お茶", "500ml").GetCodeNameText(13, 20), "(P1           )お茶 500ml");
}

TEST(DetailNameTextTest, TheFirstLongNameCutOneByteShortGetsABlankBeforeTheSecond) {
  // 14 full-width characters and a half-width one make 29 bytes; the next full-width
  // character would cross byte 30.
  const std::string first = "あいうえおかきくけこさしすせa" + std::string("そ");
  // The cut keeps 29 bytes, as the 14 wide characters and the "a" take 28 + 1 and the next would
  // make 31.
  const CNDfDetailRow row = Named("P1", "x", first, "第二名称は長いのです");
  // One of the two blanks fills the unused byte 30 and the other is the usual separator. Of the
  // second name five wide characters remain, 10 bytes.
  EXPECT_EQ(row.GetCodeNameText(13, 20),
            "(P1           )あいうえおかきくけこさしすせa  第二名称は");
  // Widths count a full-width character as two: "abcあ" is 5 wide and one more would make 7, so the
  // result may be shorter than the limit but never holds half a character.
  EXPECT_EQ(CNDfDetailRow::CutToWidth("abcあい", 6), "abcあ");
  EXPECT_EQ(CNDfDetailRow::CutToWidth("", 10), "");
}

// The three type numbers go to GetLabelText as they are; the row type is also set in the row
// itself.
struct LabelCase {
  const char* name;
  int32_t rowType;
  int16_t gotoType, betumeisaiType;
  std::string code;
  std::string expected;
};

TEST(DetailNameTextTest, LabelTextsByRowTypeAndGotoType) {
  // The row type picks the mark and the go-to type the width of the code: C1 is padded to 6 for
  // go-to type 0, G1 to 4 for 5 and 15. Type 15 also changes the heading's mark. Type 14 prints
  // the code without a name, and 44 keeps the brackets even around an empty code.
  const std::vector<LabelCase> cases = {
      {"partner heading", 1, 1, 0, "C001", "◇(C001         )東京商事株式会社"},
      {"by date code 0", 1, 0, 0, "C1", "◇(C1    )東京商事株式会社"},
      {"by product group", 1, 5, 0, "G1", "◇(G1  )東京商事株式会社"},
      {"key mark", 1, 15, 0, "G1", "◆(G1  )東京商事株式会社"},
      {"code keyed 44", 1, 44, 0, "K", "◇(K               )東京商事株式会社"},
      {"empty code keyed 44", 1, 44, 0, "", "◇(                )東京商事株式会社"},
      {"empty code", 2, 1, 0, "", "■東京"},
      {"width-20 code", 1, 14, 0, "AB", "◇(AB                  )"},
      {"total row", 2, 1, 3, "C001", "■(C001         )東京商事株式会社"},
      {"total with long names", 2, 1, 28, "C001", "■(C001         )東京商事株式会社 二"},
      {"no mark for other types", 5, 1, 0, "C001", "(C001         )東京商事株式会社"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the case of that name gets a second long name, so renaming the case in the table means
    // changing this comparison too.
    CNDfDetailRow row = Named(c.code, "東京", "東京商事株式会社",
                              std::string(c.name) == "total with long names" ? "二" : "");
    row.rowType = c.rowType;
    EXPECT_EQ(row.GetLabelText(c.rowType, c.gotoType, c.betumeisaiType), c.expected);
  }
}

// The label pads AB to 20 characters. Were the padding left in the row, its code would no longer
// be the one that was read, so both the code and a second label are checked.
TEST(DetailNameTextTest, ReadingALabelLeavesTheRowsCodeAsItWas) {
  CNDfDetailRow row = Named("AB", "x", "y");
  row.rowType = 1;
  const std::string first = row.GetLabelText(1, 14, 0);
  EXPECT_EQ(row.code, "AB");
  EXPECT_EQ(row.GetLabelText(1, 14, 0), first);
}

TEST(DetailCopyTextTest, FixDecimalsFillsOrDropsDigits) {
  EXPECT_EQ(CCopyHelper::FixDecimals("12", 2), "12.00");
  EXPECT_EQ(CCopyHelper::FixDecimals("12.5", 2), "12.50");
  // Surplus digits are dropped, not rounded: rounding half up would give 12.35.
  EXPECT_EQ(CCopyHelper::FixDecimals("12.345", 2), "12.34");
  EXPECT_EQ(CCopyHelper::FixDecimals("-3", 1), "-3.0");
  EXPECT_EQ(CCopyHelper::FixDecimals("7", 0), "7");
  EXPECT_EQ(CCopyHelper::FixDecimals("7.25", 0), "7.");
}

// The helpers are given the address of this table, so each test keeps it in a local declared
// before them. The third entry sits at index 2 but has class 7: a class is found by its number,
// not by its position.
CCopyHelper::SlipClassTable SlipClasses() {
  CCopyHelper::SlipClassTable table{};
  table[0] = {0, "掛売"};
  table[1] = {1, "現金"};
  table[2] = {7, "その他"};
  return table;
}

// A slip line, a heading, an amount row, a tax row and totals of the sales and purchase lists.
CNDfDetailRow SlipLine() {
  // Short and long name differ, so a line shows which of them was taken: the long one with its
  // code, or the short one when the flags are 0.
  CNDfDetailRow row = Named("P002", "お茶", "緑茶 500ml");
  row.rowType = 3;
  row.slipDate = 20240510;
  row.slipNumber = 12;
  row.transactionKind = 0;
  row.slipClass = 1;
  row.secondDate = 20240531;
  // Three digits turn the quantity 12.5 into 12.500 in the expected lines.
  row.quantityDigits = 3;
  row.quantity = Currency::Text("12.5");
  row.unit = "本";
  row.price = Currency::Int(100);
  row.amount = Currency::Int(1250);
  row.cost = Currency::Int(800);
  row.taxIncludedMark = "*";
  row.taxRate = "10%";
  row.taxAmount = "125";
  row.costTaxRate = "8%";
  return row;
}

// Date, slip number, unit and price keep their defaults, and the expected lines leave those cells
// empty. The one quantity digit makes 3 come out as 3.0.
CNDfDetailRow Total(int32_t rowType) {
  CNDfDetailRow row = Named("C001", "東京", "東京商事");
  row.rowType = rowType;
  row.quantityDigits = 1;
  row.quantity = Currency::Int(3);
  row.amount = Currency::Int(5000);
  row.cost = Currency::Int(3000);
  row.taxRate = "10%";
  row.taxAmount = "500";
  return row;
}

struct CopyCase {
  const char* name;
  CNDfDetailRow row;
  uint32_t flags, second;
  int16_t gotoType;
  std::string expected;
};

// Compares each line with its golden text, then its number of columns with a header made from the
// same two flag words. The separate-detail type is 0 throughout.
void CheckCases(const CCopyHelper& helper, const std::vector<CopyCase>& cases) {
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    helper.AppendRowText(text, c.row, c.flags, c.second, c.gotoType, 0);
    EXPECT_EQ(text, c.expected);
    // Headings and grand totals are a single label without tabs, so there are no columns to
    // compare.
    if (c.row.rowType == 1 || c.row.rowType == 2)
      continue;
    std::string header;
    helper.AppendCopyHeader(header, c.flags, c.second, {});
    // The golden text alone would not notice a column added to the rows but not to the header.
    EXPECT_EQ(Tabs(header), Tabs(text)) << header;
  }
}

TEST(DetailCopyTextTest, SalesListLinesByRowKind) {
  const auto classes = SlipClasses();
  const j6390::CCopyHelperJ6390 helper(&classes);
  // With these flags a line has 11 columns. In the second word 0x1 adds the two rates, 0x2 the tax
  // amount and 0x4 the two tax marks, which makes 16 with all three.
  const uint32_t shown = 0x1 | 0x2 | 0x80 | 0x200 | 0x20;
  // Line kind 4 empties the amount and the cost but keeps the price and the quantity.
  CNDfDetailRow kind4 = SlipLine();
  kind4.lineKind = 4;
  CNDfDetailRow nine = SlipLine();
  // Kind 9 leaves the third cell empty where the ordinary line prints its kind, 0. The flags are 0
  // here, so the line also shows the seven columns that cannot be switched off.
  nine.transactionKind = 9;
  // Slip totals show their name only with 0x800000 set. The quantity appears at go-to type 12 and
  // not at 3, and a total of type 7 has none even at 12. In the tax row only the tax amount is
  // filled, in column 13 of 16.
  const std::vector<CopyCase> cases = {
      {"slip line, taxes off", SlipLine(), shown, 0, 1,
       "2024/05/10\t12\t0\t(P002         )緑茶 500ml\t現金\t\t12.500\t本\t100\t1250\t800\t\r\n"},
      {"slip line, taxes on", SlipLine(), shown, 0x1 | 0x2 | 0x4, 1,
       "2024/05/10\t12\t0\t(P002         )緑茶 500ml\t現金\t\t12.500\t本\t100\t1250\t*\t10%"
       "\t125\t800\t*\t8%\t\r\n"},
      {"line kind 4 leaves the sums empty", kind4, shown, 0, 1,
       "2024/05/10\t12\t0\t(P002         )緑茶 500ml\t現金\t\t12.500\t本\t100\t\t\t\r\n"},
      {"class 9 leaves its cell empty", nine, 0, 0, 1,
       "2024/05/10\t12\t\tお茶\t12.500\t100\t1250\t\r\n"},
      {"heading", Total(1), shown, 0, 1, "◇(C001         )東京商事\r\n"},
      {"grand total", Total(2), shown, 0, 1, "■(C001         )東京商事\r\n"},
      {"slip total without the summary switch", Total(4), shown, 0x2, 12,
       "\t\t\t\t\t\t3.0\t\t\t5000\t500\t3000\t\r\n"},
      {"slip total with it", Total(4), shown | 0x800000, 0, 3,
       "\t\t\t(C001         )東京商事\t\t\t\t\t\t5000\t3000\t\r\n"},
      {"group total of type 7 has no quantity", Total(7), shown, 0, 12,
       "\t\t\t(C001         )東京商事\t\t\t\t\t\t5000\t3000\t\r\n"},
      {"amount row", Total(8), shown, 0x1 | 0x2, 1,
       "\t\t\t(C001         )東京商事\t\t\t\t\t\t5000\t10%\t500\t3000\t\t\r\n"},
      {"tax row", Total(9), shown, 0x1 | 0x2 | 0x4, 1, "\t\t\t\t\t\t\t\t\t\t\t\t500\t\t\t\t\r\n"},
  };
  CheckCases(helper, cases);
}

TEST(DetailCopyTextTest, PurchaseListLinesByRowKind) {
  const auto classes = SlipClasses();
  const j6390::CCopyHelperP6390 helper(&classes);
  // Each list has its own meaning for the bits, so this word cannot be shared with the sales test.
  // It gives nine columns, and the three tax switches add one each, as this list has no cost
  // columns.
  const uint32_t shown = 0x1 | 0x400 | 0x10;
  const std::vector<CopyCase> cases = {
      {"slip line, taxes off", SlipLine(), shown, 0, 1,
       "2024/05/10\t12\t0\t(P002         )緑茶 500ml\t現金\t12.500\t本\t100\t1250\t\r\n"},
      {"slip line, taxes on", SlipLine(), shown, 0x7, 1,
       "2024/05/10\t12\t0\t(P002         )緑茶 500ml\t現金\t12.500\t本\t100\t1250\t*\t10%"
       "\t125\t\r\n"},
      {"heading", Total(1), shown, 0, 1, "◇(C001         )東京商事\r\n"},
      {"slip total", Total(4), shown, 0, 12, "\t\t\t\t\t3.0\t\t\t5000\t\r\n"},
      {"amount row", Total(10), shown, 0x7, 1,
       "\t\t\t(C001         )東京商事\t\t\t\t\t5000\t\t10%\t500\t\r\n"},
      {"tax row", Total(11), shown, 0x7, 1, "\t\t\t\t\t\t\t\t\t\t\t500\t\r\n"},
  };
  CheckCases(helper, cases);
}

TEST(DetailCopyTextTest, ShipmentListLinesByRowKind) {
  const j6390::CCopyHelperP9470 helper;
  // All nine columns come from the first word; the second is 0 in these cases.
  const uint32_t shown = 0x4 | 0x10 | 0x20 | 0x1;
  CNDfDetailRow line = SlipLine();
  // The two codes differ so that swapped cells would show: the department comes before the staff.
  line.staffCode = "E01";
  line.departmentCode = "D01";
  const std::vector<CopyCase> cases = {
      {"slip line", line, shown, 0, 1,
       "2024/05/10\t12\t(P002         )緑茶 500ml\tD01\tE01\t12.500\t本\t100\t1250\t\r\n"},
      {"heading", Total(1), shown, 0, 1, "◇(C001         )東京商事\r\n"},
      // A slip total carries its name as the grid shows it.
      {"slip total", Total(4), shown, 0, 3, "\t\t東京\t\t\t\t\t\t5000\t\r\n"},
      {"group total", Total(5), shown, 0, 12,
       "\t\t(C001         )東京商事\t\t\t3.0\t\t\t5000\t\r\n"},
  };
  CheckCases(helper, cases);
}

TEST(DetailCopyTextTest, TheHeaderHasTheRowsColumnsForEverySwitch) {
  const auto classes = SlipClasses();
  // The helpers are held through their base class so that one loop can drive all three lists. They
  // are destroyed before the class table two of them point to.
  std::vector<std::unique_ptr<CCopyHelper>> helpers;
  helpers.push_back(std::make_unique<j6390::CCopyHelperJ6390>(&classes));
  helpers.push_back(std::make_unique<j6390::CCopyHelperP6390>(&classes));
  helpers.push_back(std::make_unique<j6390::CCopyHelperP9470>());
  // Three helpers, two project settings, six second words and 32 single bits make 1152
  // combinations. The inner loop ends when the bit is shifted out of the 32-bit word and becomes
  // 0.
  for (size_t h = 0; h < helpers.size(); ++h)
    for (int project = 0; project < 2; ++project)
      for (uint32_t second : {0u, 0x1u, 0x2u, 0x4u, 0x10u, 0x17u})
        for (uint32_t bit = 1; bit != 0; bit <<= 1) {
          SCOPED_TRACE(testing::Message() << "helper " << h << " bit " << bit << " second "
                                          << second << " projects " << project);
          // Project items belong to the helper and not to the flags, so they are set again for
          // each combination.
          helpers[h]->SetProjectItems({project == 1, project == 1, false});
          std::string header, line;
          // 0x200 is on in every round, so the bits are tried beside it and never alone.
          helpers[h]->AppendCopyHeader(header, bit | 0x200, second, {});
          helpers[h]->AppendRowText(line, SlipLine(), bit | 0x200, second, 1, 0);
          // The assertion ends the test at the first mismatch, and the trace names the
          // combination.
          ASSERT_EQ(Tabs(header), Tabs(line)) << header;
        }
}

TEST(DetailCopyTextTest, TheHeaderTakesTheCaptionsSetAtRunTime) {
  const j6390::CCopyHelperP9470 helper;
  std::string header;
  // The caption is matched by its column key and replaces that one text; the other four columns
  // keep their own captions.
  helper.AppendCopyHeader(header, 0, 0, {{"COL_NAME", "出荷先名"}});
  EXPECT_EQ(header, "出荷日\t伝票番号\t出荷先名\t数量\t単価\t\r\n");
}

TEST(DetailCopyTextTest, AmountsLongerThanNineteenCharactersAreWrittenWhole) {
  const j6390::CCopyHelperP9470 helper;
  CNDfDetailRow row = Total(5);
  // The raw value counts ten-thousandths, so the smallest 64-bit number plus one reads
  // -922337203685477.5807, which is 21 characters.
  row.amount = Currency::FromRaw(INT64_MIN + 1);
  std::string text;
  // 0x20 switches the amount column on; without it the value would not be in the line.
  helper.AppendRowText(text, row, 0x20, 0, 0, 0);
  // The tabs on both sides make the search fail if either end of the number is cut off.
  EXPECT_NE(text.find("\t-922337203685477.5807\t"), std::string::npos) << text;
}

}  // namespace

namespace {

// The copied header line of each list names its own partners: customers on the sales and the
// shipment list, suppliers on the purchase list.
TEST(DetailCopyTextTest, TheNameColumnOfTheCopiedHeaderNamesTheListsPartners) {
  const auto classes = SlipClasses();
  const j6390::CCopyHelperJ6390 sales(&classes);
  const j6390::CCopyHelperP6390 purchase(&classes);
  const j6390::CCopyHelperP9470 shipment;
  // The expected name is searched with its tabs, as a whole cell. The other list's name has none,
  // so it must not appear even as part of a longer caption.
  const struct {
    const j6390::CCopyHelper* helper;
    const char* name;
    const char* other;
  } cases[] = {{&sales, "\t得意先名\t", "仕入先名"},
               {&purchase, "\t仕入先名\t", "得意先名"},
               {&shipment, "\t得意先名\t", "仕入先名"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string header;
    c.helper->AppendCopyHeader(header, 0, 0, {});
    EXPECT_NE(header.find(c.name), std::string::npos) << header;
    EXPECT_EQ(header.find(c.other), std::string::npos) << header;
  }
}

}  // namespace
