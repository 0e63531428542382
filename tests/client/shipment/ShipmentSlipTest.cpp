// The shipment slip in memory: a new slip's values, what the modified test compares, the line
// operations and their flags, the snapshots of the customer and the product, the items typed by
// number and the tax-rate table as the screen keeps it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/shipment/J9460Doc.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipItems.h"
#include "client/shipment/Snapshots.h"
#include "client/shipment/TaxRates.h"
#include "platform/ado/Recordset.h"
#include "platform/rs/CWrapRs.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/Dates.h"
#include "platform/win/Clock.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace {

using com::Currency;
using com::Variant;

// Amounts in these tests are written as decimal text, so a value such as 0.1 or 4.9 is never first
// rounded to a double.
Currency Cy(const char* text) {
  return Currency::Text(text);
}

// The slip is filled with leftovers before InitSlip, so each zero checked afterwards shows that
// the call cleared the header, the lines and the tax lines.
TEST(ShipmentSlipBlock, ANewSlipIsStampedForThisScreen) {
  j9460::ShipmentSlip slip;
  // The user has to be known before InitSlip, which stamps it into NSykhInputUserID.
  slip.SetLoginUser(u"yamada");
  slip.header().NSykhID = 7;
  slip.line(5).NSykdKingaku = Cy("100");
  slip.taxLine(3).NSykdTaxRateShi = Cy("0.1");
  slip.InitSlip(nullptr);
  const j9460::ShipmentSlipBlock& b = slip.working();
  EXPECT_EQ(b.header.NSykhID, 0);
  EXPECT_EQ(b.header.NSykhDkbn, 25);
  EXPECT_EQ(b.header.NSykhInputDate, nuvtools::Today());
  EXPECT_EQ(b.header.NSykhInputUserID.view(), u"yamada");
  EXPECT_EQ(b.header.NSykhProgramClass.view(), u"J9460");
  // Every slot gets the stamp, not just the used ones. The trace names the slot in a failure.
  for (int i = 0; i < j9460::ShipmentSlip::kLines; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.lines[i].NSykdDkbn, 25);
    EXPECT_EQ(b.lines[i].NSykdInputDate, nuvtools::Today());
    EXPECT_EQ(b.lines[i].NSykdProgramClass.view(), u"J9460");
    EXPECT_EQ(b.lines[i].NSykdKingaku, Currency());
  }
  // Tax lines are stamped differently from ordinary lines: they carry kind 7, and their input date
  // stays 0 where a line has today's.
  for (const j9460::ShipmentSlipLine& tax : b.taxLines) {
    EXPECT_EQ(tax.NSykdDkbn, 25);
    EXPECT_EQ(tax.NSykdMkbn, 7);
    EXPECT_EQ(tax.NSykdProgramClass.view(), u"J9460");
    EXPECT_EQ(tax.NSykdTaxRateShi, Currency());
    EXPECT_EQ(tax.NSykdInputDate, 0);
  }
}

// SaveSlip makes the current working values the reference, and IsModified compares against them.
// Putting a value back therefore makes the slip unmodified again; there is no flag that stays set
// after an edit.
TEST(ShipmentSlipBlock, ModifiedComparesTheWholeBlockAndNothingBeside) {
  j9460::ShipmentSlip slip;
  slip.InitSlip(nullptr);
  slip.header().NSykhTekmei.AssignUtf8("直送分、午前中に配達");
  slip.SaveSlip();
  EXPECT_FALSE(slip.IsModified());
  // A short text over a long one, then the long one again: nothing of the short one stays.
  slip.header().NSykhTekmei.AssignUtf8("至急");
  EXPECT_TRUE(slip.IsModified());
  slip.header().NSykhTekmei.AssignUtf8("直送分、午前中に配達");
  EXPECT_FALSE(slip.IsModified());
  // A tax line counts; the used flags do not.
  slip.taxLine(19).NSykdSotozei = Cy("1");
  EXPECT_TRUE(slip.IsModified());
  slip.taxLine(19).NSykdSotozei = Currency();
  // SetLineUsed judges the line at the moment of the call. The kind is then put back to 0 without
  // a second call, so the block equals the saved one while the flag still says used, which shows
  // that the flag lies outside the comparison.
  slip.line(0).NSykdMkbn = 1;
  slip.SetLineUsed(0);
  slip.line(0).NSykdMkbn = 0;
  EXPECT_TRUE(slip.IsLineUsed(0));
  EXPECT_FALSE(slip.IsModified());
  // A line number outside the block is refused, never written.
  EXPECT_THROW(slip.line(200), std::out_of_range);
  // Lines run from 0 to 199 and tax lines from 0 to 19, so 200, 20 and -1 are the nearest numbers
  // outside.
  EXPECT_THROW(slip.line(-1), std::out_of_range);
  EXPECT_THROW(slip.taxLine(20), std::out_of_range);
  EXPECT_THROW(slip.InsertLine(nullptr, 200), std::out_of_range);
  EXPECT_THROW(slip.SetLineUsed(-1), std::out_of_range);
  // The refused calls must not have changed anything, InsertLine included: it has to check the
  // number before it moves a line.
  EXPECT_FALSE(slip.IsModified());
}

