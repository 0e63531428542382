// The rates of a statement: the rate groups a party's tax sums become (with the statement-level
// rounding of tax method 1), a rate's printed label, the rate slots and periods loaded from the
// tax-rate table, and the rate groups a statement row carries in numbered columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineTestSupport.h"
#include "StatementFixture.h"
#include "platform/database/SchemaCatalogue.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/making/RateSummary.h"
#include "server/statement/making/TaxRates.h"

namespace statement_test {
namespace {

struct GroupCase {
  const char* name;
  int16_t method;
  int16_t rule;
  int16_t recalc;
  nsst::TaxGroupSums sums;
  // tax fraction, included tax, its fraction, amount without tax
  std::vector<std::string> expected;
};

// The arguments fill the sums by position: the tax, its fraction, the included tax, its fraction
// and the amount without tax. Texts keep tenths exact, which a floating-point literal would not.
nsst::TaxGroupSums Sums(const char* k, const char* h, const char* u, const char* uh,
                        const char* z) {
  return {Money(k), Money(h), Money(u), Money(uh), Money(z)};
}

// The fraction expected is the rounded sum less the tax: 100.4 and 0.5 make 100.9, which rule 0
// cuts to 100, leaving -0.4, and rule 1 raises to 101, leaving 0.6. Recomputed included tax works
// alike, 90.2 and 0.3 becoming 91 with a fraction of 0.8, and that 0.8 is taken off the net
// amount, 900 becoming 899.2.
TEST(TaxRates, RateGroupsRoundTheStatementsTaxByTheFractionRule) {
  const GroupCase cases[] = {
      {"rule 0 rounds down",
       1,
       0,
       0,
       Sums("100.4", "0.5", "0", "0", "1000"),
       {"-0.4", "0", "0", "1000"}},
      {"rule 1 rounds up",
       1,
       1,
       0,
       Sums("100.4", "0.5", "0", "0", "1000"),
       {"0.6", "0", "0", "1000"}},
      {"rule 2 rounds half up",
       1,
       2,
       0,
       Sums("100.4", "0.1", "0", "0", "1000"),
       {"0.6", "0", "0", "1000"}},
      // A master value out of range rounds to the nearest unit, never leaves the tax unrounded.
      {"rule 7 rounds to the nearest",
       1,
       7,
       0,
       Sums("100.4", "0.05", "0", "0", "1000"),
       {"-0.4", "0", "0", "1000"}},
      {"a whole amount keeps its fraction",
       1,
       0,
       0,
       Sums("99.5", "0.5", "0", "0", "1000"),
       {"0.5", "0", "0", "1000"}},
      {"included tax kept without recomputing",
       1,
       1,
       0,
       Sums("0", "0", "90.2", "0.3", "900"),
       {"0", "90.2", "0", "900"}},
      {"included tax recomputed",
       1,
       1,
       1,
       Sums("100", "0", "90.2", "0.3", "900"),
       {"0", "91", "0.8", "899.2"}},
      {"negative amounts mirror positive ones",
       1,
       0,
       1,
       Sums("-100.4", "0", "-9.5", "0", "-1000"),
       {"0.4", "-9", "0.5", "-1000.5"}},
      {"tax method 2 leaves the fractions 0",
       2,
       1,
       1,
       Sums("100.4", "0.5", "9", "0.3", "1000"),
       {"0", "9", "0", "1000"}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new party for each case, since the call accumulates into the party's groups and earlier
    // sums would otherwise mix with these.
    nsst::PartyAccumulator party;
    party.taxMethod = c.method;
    party.fractionRule = c.rule;
    FixedCompany company;
    company.flag = c.recalc;
    nsst::AccumulateRateGroup(party, 3, Money("0.10"), "45", c.sums, company);
    const nsst::RateGroup& g = party.groups[3];
    EXPECT_EQ(g.rate, Money("0.10"));
    // The tax is stored as it was summed, not rounded. A reader gets the statement's tax by adding
    // taxFraction, as in 100.4 and -0.4 for 100.
    EXPECT_EQ(g.tax, c.sums.tax);
    EXPECT_EQ(g.codeKind, "4");  // room for one character
    EXPECT_EQ((std::vector<std::string>{g.taxFraction.ToText(), g.includedTax.ToText(),
                                        g.includedFraction.ToText(), g.net.ToText()}),
              c.expected);
  }
}

TEST(TaxRates, LabelsOfRates) {
  struct Case {
    const char* rate;
    const char* code;
    const char* label;
  };
  // The mark follows the second character of the code: 15 and 25 have it, while 14, 13, 00 and F0
  // get two blanks in its place. Blanks after the code do not matter. The percentage has one
  // decimal, so 0.0825 is 8.25 % and prints as 8.3, and a one-digit percentage gets a blank in
  // front. A rate of 0 has no label at all.
  const Case cases[] = {
      {"0", "15", ""},
      {"0.08", "15", " 8.0%※"},
      {"0.08", "25", " 8.0%※"},
      {"0.1", "14", "10.0%  "},
      {"0.08", "13", " 8.0%  "},
      {"0.045", "00", " 4.5%  "},
      {"0.0825", "14", " 8.3%  "},
      {"0.08", "15  ", " 8.0%※"},
      {"0.08", "F0", " 8.0%  "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nsst::FormatTaxRateLabel(Money(c.rate), c.code), c.label) << c.rate << c.code;
}

TEST(TaxRates, StatementRowRateGroupsBecomeSummaryRows) {
  // The statement row is built by hand: ten numbered columns for each of the seven rate values,
  // the two IDs, the balance and the other columns that the summary row takes over.
  std::vector<ado::FieldInfo> fields;
  for (const char* family : {"NSstTaxRate", "NSstRateZei", "NSstRateHasu", "NSstRateZeinuki",
                             "NSstRateUchiZei", "NSstRateUchiHasu"}) {
    for (int n = 1; n <= 10; ++n) {
      fields.push_back(database::SchemaCatalogue::Field(family + std::to_string(n),
                                                        database::ColumnType::Money()));
    }
  }
  for (int n = 1; n <= 10; ++n) {
    fields.push_back(database::SchemaCatalogue::Field("NSstTaxCodeKbnRight" + std::to_string(n),
                                                      database::ColumnType::NVarChar(40)));
  }
  for (const char* id : {"NSstNMstOcdID", "NSstNMstOcdOldID"})
    fields.push_back(database::SchemaCatalogue::Field(id, database::ColumnType::Int()));
  fields.push_back(database::SchemaCatalogue::Field("NSstZan", database::ColumnType::Money()));
  // These columns get one small-integer type whatever the summary's own type is. Apart from
  // NSstTax none of them receives a value in this test.
  for (const char* other :
       {"NSstKeisyo", "NSstMkbn", "NSstKancyo", "NSstSmb",   "NSstHasu",  "NSstTax",
        "NSstKai1",   "NSstKaik", "NSstKai2",   "NSstKaib",  "NSstKaih",  "NSstJisya",
        "NSstSei",    "NSstNyu",  "NSstNebiki", "NSstKuri",  "NSstUri",   "NSstZei",
        "NSstKomi",   "NSstDen",  "NSstUchi",   "NSstGonyu", "NSstMiuri", "NSstKamoku"}) {
    fields.push_back(database::SchemaCatalogue::Field(other, database::ColumnType::SmallInt()));
  }
  ado::RecordsetPtr row = ado::MakeRecordset(fields);
  row->AddNew();
  // The money columns start at 0 because a new row holds Null, and a Null rate makes Load throw,
  // as the end of this test shows. Just the second group is then given amounts.
  for (const ado::FieldInfo& f : fields) {
    if (f.type == ado::adCurrency)
      row->SetValue(f.name, Variant(Money("0")));
  }
  row->SetValue("NSstTaxRate2", Variant(Money("0.08")));
  row->SetValue("NSstRateZei2", Variant(Money("400")));
  row->SetValue("NSstRateHasu2", Variant(Money("0.8")));
  row->SetValue("NSstRateZeinuki2", Variant(Money("5000")));
  row->SetValue("NSstRateUchiZei2", Variant(Money("7")));
  row->SetValue("NSstRateUchiHasu2", Variant(Money("0.1")));
  row->SetValue("NSstTaxCodeKbnRight2", Variant("5  "));
  row->SetValue("NSstNMstOcdID", Variant(int32_t{101}));
  row->SetValue("NSstNMstOcdOldID", Variant(int32_t{1101}));
  row->SetValue("NSstZan", Variant(Money("4600")));
  row->SetValue("NSstTax", Variant(int16_t{4}));
  row->Update();

  nsst::RateSummary summary;
  summary.Load(*row);
  // The columns are numbered from 1 and the groups from 0, so the columns ending in 2 are found at
  // index 1. The blanks after the kind are gone.
  EXPECT_EQ(summary.groups()[1].codeKind, "5");
  EXPECT_EQ(summary.groups()[1].includedFraction, Money("0.1"));
  nuvrs::CWrapRs target(nsst::MakeStatementLayout(nsst::kSummaryLayout));
  // Takes the amounts from the loaded group at index 1 and the party's own columns from the row,
  // so the same row has to be handed over that was loaded before.
  summary.AppendNMstRow(1, *row, target);
  target.first();
  // The IDs change their names on the way: NSstNMstOcdID fills NSstNMstID, and NSstNMstOcdOldID
  // fills NSstNMstOldID.
  EXPECT_EQ(target.get_value("NSstNMstID"), Variant(int32_t{101}));
  EXPECT_EQ(target.get_value("NSstNMstOldID"), Variant(int32_t{1101}));
  EXPECT_EQ(target.get_value("NSstZan"), Variant(Money("4600")));
  EXPECT_EQ(target.get_value("NSstTax"), Variant(int16_t{4}));
  EXPECT_EQ(target.get_value("NSstTaxRate"), Variant(Money("0.08")));
  EXPECT_EQ(target.get_value("NSstRateHasu"), Variant(Money("0.8")));
  EXPECT_EQ(target.get_value("NSstRateUchiHasu"), Variant(Money("0.1")));
  EXPECT_EQ(target.get_value("NSstTaxCodeKbnRight"), Variant("5"));
  // Not a column of the statement row: left as a new row holds it.
  EXPECT_TRUE(target.get_value("NSstCode").IsNull());

  // A rate that is no amount fails the load.
  row->SetValue("NSstTaxRate3", Variant::Null());
  row->Update();
  // A Null rate is not read as 0, not even in a group that is otherwise empty.
  EXPECT_THROW(summary.Load(*row), com::ComError);
}

// The fixture is its own source of company settings, so the tests can pass *this where a
// StatementCall wants one.
class TaxRateTable : public StatementTest, public nsst::CompanySettingsSource {
 protected:
  int16_t IncludedTaxRecalcFlag() override { return 0; }

  void AddRate(int16_t kind, const char* rate, int32_t from, int32_t to, int16_t reduced = 0,
               const char* reducedRate = "0") {
    Insert("NTaxRate", {{"NTaxRateKbn", Variant(kind)},
                        {"NTaxRateRate", Variant(Money(rate))},
                        {"NTaxRateStartDate", Variant(from)},
                        {"NTaxRateEndDate", Variant(to)},
                        {"NTaxRateReducedTaxFlg", Variant(reduced)},
                        {"NTaxRateReducedTaxRate", Variant(Money(reducedRate))}});
  }
};

TEST_F(TaxRateTable, SlotsHoldEachRateOncePeriodsEveryRow) {
  AddRate(1, "0.05", 19970401, 20140401);
  AddRate(1, "0.08", 20140401, 20191001);
  // The same rate under another kind: it shares the slot of the 0.08 above but gets a period of
  // its own, which is why 0.08 stands once in the first list below and twice in the second.
  AddRate(2, "0.08", 20140401, 20191001);
  AddRate(1, "0.10", 20191001, kOpen, 1, "0.08");
  // A rate of 0 with a reduced rate: no slot of its own, a reduced one.
  AddRate(3, "0", 20191001, kOpen, 1, "0.03");
  std::string context = "ctx";
  framework::ErrorText errorText;
  const nsst::StatementCall call{context, errorText, *this};

  nsst::RateSlots slots;
  slots.Add(Money("9"), 0);  // cleared first
  nsst::LoadTaxRateList(call, slots);
  std::vector<std::string> seen;
  // Entries from count onwards are not part of the answer, so the loop stops there and not at the
  // end of the array.
  for (int16_t i = 0; i < slots.count; ++i) {
    seen.push_back(slots.slots[static_cast<size_t>(i)].rate.ToText() +
                   (slots.slots[static_cast<size_t>(i)].reduced == 1 ? "r" : ""));
  }
  // The order follows the rate of the table row, not the order of insertion: the row with rate 0
  // was added last and its reduced 0.03 comes first. A reduced rate stands right after its row's
  // own rate, and 0.08 and reduced 0.08 count as different.
  EXPECT_EQ(seen, (std::vector<std::string>{"0.03r", "0.05", "0.08", "0.1", "0.08r"}));

  nsst::RatePeriods periods;
  nsst::LoadDatedTaxRates(call, periods);
  seen.clear();
  for (int16_t i = 0; i < periods.count; ++i) {
    const nsst::RatePeriod& p = periods.periods[static_cast<size_t>(i)];
    seen.push_back(p.rate.ToText() + (p.reduced == 1 ? "r " : " ") + std::to_string(p.start) + "-" +
                   std::to_string(p.end));
  }
  // One row can give two periods with the same dates, as the one at 0.1 does with its reduced
  // 0.08, while the row at 0 gives the reduced one alone.
  EXPECT_EQ(seen, (std::vector<std::string>{"0.03r 20191001-99991231", "0.05 19970401-20140401",
                                            "0.08 20140401-20191001", "0.08 20140401-20191001",
                                            "0.1 20191001-99991231", "0.08r 20191001-99991231"}));
}

TEST_F(TaxRateTable, ATableOfMoreThanTenRatesFillsTenSlots) {
  // The rates run from raw 10 to raw 120, that is 0.001 to 0.012, so no two of them share a slot
  // and the limit is truly reached.
  for (int i = 1; i <= 12; ++i) {
    Insert("NTaxRate", {{"NTaxRateKbn", Variant(static_cast<int16_t>(i))},
                        {"NTaxRateRate", Variant(Currency::FromRaw(i * 10))},
                        {"NTaxRateStartDate", Variant(int32_t{20000101})},
                        {"NTaxRateEndDate", Variant(kOpen)},
                        {"NTaxRateReducedTaxFlg", Variant(int16_t{0})},
                        {"NTaxRateReducedTaxRate", Variant(Money("0"))}});
  }
  std::string context;
  framework::ErrorText errorText;
  nsst::RateSlots slots;
  nsst::LoadTaxRateList({context, errorText, *this}, slots);
  // The two highest rates are dropped without an error. The last slot holds raw 100, the tenth
  // rate in rising order.
  EXPECT_EQ(slots.count, 10);
  EXPECT_EQ(slots.slots[9].rate, Currency::FromRaw(100));
}

}  // namespace
}  // namespace statement_test
