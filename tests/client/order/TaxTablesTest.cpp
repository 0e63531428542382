// The order screen's tax tables as the order server gives them on a real site: the periods and
// the tax codes of the rates, a reduced rate as a code of its own, a reload that keeps nothing of
// the table before, and a table larger than the screen holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/order/J5240Doc.h"
#include "client/order/TaxTables.h"
#include "platform/com/Currency.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "tests/client/order/OrderFormFixture.h"

namespace {

using com::Currency;
using com::Variant;

// One row of NTaxRate. Rates are text so that the row and the expected value both go through
// Currency::Text, never through a floating-point number. The end date is exclusive, and a null
// reducedRate is stored as flag 0 with a rate of "0".
struct TaxRow {
  int16_t kind;
  const char* rate;
  int32_t start;
  int32_t end;
  const char* reducedRate = nullptr;
};

class TaxTablesTest : public order_test::OrderFormFixture {
 protected:
  // Replaces the whole table, so a case knows each row in it. A document reads the rates when it
  // opens: call this before OpenDocument, or follow it with LoadTaxRates as the reload case does.
  static void SetTaxRows(const std::vector<TaxRow>& rows) {
    session().Execute("DELETE FROM NTaxRate");
    for (const TaxRow& r : rows)
      Insert("NTaxRate",
             {{"NTaxRateKbn", Variant(r.kind)},
              {"NTaxRateRate", Variant(Currency::Text(r.rate))},
              {"NTaxRateMei", Variant(std::string(r.rate))},
              {"NTaxRateStartDate", Variant(r.start)},
              {"NTaxRateEndDate", Variant(r.end)},
              {"NTaxRateReducedTaxFlg", Variant(static_cast<int16_t>(r.reducedRate ? 1 : 0))},
              {"NTaxRateReducedTaxRate",
               Variant(Currency::Text(r.reducedRate ? r.reducedRate : "0"))}});
  }
  // The rates of the example: 0, 3, 5, 8 and 10 % with a reduced 8 %.
  static std::vector<TaxRow> ExampleRows() {
    // Each end date is the next row's start, which leaves no gap and no overlap. Five rows also
    // give five tax codes, but not one for one: the zero rate gives none and the last row gives
    // two.
    return {{0, "0", 19000101, 19890401},
            {1, "0.03", 19890401, 19970401},
            {2, "0.05", 19970401, 20140401},
            {3, "0.08", 20140401, 20191001},
            {4, "0.1", 20191001, 99991231, "0.08"}};
  }
};

TEST_F(TaxTablesTest, TheRatesOfTheExampleLoadAsPeriodsAndTaxCodes) {
  SetTaxRows(ExampleRows());
  j5240::CJ5240Doc* doc = OpenDocument("J5240");
  ASSERT_NE(doc, nullptr);
  const j5240::TaxTables& tax = doc->tax();
  const char* periods[] = {"0", "0.03", "0.05", "0.08", "0.1"};
  for (int p = 0; p < 5; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(tax.periods()[p].NTaxRateRate, Currency::Text(periods[p]));
    EXPECT_EQ(tax.periods()[p].NTaxRateMei, com::text::ToUtf16(periods[p]));
  }
  // The zero rate holds place 0 here although it has no tax code, so the five rows fill places 0
  // to 4 and place 5 is empty.
  EXPECT_EQ(tax.periods()[5].NTaxRateStartDate, 0);
  // The two 8 % entries differ by kind and the reduced mark: the older standard rate is kind 1
  // with 0, the reduced rate beside 10 % is kind 2 with 1.
  const struct {
    const char* rate;
    int16_t kind;
    int32_t reduced;
  } entries[] = {{"0.03", 1, 0}, {"0.05", 1, 0}, {"0.08", 1, 0}, {"0.1", 2, 0}, {"0.08", 2, 1}};
  ASSERT_EQ(tax.count(), 5);
  // entry() counts from 1, while the summary lines and the expected array count from 0, hence k -
  // 1.
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(tax.entry(k).rate, Currency::Text(entries[k - 1].rate));
    EXPECT_EQ(tax.entry(k).kind, entries[k - 1].kind);
    EXPECT_EQ(tax.entry(k).reduced, entries[k - 1].reduced);
    EXPECT_EQ(doc->working().taxLines[k - 1].NJucdTaxRate, Currency::Text(entries[k - 1].rate));
    EXPECT_EQ(doc->working().taxLines[k - 1].NJucdTaxCodeKbn, entries[k - 1].kind);
  }
  EXPECT_EQ(doc->working().taxLines[5].NJucdTaxRate, Currency());
  // Filling the summary lines with rates must not count as input of the clerk's.
  EXPECT_EQ(doc->IsModified(), 0);