// After a change of customer, what belongs to the old one must go, while the typed code, the date
// and the slip number must survive.
TEST(ShipmentSlipBlock, ClearingTheCustomerKeepsTheCodeDateAndNumber) {
  j9460::ShipmentSlip slip;
  slip.InitSlip(nullptr);
  // The reference is taken before the clear and read after it, so ClearCustomerHeader has to
  // change this same header in place.
  j9460::ShipmentSlipHeader& h = slip.header();
  h.NSykhNTmsmTcd.AssignUtf8("C001");
  h.NSykhYmd1 = 20240515;
  h.NSykhDenno = 12;
  h.NSykhLink1OldID = 1001;
  h.NSykhMatchPersonLastName.AssignUtf8("東京商事");
  h.NSykhTanmei.AssignUtf8("山田");
  h.NSykhNTmsmHasu = 2;
  h.NSykhKingaku2 = Cy("80");
  h.NSykhTax = 1;
  slip.ClearCustomerHeader();
  EXPECT_EQ(h.NSykhNTmsmTcd.Utf8(), "C001");
  EXPECT_EQ(h.NSykhYmd1, 20240515);
  EXPECT_EQ(h.NSykhDenno, 12);
  EXPECT_EQ(h.NSykhLink1OldID, 0);
  EXPECT_TRUE(h.NSykhMatchPersonLastName.empty());
  EXPECT_TRUE(h.NSykhTanmei.empty());
  EXPECT_EQ(h.NSykhNTmsmHasu, 0);
  EXPECT_EQ(h.NSykhKingaku2, Currency());
  EXPECT_EQ(h.NSykhTax, 0);
}

