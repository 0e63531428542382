// The lines of sales and purchase slip rows (AddSalesRowLine) as a table of cases: the line kind,
// its columns and texts for every paper layout and output form, and what each row adds to the
// statement's accumulators, a row whose rate is in no slot included.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LineTestSupport.h"
#include "platform/database/SchemaCatalogue.h"
#include "server/statement/making/SalesSlipLines.h"

namespace statement_test {
namespace {

// A slip row: one line of one slip with the slip's header columns.
struct Row {
  // The defaults are a goods line of 1000 at 10 % with tax added, so a case names just the fields
  // that differ. Designated initialisers must follow the declaration order, so a moved field
  // breaks the cases that set it along with its neighbours. In slip mode an eda of 1 writes no
  // line; those cases set it to 0.
  int16_t eda = 1;
  int16_t mkbn = 0;
  int16_t tax = 1;
  int16_t komi = 0;
  const char* code = "14";
  const char* rate = "0.10";
  const char* amount = "1000";
  // The tax contained in the amount: with komi 1, an amount of 1080 and uchizei 80 add 1080 to the
  // slot's inclusive sum and 80 to its included tax.
  const char* uchizei = "0";
  const char* sotozei = "0";
  // On an included tax line (mkbn 7, komi 1) this is the figure that reaches the slot's included
  // tax; that case leaves uchizei at 0 and expects the 70 given here.
  const char* baitan = "0";
  // The slip's own totals are independent of the line's amount. A slip line prints 3000, 300 and
  // 3300 from the header, while the accumulators still receive the 1000 of the row.
  const char* slipAmount = "3000";
  const char* slipTax = "300";
};

// Builds the joined row that AddSalesRowLine reads: the header columns of NDfh, then the line
// columns of NDf, in one recordset of one record.
ado::RecordsetPtr SourceRow(const Row& r) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  std::vector<ado::FieldInfo> fields = database::SchemaCatalogue::Fields(catalogue.Table("NDfh"));
  for (const ado::FieldInfo& f : database::SchemaCatalogue::Fields(catalogue.Table("NDf")))
    fields.push_back(f);
  // These two columns are added by hand, with their types spelt out, because the fields taken from
  // the two tables do not supply them for this row.
  fields.push_back(database::SchemaCatalogue::Field("MasterOldID", database::ColumnType::Int()));
  fields.push_back(
      database::SchemaCatalogue::Field("NDfNSmsmCode", database::ColumnType::NVarChar(13)));
  ado::RecordsetPtr row = ado::MakeRecordset(fields);
  row->AddNew();
  row->SetValue("MasterOldID", Variant(int32_t{1102}));
  row->SetValue("NDfhID", Variant(int32_t{7}));
  // The two dates differ on purpose: NDfhYmd1 has to arrive in NSstUribi and NDfhYmd2 in
  // NSstSeibi, and equal dates would hide a swap.
  row->SetValue("NDfhYmd1", Variant(int32_t{20240405}));
  row->SetValue("NDfhYmd2", Variant(int32_t{20240410}));
  row->SetValue("NDfhDenno", Variant(int32_t{345}));
  row->SetValue("NDfhTekmei", Variant("4月分"));
  row->SetValue("NDfhKingaku1", Variant(Money(r.slipAmount)));
  row->SetValue("NDfhKingaku2", Variant(Money(r.slipTax)));
  row->SetValue("NDfhInt1", Variant(int32_t{11}));
  row->SetValue("NDfEda", Variant(r.eda));
  row->SetValue("NDfID", Variant(int32_t{71}));
  row->SetValue("NDfMkbn", Variant(r.mkbn));
  row->SetValue("NDfTax", Variant(r.tax));
  row->SetValue("NDfKomi", Variant(r.komi));
  row->SetValue("NDfTaxCode", Variant(r.code));
  row->SetValue("NDfTaxRate", Variant(Money(r.rate)));
  row->SetValue("NDfNSmsmOldID", Variant(int32_t{3001}));
  // The trailing blanks are part of the test: the written line must carry "P-01" without them.
  row->SetValue("NDfNSmsmCode", Variant("P-01  "));
  row->SetValue("NDfMei", Variant("りんご"));
  row->SetValue("NDfSketa", Variant(int16_t{1}));
  row->SetValue("NDfTketa", Variant(int16_t{2}));
  row->SetValue("NDfTani", Variant("個"));
  row->SetValue("NDfSuryo", Variant(Money("2")));
  row->SetValue("NDfTanka", Variant(Money("500")));
  row->SetValue("NDfKingaku", Variant(Money(r.amount)));
  row->SetValue("NDfUchizei", Variant(Money(r.uchizei)));
  row->SetValue("NDfSotozei", Variant(Money(r.sotozei)));
  row->SetValue("NDfArari", Variant(Money("0")));
  row->SetValue("NDfBaitan", Variant(Money(r.baitan)));
  row->SetValue("NDfKikaku", Variant("L"));
  row->SetValue("NDfInt1", Variant(int32_t{21}));
  row->Update();
  // The caller gets the recordset standing on its record, since AddSalesRowLine takes the current
  // row and does not receive a position.
  row->MoveFirst();
  return row;
}

// The rates of 2024: 8 % (old), 10 % and the reduced 8 %.
void LoadRates(nsst::StatementRun& run) {
  // The order of these calls fixes the names in the expected texts: s0 is the old 8 %, s1 is 10 %
  // and s2 the reduced 8 %. Two slots share the rate 0.08, so the second argument is what tells
  // them apart.
  run.slots.Add(Money("0.08"), 0);
  run.slots.Add(Money("0.10"), 0);
  run.slots.Add(Money("0.08"), 1);
  // The periods give a rate by date. The slip dates of April 2024 fall in the two later ranges,
  // which is how an exempt code with rate 0 ends up in s1, the 10 % slot.
  run.periods.Add({20140401, 20191001, Money("0.08"), 0});
  run.periods.Add({20191001, 99991231, Money("0.10"), 0});
  run.periods.Add({20191001, 99991231, Money("0.08"), 1});
}

// The non-zero accumulators: "s<slot> ex|in|tax <amount>", "free", "unmatched …".
std::vector<std::string> Accumulated(const nsst::StatementRun& run) {
  // Texts come out in a fixed order: the slots by index, then unmatched, then the tax-free sum;
  // within a slot ex, in, tax. Since each non-zero sum appears, comparing the whole list also
  // catches an amount added to a wrong place.
  std::vector<std::string> texts;
  const auto add = [&](const std::string& name, const nsst::SlotAmounts& a) {
    if (a.exclusive != Currency())
      texts.push_back(name + " ex " + a.exclusive.ToText());
    if (a.inclusive != Currency())
      texts.push_back(name + " in " + a.inclusive.ToText());
    if (a.includedTax != Currency())
      texts.push_back(name + " tax " + a.includedTax.ToText());
  };
  for (size_t i = 0; i < run.amounts.slots.size(); ++i)
    add("s" + std::to_string(i), run.amounts.slots[i]);
  add("unmatched", run.amounts.unmatched);
  if (run.amounts.taxFree != Currency())
    texts.push_back("free " + run.amounts.taxFree.ToText());
  return texts;
}

struct Case {
  const char* name;
  // The second value is the paper form (SH_Yosi), which chooses between line mode and slip mode;
  // an empty initialiser leaves the harness with its defaults.
  Print print;
  // Decides whether a tax line is printed: the same mkbn 7 row gives a line for kind 2 and none
  // for kind 1. In slip mode kind 1 also prints the slip's tax as 0, although the header holds
  // 300.
  int16_t taxKind;
  Row row;
  // Each entry holds the line kind, the text, and then the quantity, price and amount columns as
  // text. An empty list means that the row must write no line, though it may still add to the
  // accumulators.
  std::vector<Written> lines;
  std::vector<std::string> accumulated;
  // An empty text and "<null>" are different results: untaxed goods write an empty label, while
  // quantity, tax and slip lines leave the column Null. Cases without a line omit it because it is
  // not compared there.
  std::string rateLabel = "";  // NSstTaxRate of the line, "<null>" when not written
};

TEST(SalesSlipLines, EachRowWritesItsLineAndAddsToItsSlot) {
  // A slot is matched by rate and reduced mark together. Code 13 at 0.08 goes to s0, code 15 at
  // 0.08 to s2, and code 15 at 0.10 finds no reduced slot at 10 % and goes to unmatched. In the
  // labels two blanks take the place of the ※ of a reduced code. For slips with three amounts,
  // 3000 and 300 give a total of 3300, but with a tax of 0 the total column is 0 as well, not
  // 3000.
  const Case cases[] = {
      // Line mode (SH_Yosi 0, 3, 6).
      {"goods, tax added",
       {},
       1,
       {},
       {{4, "りんご", "2", "500", "1000"}},
       {"s1 ex 1000"},
       "10.0%  "},
      {"goods, reduced tax included",
       {0, 3},
       2,
       {.komi = 1, .code = "15", .rate = "0.08", .amount = "1080", .uchizei = "80"},
       {{5, "りんご", "2", "500", "1080"}},
       {"s2 in 1080", "s2 tax 80"},
       " 8.0%※"},
      {"goods, old 8 %",
       {0, 6},
       1,
       {.code = "13", .rate = "0.08"},
       {{4, "りんご", "2", "500", "1000"}},
       {"s0 ex 1000"},
       " 8.0%  "},
      {"goods without tax",
       {},
       1,
       {.tax = 0, .code = "00", .rate = "0"},
       {{6, "りんご", "2", "500", "1000"}},
       {"free 1000"},
       ""},
      // An exempt code is kind 4 whatever NDfTax and NDfKomi, and takes the period's rate.
      {"exempt code",
       {},
       1,
       {.tax = 0, .komi = 1, .code = "F0", .rate = "0", .uchizei = "5"},
       {{4, "りんご", "2", "500", "1000"}},
       {"s1 in 1000", "s1 tax 5"},
       ""},
      {"other kind, tax included",
       {},
       1,
       {.mkbn = 2, .komi = 1, .uchizei = "90"},
       {{8, "りんご", "", "", "1000"}},
       {"s1 in 1000", "s1 tax 90"},
       "10.0%  "},
      {"other kind without tax",
       {},
       1,
       {.mkbn = 3, .tax = 0, .code = "00", .rate = "0"},
       {{9, "りんご", "", "", "1000"}},
       {"free 1000"},
       ""},
      {"quantity line",
       {},
       1,
       {.mkbn = 4},
       {{10, "りんご", "2", "", ""}},
       {"s1 ex 1000"},
       "<null>"},
      {"kind 5: no line, still added", {}, 1, {.mkbn = 5}, {}, {"s1 ex 1000"}},
      {"tax line, tax kind 2",
       {},
       2,
       {.mkbn = 7, .amount = "0", .sotozei = "100"},
       {{11, "  消費税等 10%", "", "", "100"}},
       {},
       "<null>"},
      {"reduced tax line",
       {},
       3,
       {.mkbn = 7, .code = "15", .rate = "0.08", .sotozei = "8"},
       {{11, "  消費税等  8%※", "", "", "8"}},
       {},
       "<null>"},
      {"tax line without rate",
       {},
       2,
       {.mkbn = 7, .code = "00", .rate = "0", .sotozei = "3"},
       {{11, "  消費税等", "", "", "3"}},
       {},
       "<null>"},
      {"tax line, tax kind 1: no line", {}, 1, {.mkbn = 7, .sotozei = "100"}, {}, {}},
      {"included tax line: no line, its tax added",
       {},
       2,
       {.mkbn = 7, .komi = 1, .sotozei = "0", .baitan = "70"},
       {},
       {"s1 tax 70"}},
      // A rate the tax-rate table does not have: summed apart, never lost.
      {"rate in no slot",
       {},
       1,
       {.code = "11", .rate = "0.03"},
       {{4, "りんご", "2", "500", "1000"}},
       {"unmatched ex 1000"},
       " 3.0%  "},
      {"reduced code at a rate with no reduced slot",
       {},
       1,
       {.code = "15", .rate = "0.10"},
       {{4, "りんご", "2", "500", "1000"}},
       {"unmatched ex 1000"},
       "10.0%※"},
      // Slip mode: the row with NDfEda 0 writes the slip, every row adds.
      {"slip, three amounts",
       {0, 1},
       2,
       {.eda = 0},
       {{3, "4月分", "3000", "300", "3300"}},
       {"s1 ex 1000"},
       "<null>"},
      {"slip without tax, three amounts",
       {0, 4},
       2,
       {.eda = 0, .slipTax = "0"},
       {{3, "4月分", "3000", "0", "0"}},
       {"s1 ex 1000"},
       "<null>"},
      {"slip, tax kind 1",
       {0, 7},
       1,
       {.eda = 0},
       {{3, "4月分", "3000", "0", "0"}},
       {"s1 ex 1000"},
       "<null>"},
      {"slip, one amount with tax",
       {1, 2},
       3,
       {.eda = 0},
       {{3, "4月分", "3300", "300", ""}},
       {"s1 ex 1000"},
       "<null>"},
      {"slip, one amount without tax",
       {5, 2},
       0,
       {.eda = 0},
       {{3, "4月分", "3000", "0", ""}},
       {"s1 ex 1000"},
       "<null>"},
      {"later row of a slip", {0, 1}, 2, {.eda = 2}, {}, {"s1 ex 1000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case starts the accumulators and the lines afresh; otherwise the sums
    // of earlier cases would show up in later ones.
    LineHarness harness(c.print);
    LoadRates(harness.run);
    // A start other than 0 shows that numbering continues from the run's counter: the first line
    // written after 40 must be number 41.
    harness.run.lineCounter = 40;
    nsst::LineContext context = harness.Context();
    const ado::RecordsetPtr row = SourceRow(c.row);
    // The fourth argument is 0 here; with 1 the statement prints its slip dates as zero, which a
    // test below covers.
    nsst::AddSalesRowLine(context, 2, c.taxKind, 0, *row);
    EXPECT_EQ(harness.Lines(), c.lines);
    EXPECT_EQ(Accumulated(harness.run), c.accumulated);
    harness.ExpectNumberedFrom(41);
    // Without a line there is no record to read the rate label from.
    if (c.lines.empty())
      continue;
    ado::Recordset& line = harness.detail();
    line.MoveFirst();
    const Variant label = line.GetValue("NSstTaxRate");
    EXPECT_EQ(label.IsNull() ? "<null>" : label.bstr(), c.rateLabel);
  }
}

TEST(SalesSlipLines, LinesCarryTheSlipAndLineColumns) {
  LineHarness harness;
  LoadRates(harness.run);
  nsst::LineContext context = harness.Context();
  // The default row under the default print is an ordinary goods line, so the values below can be
  // traced straight back to SourceRow.
  nsst::AddSalesRowLine(context, 2, 1, 0, *SourceRow({}));
  ado::Recordset& line = harness.detail();
  line.MoveFirst();
  const std::map<std::string, Variant> expected = {
      {"NSstNMstOldID", Variant(int32_t{1102})},
      {"NSstNDfhID", Variant(int32_t{7})},
      {"NSstSeibi", Variant(int32_t{20240410})},
      {"NSstUribi", Variant(int32_t{20240405})},
      {"NSstDenno", Variant(int32_t{345})},
      {"NSstNDfID", Variant(int32_t{71})},
      {"NSstNSmsmOldID", Variant(int32_t{3001})},
      {"NSstNSmsmCode", Variant("P-01")},
      {"NSstSketa", Variant(int16_t{1})},
      {"NSstTketa", Variant(int16_t{2})},
      {"NSstTani", Variant("個")},
      {"NSstKikaku", Variant("L")},
      {"NSstHInt1", Variant(int32_t{11})},
      {"NSstInt1", Variant(int32_t{21})},
      {"NSstTegata", Variant::Null()},
  };
  // The map is keyed by column, and the streamed name tells which column differs, as one loop
  // checks them all.
  for (const auto& [column, value] : expected)
    EXPECT_EQ(line.GetValue(column), value) << column;
}

TEST(SalesSlipLines, StatementsWithoutSlipDatesPrintZero) {
  // Both modes are covered, each with a row that writes a line there: form 0 takes any goods row,
  // form 1 needs the row with eda 0.
  for (const auto& [paper, eda] : {std::pair<int16_t, int16_t>{0, 1}, {1, 0}}) {
    LineHarness harness({0, paper});
    LoadRates(harness.run);
    nsst::LineContext context = harness.Context();
    nsst::AddSalesRowLine(context, 2, 1, 1, *SourceRow({.eda = eda}));
    ado::Recordset& line = harness.detail();
    line.MoveFirst();
    EXPECT_EQ(line.GetValue("NSstSeibi"), Variant(int32_t{0})) << paper;
    EXPECT_EQ(line.GetValue("NSstUribi"), Variant(int32_t{0})) << paper;
  }
}

// A slip without a memo prints an empty text; an amount that cannot be converted fails loudly.
TEST(SalesSlipLines, AValueThatCannotBeConvertedFailsLoudly) {
  {
    LineHarness harness({0, 1});
    LoadRates(harness.run);
    nsst::LineContext context = harness.Context();
    ado::RecordsetPtr row = SourceRow({.eda = 0});
    // Null replaces the memo that SourceRow stored; the text must become empty while the slip line
    // is still written.
    row->SetValue("NDfhTekmei", Variant::Null());
    row->Update();
    nsst::AddSalesRowLine(context, 2, 1, 0, *row);
    // Stops the test when the line is absent, since the next check indexes the first element.
    ASSERT_EQ(harness.Lines().size(), 1u);
    EXPECT_EQ(harness.Lines()[0].mei, "");
  }
  // This layout prints one amount including the tax, so the header's tax must be added to 3000.
  // With a Null tax the call has to throw instead of printing 3000 as if the tax were zero.
  LineHarness harness({1, 1});
  LoadRates(harness.run);
  nsst::LineContext context = harness.Context();
  ado::RecordsetPtr row = SourceRow({.eda = 0});
  row->SetValue("NDfhKingaku2", Variant::Null());
  row->Update();
  EXPECT_THROW(nsst::AddSalesRowLine(context, 2, 2, 0, *row), com::ComError);
}

TEST(SalesSlipLines, TaxLineTexts) {
  // The percentage is a whole number padded to two places. 0.045 is 4.5 % and gives 4, so the half
  // is not rounded up. Code 25 gets the ※ just as 15 does, but a rate of 0 drops percentage and
  // mark together, even for code 15.
  EXPECT_EQ(nsst::TaxLineText(Money("0.1"), "14"), "  消費税等 10%");
  EXPECT_EQ(nsst::TaxLineText(Money("0.08"), "25"), "  消費税等  8%※");
  EXPECT_EQ(nsst::TaxLineText(Money("0.045"), "11"), "  消費税等  4%");
  EXPECT_EQ(nsst::TaxLineText(Money("0"), "15"), "  消費税等");
}

}  // namespace
}  // namespace statement_test
