// The sales slip document: records cut at their widths, change detection by fields, rows
// inserted and deleted at the edges, used lines, tax periods and the registration queue.
#include <gtest/gtest.h>

#include <vector>

#include "client/sales/J6360Doc.h"
#include "client/sales/RegistQueue.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipTotals.h"
#include "platform/tools/Dates.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "tests/support/TempHome.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using j6360::CJ6360Doc;
using j6360::SalesSlipLine;

// gtest builds a new fixture for each test, so nothing typed, queued or answered in one test
// reaches the next. Message boxes land in `answers.boxes`, where a test can count them and read
// their text.
class SlipDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The login user has to be set before ClearSlip, because the new slip takes its input user
    // from the profile.
    ui::UserProfile::SetLoginUserId("tanaka");
    doc.ClearSlip();
    // Saving the cleared slip makes the working and the saved copy equal, so IsModified starts at
    // 0.
    doc.SaveSlip();
  }
  // Line n holds product `id` with a quantity and counts as used.
  void Fill(int n, int32_t id) {
    // Tax kind and reduced-rate codes are not fields of the line here: they are set as the current
    // product's values and then kept for row n. Each Set call must therefore come before its
    // SaveRow call. The remainders make neighbours differ: 101 gives kind 2 and codes 1, 102 gives
    // kind 0 and codes 0, 103 gives kind 1 and codes 1.
    SalesSlipLine* line = doc.GetRowPtr(n);
    line->NDfNSmsmOldID = id;
    line->NDfSuryo = Currency::Int(1);
    doc.SetProductTaxKind(static_cast<int16_t>(id % 3));
    doc.SaveRowTaxKind(n);
    doc.SetProductReducedTax(static_cast<int16_t>(id % 2), static_cast<int16_t>(id % 2));
    doc.SaveRowReducedTax(n);
    // This comes last because the quantity set above decides whether a product line counts.
    doc.UpdateRowUsed(n);
  }

  // Members are built in this order and destroyed in reverse. `scope` needs `answers` to exist
  // already, and `doc` goes first at the end, while the recording interaction is still in place.
  nuvo_test::TempHome home;
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  CJ6360Doc doc;
};

TEST_F(SlipDocumentTest, ANewSlipIsPresetForThisScreenAndTheLoginUser) {
  const auto& slip = doc.working();
  EXPECT_EQ(slip.header.NDfhDkbn, 50);
  EXPECT_EQ(slip.header.NDfhYmd1, nuvtools::Today());
  EXPECT_EQ(slip.header.NDfhInputUserID.Utf8(), "tanaka");
  EXPECT_EQ(slip.header.NDfhProgramClass.Utf8(), "J6360");
  EXPECT_EQ(slip.lines[199].NDfDkbn, 50);
  EXPECT_EQ(slip.lines[0].NDfTankaFlag, 1);
  EXPECT_EQ(slip.lines[0].NDfInputDate, nuvtools::Today());
  EXPECT_EQ(slip.taxLines[19].NDfMkbn, 7);
  EXPECT_EQ(slip.taxLines[0].NDfKu, 9);
  EXPECT_EQ(slip.taxLines[0].NDfTankaFlag, 0);
  // -1 stands for nothing kept for the row. Zero could not serve, since it is a real tax kind:
  // Fill keeps 0 for product 102.
  EXPECT_EQ(doc.GetRowTaxKind(0), -1);
  EXPECT_EQ(doc.GetRowKomi2(199), -1);
}

TEST_F(SlipDocumentTest, TextsAreCutAtTheirWidthInUtf16Units) {
  auto& header = doc.working().header;
  header.NDfhNTmsmTcd.AssignUtf8("12345678901234567890");
  EXPECT_EQ(header.NDfhNTmsmTcd.Utf8(), "1234567890123");
  header.NDfhTekmei.AssignUtf8(std::string(40, 'a'));
  EXPECT_EQ(header.NDfhTekmei.size(), 37u);
  // A character outside the basic plane is never cut in half.
  header.NDfhNTmsmKeisyo.AssignUtf8("御中様𠮷");
  EXPECT_EQ(header.NDfhNTmsmKeisyo.Utf8(), "御中様𠮷");
  // The first five characters take one UTF-16 unit each and the last one two, 7 in all. The cut
  // falls before the surrogate pair, so no lone half stays at the end.
  header.NDfhNTmsmKeisyo.AssignUtf8("御中様殿様𠮷");
  EXPECT_EQ(header.NDfhNTmsmKeisyo.Utf8(), "御中様殿様");
}