// Either half alone is not enough: a date of 20240501 with an empty user is still unapproved, and
// so is a user with date 0.
TEST(ShipmentSlipBlock, ApprovalNeedsBothTheDateAndTheUser) {
  j9460::ShipmentSlip slip;
  const struct {
    int32_t date;
    const char* user;
    bool approved;
  } cases[] = {{0, "suzuki", false}, {20240501, "", false}, {20240501, "suzuki", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    slip.header().NSykhCheckDate = c.date;
    slip.header().NSykhCheckUserID.AssignUtf8(c.user);
    EXPECT_EQ(slip.IsSlipApproved(), c.approved);
  }
}

// The used flags and the kept tax settings live beside the lines, not in them, so each insert and
// delete has to move them in step with the lines. The steps build on each other and cannot be
// reordered.
TEST(ShipmentSlipLines, UsedLinesAndTheirFlagsFollowInsertAndDelete) {
  j9460::ShipmentSlip slip;
  slip.InitSlip(nullptr);
  const struct {
    int16_t kind;
    const char* quantity;
    int16_t instruction;
    bool used;
  } cases[] = {{0, "0", 0, false}, {1, "0", 0, true}, {0, "2", 0, true}, {1, "2", 9, false}};
  // A kind or a quantity is enough to make a line used, but instruction 9 overrules both: kind 1
  // with quantity 2 is then unused. SetLineUsed stores the flag and also returns it as 1 or 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    slip.line(0).NSykdMkbn = c.kind;
    slip.line(0).NSykdSuryo = Cy(c.quantity);
    slip.line(0).NsykdSiji = c.instruction;
    EXPECT_EQ(slip.SetLineUsed(0), c.used ? 1 : 0);
  }
  // Line 0 used; delete it: nothing is used.
  slip.line(0).NsykdSiji = 0;
  // The last case left kind 1 and quantity 2 in the line, so with the instruction back at 0 it is
  // used again. Writing the fields does not update the flag, hence the call.
  slip.SetLineUsed(0);
  slip.StoreLineKomi2(0, 1);
  slip.DeleteLine(nullptr, 0);
  EXPECT_EQ(slip.CountUsedLines(), 0);
  // Deleting moves the later lines up, and the slot that comes free at the end is a stamped blank
  // line, not a zeroed one.
  EXPECT_EQ(slip.line(199).NSykdDkbn, 25);
  // -1 means that no tax inclusion is kept for the line. 0 cannot serve for this, as it is a
  // setting of its own.
  EXPECT_EQ(slip.GetLineKomi2(0), -1);
  // Insert at 199 empties 199 and moves nothing.
  slip.line(198).NSykdKingaku = Cy("5");
  slip.line(199).NSykdKingaku = Cy("9");
  slip.InsertLine(nullptr, 199);
  EXPECT_EQ(slip.line(198).NSykdKingaku, Cy("5"));
  EXPECT_EQ(slip.line(199).NSykdKingaku, Currency());
  EXPECT_EQ(slip.line(199).NSykdInputDate, nuvtools::Today());
  // Insert at 3 moves the line with its flag and kept tax inclusion.
  slip.line(3).NSykdMkbn = 1;
  // The 44 is only a marker that shows where the line has gone.
  slip.line(3).NSykdNJucdID = 44;
  slip.SetLineUsed(3);
  slip.StoreLineKomi2(3, 1);
  slip.StoreLineTaxClass(3, 2);
  slip.StoreLineReducedTax(3, 1, 1);
  // The line at 3 goes to 4, and slot 3 becomes blank with nothing kept beside it.
  slip.InsertLine(nullptr, 3);
  EXPECT_EQ(slip.line(4).NSykdNJucdID, 44);
  // The product's tax settings kept beside the line move with it.
  EXPECT_EQ(slip.GetLineTaxClass(4), 2);
  EXPECT_EQ(slip.GetLineReducedTaxHan(4), 1);
  EXPECT_EQ(slip.GetLineReducedTaxShi(4), 1);
  // The opened slot has tax class 0, whereas its kept tax inclusion, checked further down, is -1.
  EXPECT_EQ(slip.GetLineTaxClass(3), 0);
  // Deleting the blank line brings the moved one and its settings back to 3. The second insert
  // then puts it at 4 again for the checks that follow.
  slip.DeleteLine(nullptr, 3);
  EXPECT_EQ(slip.GetLineTaxClass(3), 2);
  EXPECT_EQ(slip.GetLineReducedTaxHan(3), 1);
  slip.InsertLine(nullptr, 3);
  EXPECT_TRUE(slip.IsLineUsed(4));
  EXPECT_FALSE(slip.IsLineUsed(3));
  EXPECT_EQ(slip.GetLineKomi2(4), 1);
  EXPECT_EQ(slip.GetLineKomi2(3), -1);
  slip.RecountUsedLines();
  EXPECT_EQ(slip.usedLineCount(), 0);  // the moved line has no product
  // Tax inclusion of a line: the customer's setting, else the product's kept one.
  for (const auto& [kan, komi] : std::vector<std::pair<int16_t, int16_t>>{{1, 1}, {2, 0}, {0, 1}}) {
    slip.SetLineKomi(4, kan);
    EXPECT_EQ(slip.line(4).NSykdKomi, komi);
  }
  slip.SetLineKomi(3, 0);
  EXPECT_EQ(slip.line(3).NSykdKomi, -1);
}