  // Dates: an end date is outside its period; before every period there is no rate.
  EXPECT_EQ(tax.GetTaxRateForDate(1, 20191001, 0), Currency::Text("0.1"));
  EXPECT_EQ(tax.GetTaxRateForDate(1, 20191001, 1), Currency::Text("0.08"));
  // The reduced rate is asked for on a day whose row has none: the row's ordinary 0.08 comes back,
  // not the stored 0.
  EXPECT_EQ(tax.GetTaxRateForDate(1, 20190930, 1), Currency::Text("0.08"));
  EXPECT_EQ(tax.GetTaxRateForDate(1, 20190930, 0), Currency::Text("0.08"));
  // With 0 as the first argument the rate is zero, even on a date that lies in the 10 % period.
  EXPECT_EQ(tax.GetTaxRateForDate(0, 20240101, 0), Currency());
  EXPECT_EQ(tax.GetTaxRateForDate(1, 18991231, 0), Currency());
  doc->tax().SelectTaxPeriod(20240101);
  // The selection is numbered one below the place in periods(): 2024 lies in place 4 and gives 3.
  EXPECT_EQ(doc->tax().selectedPeriod(), 3);
  doc->tax().SelectTaxPeriod(18991231);
  // A date before every period leaves the earlier selection standing.
  EXPECT_EQ(doc->tax().selectedPeriod(), 3);
  EXPECT_TRUE(tax.IsSameTaxPeriod(20191001, 20240101));
  EXPECT_FALSE(tax.IsSameTaxPeriod(20190930, 20191001));
  // Two dates that both lie in no period count as the same period.
  EXPECT_TRUE(tax.IsSameTaxPeriod(18000101, 18991231));
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(TaxTablesTest, OverlappingPeriodsAreOneRuleForTheSelectionAndTheComparison) {
  SetTaxRows({{0, "0", 19000101, 19890401},
              {1, "0.05", 20100101, 20200101},
              {2, "0.1", 20150101, 99991231}});
  j5240::CJ5240Doc* doc = OpenDocument("J5240");
  ASSERT_NE(doc, nullptr);
  // 2016 lies in both: the first period holding a date is its period for every question.
  doc->tax().SelectTaxPeriod(20160101);
  // Place 1 holds 2016 first, and the selection's numbering makes that 0.
  EXPECT_EQ(doc->tax().selectedPeriod(), 0);
  EXPECT_EQ(doc->tax().GetTaxRateForDate(1, 20160101, 0), Currency::Text("0.05"));
  EXPECT_TRUE(doc->tax().IsSameTaxPeriod(20160101, 20120101));
  // 2021 is past the 0.05 row's end, so the 0.1 row is the first to hold it, while 2016 still
  // belongs to the 0.05 row.
  EXPECT_FALSE(doc->tax().IsSameTaxPeriod(20160101, 20210101));
}

TEST_F(TaxTablesTest, AReloadAfterAChangeKeepsNothingOfTheTableBefore) {
  SetTaxRows(ExampleRows());
  j5240::CJ5240Doc* doc = OpenDocument("J5240");
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->tax().count(), 5);
  // A reduced rate early in the table: the place after it stays empty.
  SetTaxRows({{0, "0", 19000101, 19890401},
              {1, "0.1", 19890401, 20000101, "0.08"},
              {2, "0.12", 20000101, 99991231}});
  ASSERT_TRUE(doc->LoadTaxRates());
  const j5240::TaxTables& tax = doc->tax();
  EXPECT_EQ(tax.periods()[1].NTaxRateRate, Currency::Text("0.1"));
  // The reduced rate of place 1 uses up place 2, so the 0.12 row moves to place 3. Place 4, which
  // held 10 % after the first load, must be empty again.
  EXPECT_EQ(tax.periods()[2].NTaxRateStartDate, 0);
  EXPECT_EQ(tax.periods()[2].NTaxRateRate, Currency());
  EXPECT_EQ(tax.periods()[3].NTaxRateRate, Currency::Text("0.12"));
  EXPECT_EQ(tax.periods()[4].NTaxRateStartDate, 0);
  // The search has to pass over the empty place 2 to reach 0.12; a start date of 0 does not end
  // the table.
  EXPECT_EQ(tax.GetTaxRateForDate(1, 20160101, 0), Currency::Text("0.12"));
  EXPECT_EQ(tax.GetTaxRateForDate(1, 19970401, 1), Currency::Text("0.08"));
  // The codes have no such hole: 0.1, its reduced 0.08 and 0.12 are entries 1 to 3.
  ASSERT_EQ(tax.count(), 3);
  EXPECT_EQ(tax.entry(3).rate, Currency::Text("0.12"));
  EXPECT_EQ(tax.entry(3).kind, 2);
  // The summary records follow, in the working block and the saved copy alike.
  EXPECT_EQ(doc->working().taxLines[2].NJucdTaxRate, Currency::Text("0.12"));
  // The first load put 0.1 and 0.08 into these two lines; the shorter table must clear them.
  EXPECT_EQ(doc->working().taxLines[3].NJucdTaxRate, Currency());
  EXPECT_EQ(doc->working().taxLines[4].NJucdTaxCodeKbn, 0);
  EXPECT_EQ(doc->IsModified(), 0);
  EXPECT_TRUE(answers.boxes.empty());
}