TEST_F(SlipDocumentTest, ChangesAreFieldsThatDifferAndTypingTheValueBackIsNone) {
  EXPECT_EQ(doc.IsModified(), 0);
  doc.working().header.NDfhTekmei.AssignUtf8("至急");
  EXPECT_EQ(doc.IsModified(), 1);
  doc.working().header.NDfhTekmei.AssignUtf8("");
  EXPECT_EQ(doc.IsModified(), 0);
  // Row 150 holds no product and is not counted as used, yet a change in it counts: the comparison
  // covers unused lines too.
  doc.GetRowPtr(150)->NDfTanka = Currency::Int(120);
  EXPECT_EQ(doc.IsModified(), 1);
  doc.GetRowPtr(150)->NDfTanka = Currency();
  EXPECT_EQ(doc.IsModified(), 0);
  doc.working().taxLines[3].NDfSotozei = Currency::Int(8);
  EXPECT_EQ(doc.IsModified(), 1);
  // A longer text typed over and cut back: what lay past the text counts for nothing.
  doc.working().taxLines[3].NDfSotozei = Currency();
  // The longer text goes in first so that "def" may remain in the working buffer behind "abc",
  // while the saved copy never held it. A comparison of raw memory could then report a change
  // where the texts are equal.
  doc.working().header.NDfhChar1.AssignUtf8("abcdef");
  doc.saved().header.NDfhChar1.AssignUtf8("abc");
  doc.working().header.NDfhChar1.AssignUtf8("abc");
  EXPECT_EQ(doc.IsModified(), 0);
}