// The limits depend on the decimals set in the line itself, separately for price and quantity.
// More decimals leave less room before the point: a quantity may reach 1e7 with none and 1e4 with
// three.
TEST(ShipmentSlipLines, ValueLimitsAndTheQuantityAlreadyTaken) {
  j9460::ShipmentSlip slip;
  const struct {
    int16_t priceDecimals;
    int16_t quantityDecimals;
    double price;
    double quantity;
  } cases[] = {
      {0, 0, 1e9, 1e7}, {1, 1, 1e7, 1e6}, {2, 2, 1e6, 1e5}, {3, 3, -1, 1e4}, {2, 4, 1e6, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.priceDecimals);
    slip.line(0).NSykdTketa = c.priceDecimals;
    slip.line(0).NSykdSketa = c.quantityDecimals;
    // Both start at -1, and -1 is also what is expected for a price with three decimals or a
    // quantity with four. There it means that no limit was given, not that the method wrote the
    // value.
    double price = -1;
    double quantity = -1;
    slip.GetLineValueLimits(0, price, quantity);
    EXPECT_EQ(price, c.price);
    EXPECT_EQ(quantity, c.quantity);
  }
  const struct {
    const char* taken;
    const char* quantity;
    bool accepted;
  } quantities[] = {{"5", "5", true},
                    {"5", "4.9", false},
                    {"-5", "-5", true},
                    {"-5", "-4", false},
                    {"0", "-3", true}};
  // The comparison follows the sign of the amount taken. With 5 taken the quantity must be at
  // least 5, so 4.9 fails; with -5 taken it must be at most -5, so -4 fails. With nothing taken
  // even -3 passes.
  for (const auto& c : quantities) {
    SCOPED_TRACE(std::string(c.taken) + " " + c.quantity);
    slip.line(1).NSykdRuikei = Cy(c.taken);
    EXPECT_EQ(slip.IsQuantityNotBelowRuikei(Cy(c.quantity), 1), c.accepted);
  }
}

// SetSlipItem picks the field by item number and converts the value to that field's type. Header
// items are given line -1.
TEST(ShipmentSlipItems, TypedValuesAreConvertedIntoTheirFields) {
  j9460::ShipmentSlipBlock block;
  j9460::SetSlipItem(block, 0, -1, Variant("20240515"));
  EXPECT_EQ(block.header.NSykhYmd1, 20240515);
  j9460::SetSlipItem(block, 40, 2, Variant(1.5));
  EXPECT_EQ(block.lines[2].NSykdSuryo, Cy("1.5"));
  // Item 9 writes two fields, the header's and that of the given line.
  j9460::SetSlipItem(block, 9, 3, Variant(int32_t{12}));
  EXPECT_EQ(block.header.NSykhPj2ID, 12);
  EXPECT_EQ(block.lines[3].NSykdPj2ID, 12);
  j9460::SetSlipItem(block, 10, -1, Variant(int32_t{13}));
  EXPECT_EQ(block.header.NSykhPj3ID, 13);
  EXPECT_EQ(block.lines[3].NSykdPj3ID, 0);
  j9460::SetSlipItem(block, 29, 0, Variant(int32_t{3}));
  EXPECT_EQ(block.lines[0].NSykdMkbn, 3);
  j9460::SetSlipItem(block, 42, 0, Variant("1234.5"));
  EXPECT_EQ(block.lines[0].NSykdTanka, Cy("1234.5"));
  // A text is kept within its item's room: the remark holds 35 characters, the size 6.
  j9460::SetSlipItem(block, 11, -1, Variant(std::string(40, 'x')));
  EXPECT_EQ(block.header.NSykhTekmei.size(), 35u);
  // The room is counted in characters, not bytes: seven full-width characters are cut to six.
  j9460::SetSlipItem(block, 35, 0, Variant("ＬＬサイズ特大"));
  EXPECT_EQ(block.lines[0].NSykdSize.Utf8(), "ＬＬサイズ特");

  // Numbers without a field change nothing.
  const j9460::ShipmentSlipBlock before = block;
  // These numbers are passed over silently, without an exception, unlike the refused values below.
  for (int32_t item : {2, 7, 30, 55, 60, 71}) {
    SCOPED_TRACE(item);
    j9460::SetSlipItem(block, item, 0, Variant(int32_t{9}));
    EXPECT_TRUE(block == before);
  }
  // A value the field cannot take is refused and the slip stays as it was.
  const struct {
    int32_t item;
    int32_t line;
    Variant value;
  } refused[] = {{0, -1, Variant("五月")},     {38, 0, Variant(int32_t{40000})},
                 {40, 1, Variant("1.2.3")},    {1, -1, Variant(1e12)},
                 {9, 1, Variant("x")},         {45, 200, Variant(int32_t{1})},
                 {21, -1, Variant(int32_t{1})}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.item);
    // Any exception will do here, since the refusals have different causes: text that is no
    // number, a number too large, or a bad line.
    EXPECT_ANY_THROW(j9460::SetSlipItem(block, c.item, c.line, c.value));
    EXPECT_TRUE(block == before);
  }
}