// The limit belongs to the old kind: 0.08 is kind 1 and 0.081 already kind 2. The zero row gives
// no code, so the count is 2.
TEST_F(TaxTablesTest, ARateOfEightPercentIsTheOldKindAndAnythingAboveTheNew) {
  SetTaxRows({{0, "0", 19000101, 19890401},
              {1, "0.08", 19890401, 20000101},
              {2, "0.081", 20000101, 99991231}});
  j5240::CJ5240Doc* doc = OpenDocument("P5240");
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->tax().count(), 2);
  EXPECT_EQ(doc->tax().entry(1).kind, 1);
  EXPECT_EQ(doc->tax().entry(2).kind, 2);
}

TEST_F(TaxTablesTest, ATableLargerThanTheScreenHoldsStopsTheStartNamingTheLimit) {
  // Builds adjoining one-year periods: adding 10000 to a date moves its year by one, so row 3 runs
  // from 20030101 to 20040101. A reducedAt of -1 matches no row.
  const auto yearly = [](int count, int reducedAt) {
    std::vector<TaxRow> rows;
    for (int i = 0; i < count; ++i)
      rows.push_back({static_cast<int16_t>(i), "0.1", 20000101 + i * 10000, 20010101 + i * 10000,
                      i == reducedAt ? "0.08" : nullptr});
    return rows;
  };
  SetTaxRows(yearly(11, -1));
  EXPECT_EQ(mainFrame_->OpenScreen("J5240"), nullptr);
  ASSERT_GE(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, j5240::TaxTables::kTooManyRatesText);
  EXPECT_EQ(answers.boxes[0].caption, "受注伝票");
  EXPECT_TRUE(mainFrame_->screens().empty());
  // Ten places: ten rows fit, and nine with one reduced rate; ten with one do not.
  const struct {
    // With 9 rows and the reduced rate on the last, the extra place is the tenth and still fits;
    // with 10 rows it would be the eleventh.
    int rows;
    int reducedAt;
    bool opens;
  } cases[] = {{10, -1, true}, {9, 4, true}, {9, 8, true}, {10, 9, false}, {10, 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, reduced at " + std::to_string(c.reducedAt));
    SetTaxRows(yearly(c.rows, c.reducedAt));
    // A message left from the case before would make the next one look refused.
    answers.boxes.clear();
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen("J5240");
    EXPECT_EQ(frame != nullptr, c.opens);
    EXPECT_EQ(answers.boxes.empty(), c.opens);
  }
}

TEST_F(TaxTablesTest, AFrontThatFailsOrCannotBeMadeStopsTheStartWithItsError) {
  {
    // The override lasts only to the end of this block, so the second half of the test reaches the
    // real front again.
    com::ClassOverride failing(nuvnjucregist::kClsidNUVONJucRegistWrap,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_EQ(mainFrame_->OpenScreen("P5240"), nullptr);
  }
  ASSERT_GE(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, com::ComError::DescribeHResult(com::E_FAIL));
  EXPECT_EQ(answers.boxes[0].caption, "発注伝票");
  answers.boxes.clear();
  // The server's own failure: its description is shown.
  session().Execute("DROP TABLE NTaxRate");
  EXPECT_EQ(mainFrame_->OpenScreen("J5240"), nullptr);
  ASSERT_GE(answers.boxes.size(), 1u);
  // The text must differ from the bare E_FAIL description used above, which shows that the
  // server's own words came through.
  EXPECT_NE(answers.boxes[0].text, com::ComError::DescribeHResult(com::E_FAIL));
  EXPECT_FALSE(answers.boxes[0].text.empty());
  EXPECT_EQ(answers.boxes[0].caption, "受注伝票");
}

}  // namespace