TEST_F(SlipDocumentTest, RowsInsertedAndDeletedAtTheEdges) {
  for (int n = 0; n < 3; ++n)
    Fill(n, 101 + n);
  ASSERT_EQ(doc.usedRows(), 3);
  // Products 101 to 103 move from rows 0 to 2 down to rows 1 to 3. The values kept beside the
  // lines (tax kind, reduced-rate codes, used flags) must shift by the same step, or a product
  // would be taxed by its neighbour's codes.
  ASSERT_TRUE(doc.InsertRow(0));
  EXPECT_EQ(doc.GetRowPtr(0)->NDfNSmsmOldID, 0);
  EXPECT_EQ(doc.GetRowPtr(0)->NDfDkbn, 50);
  // The new row starts with no tax kind kept, but with reduced-rate code 0 and not -1.
  EXPECT_EQ(doc.GetRowTaxKind(0), -1);
  EXPECT_EQ(doc.GetRowReducedTaxHan(0), 0);
  EXPECT_EQ(doc.GetRowPtr(1)->NDfNSmsmOldID, 101);
  EXPECT_EQ(doc.GetRowTaxKind(1), 101 % 3);
  EXPECT_EQ(doc.GetRowReducedTaxHan(1), 1) << "a line's reduced-rate codes move with it";
  EXPECT_EQ(doc.GetRowReducedTaxShi(1), 1);
  EXPECT_EQ(doc.GetRowReducedTaxHan(2), 0);
  EXPECT_EQ(doc.GetRowPtr(3)->NDfNSmsmOldID, 103);
  EXPECT_EQ(doc.usedFlags()[0], 0);
  EXPECT_EQ(doc.usedFlags()[3], 1);
  EXPECT_EQ(doc.usedRows(), 3);

  doc.DeleteRow(1);  // the first product goes, the rest move up
  // Row 0 is still the empty inserted one, so 102 now stands in row 1 and 103 in row 2. The count
  // falls from 3 to 2 because the deleted row was a used one.
  EXPECT_EQ(doc.GetRowPtr(1)->NDfNSmsmOldID, 102);
  EXPECT_EQ(doc.GetRowTaxKind(2), 103 % 3);
  EXPECT_EQ(doc.GetRowReducedTaxHan(1), 0);
  EXPECT_EQ(doc.GetRowReducedTaxShi(2), 1);
  EXPECT_EQ(doc.usedRows(), 2);

  // Row 199 has no row after it to move up. Filling it raises the count to 3 and deleting it
  // brings it back to 2, with row 198 and the products above left alone.
  Fill(199, 900);
  doc.DeleteRow(199);  // the last line is only cleared
  EXPECT_EQ(doc.GetRowPtr(199)->NDfNSmsmOldID, 0);
  EXPECT_EQ(doc.GetRowPtr(198)->NDfNSmsmOldID, 0);
  EXPECT_EQ(doc.GetRowPtr(2)->NDfNSmsmOldID, 103);
  EXPECT_EQ(doc.usedRows(), 2);
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(SlipDocumentTest, InsertingIntoAFullSlipIsRefusedAndLosesNoLine) {
  // With ids 1000 to 1199 in all 200 rows, an insertion at the top would push 1199 off the end.
  // The refusal has to come before any row moves, so both ends are checked afterwards.
  for (int n = 0; n < CJ6360Doc::kLines; ++n)
    Fill(n, 1000 + n);
  ASSERT_EQ(doc.usedRows(), 200);
  EXPECT_FALSE(doc.InsertRow(0));
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
  EXPECT_EQ(doc.GetRowPtr(0)->NDfNSmsmOldID, 1000);
  EXPECT_EQ(doc.GetRowPtr(199)->NDfNSmsmOldID, 1199);
  EXPECT_EQ(doc.usedRows(), 200);
}

TEST_F(SlipDocumentTest, WhichLinesCountAsUsed) {
  struct Case {
    const char* name;
    int16_t kind, instruction;
    int quantity;
    int32_t expected;
  };
  // A line of kind 0 needs a quantity to count, while one of kind 1 counts without. Instruction 9
  // overrides this: the quantity of 3 in the last case does not help.
  const Case cases[] = {{"product line with a quantity", 0, 0, 3, 1},
                        {"product line without a quantity", 0, 0, 0, 0},
                        {"another kind of line without a quantity", 1, 0, 0, 1},
                        {"not instructed", 0, 9, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.ClearSlip();
    Fill(5, 7);  // counted first: a line that stops counting lowers the count
    SalesSlipLine* line = doc.GetRowPtr(5);
    line->NDfMkbn = c.kind;
    line->NDfSiji = c.instruction;
    line->NDfSuryo = Currency::Int(c.quantity);
    EXPECT_EQ(doc.UpdateRowUsed(5), c.expected);
    EXPECT_EQ(doc.usedFlags()[5], c.expected);
    // The count kept up row by row and the one made afresh must agree, here on the single filled
    // row.
    doc.RecountUsedRows();
    EXPECT_EQ(doc.CountUsedRows(), c.expected);
  }
}

TEST_F(SlipDocumentTest, TaxPeriodsHoldTheirStartAndNotTheirEnd) {
  // Entries are filled from 1 while taxPeriodIndex counts from 0, so `periods[3]` is reported as
  // index 2. Each end equals the next start: 20140401 belongs to the 8% period and 20140331 is the
  // last day of the 5% one.
  auto& periods = doc.taxPeriods();
  periods[1] = {1, Currency::Text("0.05"), u"5%", 19970401, 20140401, 0, 0, {}};
  periods[2] = {2, Currency::Text("0.08"), u"8%", 20140401, 20191001, 0, 0, {}};
  // Only this period has a reduced rate of its own. In the other two a request for the reduced
  // rate gets the ordinary one, as 20140401 shows with 0.08 for both.
  periods[3] = {3, Currency::Text("0.1"), u"10%", 20191001, 99991231, 0, 1, Currency::Text("0.08")};
  const struct {
    int32_t date;
    int index;
    const char *rate, *reduced;
  } cases[] = {{19970401, 0, "0.05", "0.05"}, {20140331, 0, "0.05", "0.05"},
               {20140401, 1, "0.08", "0.08"}, {20191001, 2, "0.1", "0.08"},
               {99991231, 2, "0", "0"},       {19890401, 2, "0", "0"}};
  // The order of the cases matters. The last two dates lie in no period and expect index 2 only
  // because 20191001 selected it just before; their rates are 0 all the same.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    doc.SelectTaxPeriod(c.date);  // outside every period the index stays
    EXPECT_EQ(doc.taxPeriodIndex(), c.index);
    EXPECT_EQ(doc.GetTaxRate(c.date, 1, 0), Currency::Text(c.rate));
    EXPECT_EQ(doc.GetTaxRate(c.date, 1, 1), Currency::Text(c.reduced));
    // With 0 as the second argument the rate is zero whatever the date, even when the reduced rate
    // is asked for.
    EXPECT_EQ(doc.GetTaxRate(c.date, 0, 1), Currency());
  }
  EXPECT_TRUE(doc.IsSameTaxPeriod(20140401, 20190930));
  EXPECT_FALSE(doc.IsSameTaxPeriod(20190930, 20191001));
  EXPECT_TRUE(doc.IsSameTaxPeriod(19000101, 99991231));  // both outside
}

TEST_F(SlipDocumentTest, TheQueueRegistersSlipsInTheOrderTheyWereQueued) {
  // An empty queue is no error: removing returns 0 and peeking gives a null pointer.
  EXPECT_EQ(doc.RemoveRegistItem(), 0);
  EXPECT_EQ(doc.PeekRegistItem(), nullptr);
  std::vector<int32_t> registered;
  std::vector<int32_t> locks;
  for (int32_t number = 1; number <= 3; ++number) {
    doc.working().header.NDfhDenno = number;
    // The second id travels with the queued item as its `lockSlipId`, so slips 1, 2 and 3 carry
    // 10, 20 and 30. It has to be set before the slip is queued.
    doc.SetRlockIds(0, number * 10, 0, 0);
    doc.QueueWorkingSlip(false);
  }
  // Typing on after queueing does not reach the queued copies.
  doc.working().header.NDfhDenno = 99;
  // Starting only after all three slips are queued keeps the test independent of timing. The
  // handler appends to local vectors by reference, so they must not be read before the wait below
  // has returned.
  doc.queue().Start([&](const j6360::RegistItem& item) {
    registered.push_back(item.slip->header.NDfhDenno);
    locks.push_back(item.lockSlipId);
  });
  doc.WaitRegistThread();
  EXPECT_EQ(registered, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(locks, (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(doc.queue().size(), 0u);
}

TEST_F(SlipDocumentTest, TwoDocumentsKeepTheirOwnQueues) {
  CJ6360Doc other;
  // Both documents are alive at once, so a queue shared between them would show up in the size and
  // in what `other` can remove.
  doc.QueueWorkingSlip(false);
  EXPECT_EQ(doc.queue().size(), 1u);
  EXPECT_EQ(other.queue().size(), 0u);
  EXPECT_EQ(other.RemoveRegistItem(), 0);
  EXPECT_EQ(doc.RemoveRegistItem(), 1);
}

TEST_F(SlipDocumentTest, RangeChecksShowTheirMessageAndDiscountRefusalsAreExplained) {
  Currency product;
  // 100,000 times 10,000 is 1,000,000,000, which is in range, and the product comes back through
  // the last argument. The loop below multiplies by 100,000,000 instead and gets
  // 10,000,000,000,000, which each of the three checks refuses with its own text.
  EXPECT_EQ(doc.CheckAmountRange1(Currency::Int(100000), Currency::Int(10000), 0, product), 1);
  EXPECT_EQ(product, Currency::Int(1'000'000'000));
  const struct {
    int (CJ6360Doc::*check)(Currency, Currency, int16_t, Currency&);
    const char* text;
  } checks[] = {{&CJ6360Doc::CheckAmountRange1, "金額が入力できる範囲を超えています。"},
                {&CJ6360Doc::CheckAmountRange2, "原価金額が入力できる範囲を超えています。"},
                {&CJ6360Doc::CheckAmountRange3, "売価金額が入力できる範囲を超えています。"}};
  for (const auto& c : checks) {
    answers.boxes.clear();
    EXPECT_EQ((doc.*c.check)(Currency::Int(100000), Currency::Int(100000000), 0, product), 0);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, c.text);
  }
  answers.boxes.clear();
  // A refused discount comes back as an empty optional, so a caller has to test it before using
  // the value.
  EXPECT_FALSE(doc.CalcDiscountReverse(3, Currency::Int(100), 0, {}).has_value());
  EXPECT_EQ(answers.boxes.size(), 1u);
}

TEST_F(SlipDocumentTest, AnOverlongPastedLineIsRefusedWholeBeforeAnythingIsLookedUp) {
  Fill(0, 12);
  SalesSlipLine* line = doc.GetRowPtr(0);
  line->NDfNSmsmScd = u"A-001";
  line->NDfMei = u"ノート";
  std::u16string text;
  doc.AppendDetailLineText(text, 0, nullptr);

  // A name of 65 characters is refused whole, never cut: the line is left empty.
  const size_t name = text.find(u"ノート");
  text.replace(name, 3, std::u16string(65, u'x'));
  // Row 6 must be left as a new line is, presets included, and not half filled with the columns
  // read before the name.
  EXPECT_EQ(doc.ReadDetailLineText(text, 6, 0), 0);
  EXPECT_EQ(doc.GetRowPtr(6)->NDfNSmsmOldID, 0);
  EXPECT_EQ(doc.GetRowPtr(6)->NDfDkbn, 50);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_NE(answers.boxes[0].text.find("512"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SlipDocumentTest, FieldCodesStoreIntoTheirFieldsAndNothingElse) {
  // Code 12 writes both the header and the given row. Codes for the header alone take -1 as the
  // row, though code 71 below shows that a row number does no harm.
  doc.SetFieldValue(12, 5, com::Variant(int32_t{42}));
  EXPECT_EQ(doc.working().header.NDfhPj2ID, 42);
  EXPECT_EQ(doc.GetRowPtr(5)->NDfPj2ID, 42);
  doc.SetFieldValue(1, -1, com::Variant(int32_t{20240601}));
  EXPECT_EQ(doc.working().header.NDfhYmd1, 20240601);
  doc.SetFieldValue(14, -1, com::Variant("摘要"));
  EXPECT_EQ(doc.working().header.NDfhTekmei.Utf8(), "摘要");
  doc.SetFieldValue(41, 3, com::Variant(Currency::Text("2.5")));
  EXPECT_EQ(doc.GetRowPtr(3)->NDfSuryo, Currency::Text("2.5"));
  doc.SetFieldValue(57, 3, com::Variant("備考"));
  EXPECT_EQ(doc.GetRowPtr(3)->NDfBiko.Utf8(), "備考");
  doc.SetFieldValue(29, 3, com::Variant(int16_t{2}));
  EXPECT_EQ(doc.GetRowPtr(3)->NDfMkbn, 2);
  doc.SetFieldValue(71, 0, com::Variant(int32_t{20240610}));
  EXPECT_EQ(doc.working().header.NDfhYmd3, 20240610);
  // Codes without a field store nothing; a line outside the slip is refused, never written.
  const j6360::SalesSlip before = doc.working();
  for (int code : {4, 5, 17, 56, 61, 69, 72, 200})
    doc.SetFieldValue(code, 0, com::Variant(int32_t{7}));
  EXPECT_EQ(doc.working(), before);
  // Row 200 is one past the last. This call and the next, whose text is no number, must throw
  // before anything is stored, which the comparison with `before` confirms.
  EXPECT_THROW(doc.SetFieldValue(41, 200, com::Variant(Currency::Int(1))), com::ComError);
  EXPECT_THROW(doc.SetFieldValue(41, 3, com::Variant("abc")), com::ComError);
  EXPECT_EQ(doc.working(), before);
}

TEST(SlipFieldRules, WarehouseOfANewLineAndNumberTexts) {
  struct Case {
    const char16_t* product;
    const char16_t* organisation;
    const char16_t* chosen;
  };
  // The product's warehouse wins unless it is empty or "0000"; then the organisation's is taken.
  // An organisation without a warehouse gives "0000" even when the product names "0001".
  const Case cases[] = {{u"0000", u"0003", u"0003"},
                        {u"0001", u"0003", u"0001"},
                        {u"0001", u"", u"0000"},
                        {u"", u"0003", u"0003"},
                        {u"0003", u"0003", u"0003"}};
  for (const Case& c : cases)
    EXPECT_EQ(CJ6360Doc::ChooseWarehouseCode(c.product, c.organisation), c.chosen);
  // Zero is shown as an empty text. NormalizeText below strips ASCII spaces and the ideographic
  // space U+3000 alike.
  EXPECT_EQ(CJ6360Doc::FormatNumberText("0", 10), "");
  EXPECT_EQ(CJ6360Doc::FormatNumberText("1234567", 10), "1,234,567");
  EXPECT_EQ(CJ6360Doc::NormalizeText("  ノート\u3000"), "ノート");
}

TEST_F(SlipDocumentTest, GrossProfitByLineKindAndTaxIncludedCost) {
  struct Case {
    int16_t kind;
    const char* taxCode;
    int16_t included;
    int64_t profit;
    const char* rate;
  };
  // Amount 1000, cost 880 including 8 % purchase tax (80 of it), the header taxed.
  const Case cases[] = {{0, "10", 0, 120, "12"}, {0, "10", 1, 200, "20"},
                        {0, "F0", 1, 120, "12"}, {1, "10", 1, 200, "20"},
                        {2, "10", 1, 0, "0"},    {3, "10", 1, 1000, "100"}};
  doc.working().header.NDfhTax = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + c.taxCode + std::to_string(c.included));
    SalesSlipLine* line = doc.GetRowPtr(0);
    line->NDfMkbn = c.kind;
    line->NDfTaxCode.AssignUtf8(c.taxCode);
    line->NDfKomi = c.included;
    line->NDfKingaku = Currency::Int(1000);
    line->NDfUchizei = Currency();
    line->NDfGenka = Currency::Int(880);
    // At 0.1 the tax inside the cost is 880 × 0.1 / 1.1 = 80.
    line->NDfTaxRateShi = Currency::Text("0.1");
    // The call returns the profit as a percentage of the amount and stores the profit itself in
    // the line, so the line is checked after it.
    EXPECT_EQ(doc.CalcRowGrossProfit(0), Currency::Text(c.rate));
    EXPECT_EQ(line->NDfArari, Currency::Int(c.profit));
  }
}

TEST_F(SlipDocumentTest, ALinesTaxInclusionFollowsTheCustomerThenTheProductKeptForTheLine) {
  // Customer setting 1 forces tax-included and 2 forces tax-excluded. With 0 or 3 the value kept
  // for the row decides, and when that is -1 the line's own flag stays.
  const struct {
    int16_t customer, kept, own, inclusion;
  } cases[] = {{1, 0, 0, 1}, {2, 1, 1, 0},  {0, 1, 0, 1}, {0, 0, 1, 0},
               {3, 1, 0, 1}, {0, -1, 1, 1}, {0, -1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.customer) + " " + std::to_string(c.kept));
    doc.customer().NTmsmKan = c.customer;
    doc.SetProductKomi2(c.kept);
    doc.SaveRowKomi2(0);
    doc.GetRowPtr(0)->NDfKomi = c.own;
    doc.UpdateRowTaxFlag(0);
    EXPECT_EQ(doc.GetRowPtr(0)->NDfKomi, c.inclusion);
  }
}

TEST_F(SlipDocumentTest, TheClerksTaxIsTakenAsShownAndATaxTheTotalsCannotHoldChangesNothing) {
  // Two rates with their taxes: 1,000 at 10 % and 80 at 8 %, on a slip of 10,800. The last two
  // taxes leave what a currency holds: in the slip's tax, and in its tax-included total.
  doc.amounts().ResetEntries();
  // The order of adding fixes the index: entry 0 is the 10% rate, which the editor changes below,
  // and entry 1 keeps its tax of 80.
  doc.amounts().AddEntry({Currency::Text("0.1"), 2, false});
  doc.amounts().AddEntry({Currency::Text("0.08"), 2, true});
  std::array<Currency, j6360::SlipAmounts::kMaxTaxEntries> taxes{};
  taxes[0] = Currency::Int(1000);
  taxes[1] = Currency::Int(80);
  const struct {
    const char* typed;
    const char* tax;        // the slip's tax text answered
    const char* inclusive;  // its tax-included total text
    int64_t rateTax;        // the tax of the 10 % entry afterwards
    // Typed 1,234 gives 1,234 + 80 = 1,314 of tax and 10,800 + 1,314 = 12,114 in total. A currency
    // ends just above 922,337,203,685,477: adding 80 to that overflows the tax, while ...390 + 80
    // = ...470 still fits and only the added 10,800 overflows.
    size_t boxes;
  } cases[] = {{"1,234", "1,314", "12,114", 1234, 0},
               {"990", "1,070", "11,870", 990, 0},
               {"", "80", "10,880", 0, 0},
               {"-5", "75", "10,875", -5, 0},
               {"12a", "1,080", "11,880", 1000, 1},
               {"922337203685477", "1,080", "11,880", 1000, 1},
               {"922337203685390", "1,080", "11,880", 1000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    answers.boxes.clear();
    // The tax is held in the amounts, the header and the tax line. All three are put back for each
    // case, since an accepted one changed them, and a refusal must leave all three at these
    // values.
    doc.amounts().SetTaxValues(taxes);
    auto& header = doc.working().header;
    header.NDfhKingaku1 = Currency::Int(10800);
    header.NDfhKingaku2 = Currency::Int(1080);
    doc.working().taxLines[0].NDfSotozei = Currency::Int(1000);
    j6360::SlipTotals totals(doc);
    const auto [tax, inclusive] = totals.CommitTaxEditor(c.typed, 0);
    EXPECT_EQ(tax, c.tax);
    EXPECT_EQ(inclusive, c.inclusive);
    EXPECT_EQ(doc.amounts().taxValues()[0], Currency::Int(c.rateTax));
    EXPECT_EQ(doc.working().taxLines[0].NDfSotozei, Currency::Int(c.rateTax));
    EXPECT_EQ(header.NDfhKingaku2, Currency::Int(c.rateTax + 80));
    ASSERT_EQ(answers.boxes.size(), c.boxes);
    if (c.boxes != 0) {
      EXPECT_EQ(answers.boxes[0].text, "伝票の合計が計算できる範囲を超えています。");
    }
  }
}

TEST_F(SlipDocumentTest, APastedLineWithAnAmountBeyondTheSlipsRangeIsRefusedWhole) {
  const char* const kAmount = "金額が入力できる範囲を超えています。";
  doc.SetUserAuthorityArari(1);  // the costs travel with the text
  // The range is symmetric and includes its ends: 9,999,999,999 passes with either sign and
  // 10,000,000,000 does not. Cost and selling amount have messages of their own; the other fields
  // share the general one.
  const struct {
    Currency SalesSlipLine::*field;
    const char* value;
    const char* refusal;  // nullptr: taken
  } cases[] = {
      {&SalesSlipLine::NDfKingaku, "9999999999", nullptr},
      {&SalesSlipLine::NDfKingaku, "-9999999999", nullptr},
      {&SalesSlipLine::NDfKingaku, "10000000000", kAmount},
      {&SalesSlipLine::NDfKingaku, "-500000000000000", kAmount},
      {&SalesSlipLine::NDfGenka, "10000000000", "原価金額が入力できる範囲を超えています。"},
      {&SalesSlipLine::NDfBaika, "-10000000000", "売価金額が入力できる範囲を超えています。"},
      {&SalesSlipLine::NDfArari, "10000000000", kAmount},
      {&SalesSlipLine::NDfSotozei, "900000000000000", kAmount},
      {&SalesSlipLine::NDfUchizei, "10000000000", kAmount},
      {&SalesSlipLine::NDfHasu, "10000000000", kAmount},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    answers.boxes.clear();
    // Clearing also empties row 6, where an accepted case left its line; otherwise the checks that
    // nothing was kept would meet the earlier paste.
    doc.ClearSlip();
    SalesSlipLine& copied = *doc.GetRowPtr(0);
    copied.NDfMei = u"値引";
    copied.NDfMkbn = 3;
    copied.*c.field = Currency::Text(c.value);
    std::u16string text;
    doc.AppendDetailLineText(text, 0, nullptr);
    const int taken = doc.ReadDetailLineText(text, 6, 0);
    const SalesSlipLine& pasted = *doc.GetRowPtr(6);
    if (c.refusal == nullptr) {
      EXPECT_EQ(taken, 1);
      EXPECT_EQ(pasted.*c.field, Currency::Text(c.value));
      EXPECT_TRUE(answers.boxes.empty());
      continue;
    }
    // Nothing of it is kept: the paste stops at it with the message of the amount.
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(pasted.*c.field, Currency());
    EXPECT_TRUE(pasted.NDfMei.empty());
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, c.refusal);
  }
}

}  // namespace