// One answer row of a layout ("NTmsmResult", "NSmsmResult"), the named columns set.
ado::RecordsetPtr Answer(const char* layout,
                         const std::vector<std::pair<std::string, Variant>>& columns) {
  ado::RecordsetPtr rows;
  EXPECT_EQ(nuvschema::MakeEmptyRecordset(layout, rows), com::S_OK);
  rows->AddNew();
  for (const auto& [name, value] : columns)
    rows->SetValue(name, value);
  // Update completes the new row and MoveFirst makes it the current one, which is the row the
  // snapshot readers take.
  rows->Update();
  rows->MoveFirst();
  return rows;
}

// The second argument is the field's room in characters: of the thirteen characters the first
// eight remain. A text of just "0" stands for no text and is shown empty.
TEST(ShipmentSlipItems, AHeaderTextIsFittedToItsFieldForDisplay) {
  EXPECT_EQ(j9460::FormatFieldText("東京都千代田区丸の内一丁目", 8), "東京都千代田区丸");
  EXPECT_EQ(j9460::FormatFieldText("山田", 28), "山田");
  EXPECT_EQ(j9460::FormatFieldText("0", 40), "");
}

// The same customer object is read twice on purpose. The second answer names only the code, so a
// name or rounding left from the first would show that the reader did not clear the snapshot.
TEST(ShipmentSnapshots, AReaderClearsItsSnapshotAndCutsTextsAtTheirRooms) {
  j9460::CustomerRecord customer;
  const ado::RecordsetPtr first =
      Answer("NTmsmResult", {{"NTmsmTcd", Variant("000123")},
                             {"MatchPersonLastName", Variant("株式会社　山田商店")},
                             {"NTmsmKan", Variant(int16_t{2})},
                             {"NTmsmHasu", Variant(int16_t{1})}});
  j9460::ReadCustomerRecord(nuvrs::CWrapRs(first), customer);
  EXPECT_EQ(customer.NTmsmTcd.Utf8(), "000123");
  EXPECT_EQ(customer.MatchPersonLastName.Utf8(), "株式会社　山田商店");
  EXPECT_EQ(customer.NTmsmKan, 2);
  EXPECT_EQ(customer.NTmsmHasu, 1);
  const ado::RecordsetPtr second = Answer("NTmsmResult", {{"NTmsmTcd", Variant("9")}});
  j9460::ReadCustomerRecord(nuvrs::CWrapRs(second), customer);
  EXPECT_EQ(customer.NTmsmTcd.Utf8(), "9");
  EXPECT_TRUE(customer.MatchPersonLastName.empty());
  EXPECT_EQ(customer.NTmsmHasu, 0);

  // A service (kind 1) has prices but no goods texts; a note (kind 3) neither. The size the
  // master holds in 7 characters is cut to the snapshot's 5.
  const struct {
    int16_t kind;
    bool texts;
    bool prices;
  } products[] = {{0, true, true}, {1, false, true}, {3, false, false}};
  for (const auto& c : products) {
    SCOPED_TRACE(c.kind);
    j9460::ProductRecord product;
    // Every kind gets the same full row, so an empty text or a zero price comes from the kind and
    // not from a missing column. The tax inclusion is read for all three.
    const ado::RecordsetPtr row = Answer("NSmsmResult", {{"NSmsmScd", Variant("P-001")},
                                                         {"ObjectName1", Variant("ボルト")},
                                                         {"NSmsmMkbn", Variant(c.kind)},
                                                         {"NSmsmKikaku", Variant("M8×20")},
                                                         {"NSmsmSize", Variant("ＸＸＸＬ特大")},
                                                         {"NSmsmHyo", Variant(Cy("120"))},
                                                         {"NSmsmKomi2", Variant(int16_t{1})}});
    j9460::ReadProductRecord(nuvrs::CWrapRs(row), product);
    EXPECT_EQ(product.NSmsmScd.Utf8(), "P-001");
    EXPECT_EQ(product.ObjectName1.Utf8(), "ボルト");
    EXPECT_EQ(product.NSmsmKikaku.empty(), !c.texts);
    EXPECT_EQ(product.NSmsmSize.Utf8(), c.texts ? "ＸＸＸＬ特" : "");
    EXPECT_EQ(product.NSmsmHyo, c.prices ? Cy("120") : Currency());
    EXPECT_EQ(product.NSmsmKomi2, 1);
  }
}

// The tax-rate table's rows: kind, rate, start, end, reduced flag and rate.
ado::RecordsetPtr TaxTable(
    const std::vector<std::tuple<const char*, int32_t, int32_t, int16_t, const char*>>& rows) {
  // The columns are built by hand here, and the recordset can take rows only after Open.
  ado::RecordsetPtr table = ado::Recordset::Create();
  table->AppendField("NTaxRateKbn", ado::adSmallInt);
  table->AppendField("NTaxRateRate", ado::adCurrency);
  table->AppendField("NTaxRateMei", ado::adVarWChar, 20);
  table->AppendField("NTaxRateStartDate", ado::adInteger);
  table->AppendField("NTaxRateEndDate", ado::adInteger);
  table->AppendField("NTaxRateUpdateTime", ado::adDouble);
  table->AppendField("NTaxRateReducedTaxFlg", ado::adSmallInt);
  table->AppendField("NTaxRateReducedTaxRate", ado::adCurrency);
  table->Open();
  for (const auto& [rate, start, end, reduced, reducedRate] : rows) {
    table->AddNew();
    // All rows are of kind 1, so a lookup for any other kind finds nothing.
    table->SetValue("NTaxRateKbn", Variant(int16_t{1}));
    table->SetValue("NTaxRateRate", Variant(Cy(rate)));
    // The trailing blank is deliberate: the loaded period is expected to hold the name without it.
    table->SetValue("NTaxRateMei", Variant(std::string("税率 ")));
    table->SetValue("NTaxRateStartDate", Variant(start));
    table->SetValue("NTaxRateEndDate", Variant(end));
    table->SetValue("NTaxRateUpdateTime", Variant(0.0));
    table->SetValue("NTaxRateReducedTaxFlg", Variant(reduced));
    table->SetValue("NTaxRateReducedTaxRate", Variant(Cy(reducedRate)));
    table->Update();
  }
  // Unlike Answer, this does not go back to the first row, so the reading side has to start from
  // the top itself.
  return table;
}

// Load fills two lists, the periods by date and the rates offered on the slip. The first row
// becomes a period but no rate, so of the five rows four give a rate, and the reduced rate of the
// last row is added as the fifth.
TEST(ShipmentTaxRates, TheTableLoadsIntoPeriodsAndTheSlipsRates) {
  j9460::TaxRates rates;
  nuvrs::CWrapRs table(TaxTable({{"0", 19000101, 19890401, 0, "0"},
                                 {"0.03", 19890401, 19970401, 0, "0"},
                                 {"0.05", 19970401, 20140401, 0, "0"},
                                 {"0.08", 20140401, 20191001, 0, "0"},
                                 {"0.1", 20191001, 99991231, 1, "0.08"}}));
  rates.Load(table);
  ASSERT_EQ(rates.count(), 5);
  const std::vector<j9460::SlipTaxRate> expected = {{0, 1, Cy("0.03")},
                                                    {0, 1, Cy("0.05")},
                                                    {0, 1, Cy("0.08")},
                                                    {0, 2, Cy("0.1")},
                                                    {1, 2, Cy("0.08")}};
  EXPECT_EQ(std::vector<j9460::SlipTaxRate>(rates.rates().begin(), rates.rates().begin() + 5),
            expected);
  // The periods include the first row, so they run one ahead of the rates: the 0.1 row is period 4
  // but rate 3.
  EXPECT_EQ(rates.periods()[4].NTaxRateStartDate, 20191001);
  EXPECT_EQ(rates.periods()[4].NTaxRateMei, u"税率");
  EXPECT_EQ(rates.periods()[5].NTaxRateStartDate, 0);  // passed over by the reduced rate
  EXPECT_EQ(rates.ListTexts(),
            (std::vector<std::string>{"   3%", "   5%", "   8%", "  10%", "   8%※"}));
  // The lookups: a date on a period's end date belongs to the next period; none before.
  EXPECT_EQ(rates.GetTaxRateForDate(1, 20140401, 0), Cy("0.08"));
  // The last argument asks for the reduced rate: for the same day in 2024 it gives 0.08 when set
  // and 0.1 when not.
  EXPECT_EQ(rates.GetTaxRateForDate(1, 20240101, 1), Cy("0.08"));
  EXPECT_EQ(rates.GetTaxRateForDate(1, 20240101, 0), Cy("0.1"));
  EXPECT_EQ(rates.GetTaxRateForDate(0, 20240101, 0), Currency());
  // The day before the first period starts has no rate, and the result is zero rather than an
  // exception.
  EXPECT_EQ(rates.GetTaxRateForDate(1, 18991231, 0), Currency());
  rates.SelectTaxPeriod(20150101);
  // The current period is numbered like the rates, not like periods(): 20150101 falls in the
  // table's fourth row, whose 0.08 is rate 2.
  EXPECT_EQ(rates.currentTaxPeriod(), 2);
  // Dates are compared as plain numbers, so 20191000, which is no real day, serves as the last
  // value before the change.
  EXPECT_TRUE(rates.IsSameTaxPeriod(20150101, 20191001 - 1));
  EXPECT_FALSE(rates.IsSameTaxPeriod(20150101, 20191001));

  // A table of one row: one period, no rate of the slip.
  nuvrs::CWrapRs single(TaxTable({{"0.1", 20191001, 99991231, 0, "0"}}));
  rates.Load(single);
  EXPECT_EQ(rates.count(), 0);
  EXPECT_TRUE(rates.ListTexts().empty());
  // Reloaded after the table changed: no period of the earlier load stays.
  EXPECT_EQ(rates.periods()[4].NTaxRateStartDate, 0);
  // The new table starts in 2019. If the earlier load had left its periods behind, this date would
  // still find 0.08.
  EXPECT_EQ(rates.GetTaxRateForDate(1, 20150101, 0), Currency());
}

// A reduced rate takes up a place of its own, so the limit is on rows plus reduced rates, not on
// rows alone.
TEST(ShipmentTaxRates, ATableBeyondTwentyPlacesIsRefusedWhole) {
  // Nineteen rows and a reduced rate fill the twenty places; one more row does not fit.
  std::vector<std::tuple<const char*, int32_t, int32_t, int16_t, const char*>> rows;
  // Each row covers one year and ends where the next begins; only the last, n = 18, carries a
  // reduced rate.
  for (int n = 0; n < 19; ++n)
    rows.emplace_back("0.05", 19000101 + n * 10000, 19010101 + n * 10000, n == 18 ? 1 : 0, "0.03");
  j9460::TaxRates rates;
  nuvrs::CWrapRs fits(TaxTable(rows));
  rates.Load(fits);
  // The first row gives no rate, so eighteen rows and the reduced rate make 19.
  EXPECT_EQ(rates.count(), 19);
  rows.emplace_back("0.05", 20200101, 20210101, 0, "0");
  nuvrs::CWrapRs beyond(TaxTable(rows));
  EXPECT_THROW(rates.Load(beyond), j9460::TooManyTaxRates);
  // The refused load leaves the table empty: neither the rows that would have fitted nor those of
  // the earlier load remain.
  EXPECT_EQ(rates.count(), 0);
  EXPECT_EQ(rates.periods()[1].NTaxRateStartDate, 0);
}

// These tests need the whole document, with its loaded tax rates and its message boxes, which the
// fixture records and answers.
class ShipmentDocument : public shipment_test::ShipmentFormFixture {};

TEST_F(ShipmentDocument, ClearSlipEmptiesEverythingOfTheSlipOnScreen) {
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  doc->Slip().header.NSykhID = 12;
  doc->Slip().header.NSykhTekmei.AssignUtf8("至急");
  // Saving puts the old values into the reference as well, so the last check holds only if
  // ClearSlip renews the saved block together with the working one.
  doc->slip().SaveSlip();  // as a loaded slip
  doc->Slip().lines[0].NSykdMkbn = 1;
  doc->slip().SetLineUsed(0);
  doc->customer().NTmsmKan = 1;
  doc->product().NSmsmKomi2 = 1;
  doc->StoreLineKomi2(7);
  doc->StoreLineTaxClass(7);
  doc->ClearSlip();
  const j9460::ShipmentSlipBlock& b = doc->Slip();
  EXPECT_EQ(b.header.NSykhID, 0);
  EXPECT_TRUE(b.header.NSykhTekmei.empty());
  // The cleared slip is stamped again as a new one, with the login user in it.
  EXPECT_EQ(b.header.NSykhInputUserID.Utf8(), "yamada");
  EXPECT_EQ(doc->slip().usedLineCount(), 0);
  EXPECT_EQ(doc->customer().NTmsmKan, 0);
  EXPECT_EQ(doc->product().NSmsmKomi2, 0);
  EXPECT_EQ(doc->slip().GetLineKomi2(7), -1);
  EXPECT_EQ(doc->editState(), 0);
  // The tax lines carry the screen's rates again.
  EXPECT_EQ(b.taxLines[0].NSykdTaxRate, doc->taxRates().rates()[0].Rate);
  EXPECT_EQ(b.taxLines[2].NSykdTaxCodeKbn, 2);
  EXPECT_FALSE(doc->IsModified());
}

// The question comes when the slip's date is on or before the carry-over date, and No stops the
// action. A carry-over date of 0 or -1 never asks.
TEST_F(ShipmentDocument, TheClosedPeriodQuestionAsksUpToTheCarryOverDate) {
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  const struct {
    const char* name;
    int32_t carriedOver;
    int32_t date;
    int32_t savedDate;
    bool editing;
    int32_t answer;
    bool asked;
    bool goesOn;
  } cases[] = {
      {"on the date", 20240430, 20240430, 0, false, ui::IDYES, true, true},
      {"on the date, No", 20240430, 20240430, 0, false, ui::IDNO, true, false},
      {"a day later", 20240430, 20240501, 0, false, ui::IDNO, false, true},
      {"never carried over", 0, 20240101, 0, false, ui::IDNO, false, true},
      {"not kept", -1, 20240101, 0, false, ui::IDNO, false, true},
      {"saved date before", 20240430, 20240501, 20240420, true, ui::IDNO, true, false},
      {"saved date not counted", 20240430, 20240501, 20240420, false, ui::IDNO, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc->loads().SetStockCarryOverDate(c.carriedOver);
    // The saved date counts only when an existing slip is edited. With 20240430 carried over, a
    // slip moved from 20240420 to 20240501 is still asked about, because its old date lies in the
    // closed period.
    doc->slip().saved().header.NSykhYmd1 = c.savedDate;
    doc->Slip().header.NSykhYmd1 = c.date;
    // Where no question is expected the prepared answer is No, so going on cannot be the result of
    // a box that was answered.
    answers.answers = {c.answer};
    EXPECT_EQ(doc->ConfirmClosedPeriod(c.editing), c.goesOn);
    if (c.asked) {
      // This must be an ASSERT, because the checks below read the first box and there may be none.
      ASSERT_EQ(answers.boxes.size(), 1u);
      EXPECT_EQ(answers.boxes[0].text, j9460::CJ9460Doc::LoadMessageText(1824));
      EXPECT_EQ(answers.boxes[0].caption, "販売出荷伝票");
      // The type also holds the button bits, so the mask leaves only the icon to compare.
      EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONQUESTION);
    } else {
      EXPECT_TRUE(answers.boxes.empty());
    }
    // Boxes add up over the cases and an unasked case leaves its answer unused, so both are
    // emptied before the next one.
    answers.boxes.clear();
    answers.answers.clear();
  }
}

// The decision rests on the program class in the slip's header. An empty class belongs to none of
// the screens and counts as foreign.
TEST_F(ShipmentDocument, OwnProgramSlipsAreThoseOfTheFiveScreens) {
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  const struct {
    const char16_t* programClass;
    bool own;
  } cases[] = {{u"J9460", true}, {u"J9461", true},  {u"J6360", true}, {u"J63Q0", true},
               {u"JX500", true}, {u"J5240", false}, {u"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(com::text::FromUtf16(c.programClass));
    doc->Slip().header.NSykhProgramClass.Assign(c.programClass);
    EXPECT_EQ(doc->IsOwnProgramSlip(), c.own);
  }
}

}  // namespace
