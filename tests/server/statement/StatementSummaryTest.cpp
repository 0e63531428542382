// The statement summary of a run (GetNSstMirror, GetNSstZeiritsu) for April 2024 on a real
// database: customers and suppliers with carried-over balances, members billed through their
// billing party, receipts of every kind, sales at 10 %, at the reduced 8 % and without tax, a
// tax-included slip, archived slips, slips outside the period, a replaced slip and a party of
// another closing day. Every row is checked as literal values and against a model that sums the
// slips as described here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FixtureMonth.h"
#include "StatementFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"

namespace statement_test {
namespace {

// Each test starts from the same inserted month and asks a making object of its own for the
// summary, so no run sees rows left by another.
class StatementSummary : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, not from this one.
    // Without this check the month would be inserted although the base set-up did not finish.
    if (HasFatalFailure())
      return;
    InsertFixtureMonth();
  }

  // Runs the summary for side `kind`, 2 for billing and 0 for payment. A failed call is reported
  // here but does not stop the test, since a fatal assertion cannot be used in a function that
  // returns a value. Callers that read the rows therefore check the pointer first.
  static ado::RecordsetPtr Mirror(nuvnsstmaking::INUVONSstMaking& making, int16_t kind,
                                  const Condition& condition) {
    // Held in a local because the call receives a bare pointer, and the record has to live until
    // the call returns.
    const ado::RecordsetPtr record = condition.Record();
    ado::RecordsetPtr rows;
    EXPECT_EQ(making.GetNSstMirror(kind, record.get(), &rows), com::S_OK) << LastError();
    return rows;
  }
};

// ---- The model ---------------------------------------------------------------------------------

bool IsTrade(int16_t kind) {
  // 50 is the trade kind of side 2 and 10 that of side 0; their counterparts 60 and 20 carry
  // receipts and payments. The model dates and sums the two groups differently.
  return kind == 50 || kind == 10;
}

// Rounds to whole units by a party's fraction rule: 0 down, 1 up, 2 half up.
Currency RoundByRule(Currency value, int16_t rule) {
  // The raw value counts ten-thousandths. 400.2 is 4,002,000, which gives 400 units and a rest of
  // 2,000: rule 1 makes it 401, rule 2 leaves 400. 240.5 has a rest of 5,000, just enough for rule
  // 2 to give 241. A negative rest meets neither condition, so negative values are cut towards
  // zero.
  const int64_t raw = value.raw();
  int64_t units = raw / 10000;
  const int64_t rest = raw % 10000;
  if ((rule == 1 && rest > 0) || (rule == 2 && rest >= 5000))
    ++units;
  return Currency::FromRaw(units * 10000);
}

// The discounts are also contained in receipts, and sales include the tax, so neither pair may be
// added up. The slip count is held as an amount because the summary column it is compared with is
// one.
struct SummaryExpected {
  Currency carryIn, receipts, discounts, sales, tax, slips;
};

// What the statement of billing party `billing` on `side` (2 or 0) must show, summed from the
// site's descriptions. The statement rounds exclusive tax by rate (the parties with such tax here
// are of tax method 1).
SummaryExpected Model(int16_t side, int32_t billing, int16_t rule) {
  constexpr int32_t start = 20240401, end = 20240430;
  // Becomes the latest balance date before the period on this side, looked up over all parties
  // rather than the billed one. It stays 0 if there is none, and then every earlier slip counts
  // towards the carry-in.
  int32_t carryDate = 0;
  for (const Balance& b : Balances()) {
    if (b.side == side && b.date < start && b.date > carryDate)
      carryDate = b.date;
  }
  // Members have no statement of their own, so balances and slips are credited to the billing
  // party named by the party's open version. Customers and suppliers are told apart by side, since
  // the ID alone is not used as a key. A party without an open version gives 0.
  const auto billedTo = [&](int32_t party) {
    for (const Party& p : Parties()) {
      if (p.customer == (side == 2) && p.oldId == party && p.to == kOpen)
        return p.billing;
    }
    return 0;
  };
  SummaryExpected e;
  for (const Balance& b : Balances()) {
    if (b.side == side && b.date == carryDate && billedTo(b.party) == billing)
      e.carryIn += Cy(b.zan1) + Cy(b.zan2);
  }
  std::map<std::string, std::pair<Currency, Currency>> taxByKind;  // tax lines: K, H
  for (const Slip& s : Slips()) {
    if (s.conditionClass != 1 || billedTo(s.party) != billing)
      continue;
    const bool ours = side == 2 ? (s.kind == 50 || s.kind == 60) : (s.kind == 10 || s.kind == 20);
    if (!ours)
      continue;
    // Trade slips belong to the period of their billing date, receipts and payments to that of the
    // slip date.
    const int32_t date = IsTrade(s.kind) ? s.billed : s.sold;
    const Currency total = Cy(s.amount) + Cy(s.tax);
    if (IsTrade(s.kind)) {
      // Slips with denku 7 take part in the carry-in but not in the period's sales, which accept 0
      // alone.
      const bool counted = s.denku == 0 || s.denku == 7;
      if (counted && carryDate < date && date < start)
        e.carryIn += total;
      // Such a slip was sold by the carry-over date but is billed after it, so its total is taken
      // out of the carried balance: 12,500 less 880 gives 11,620 for party 101. If it is billed
      // before the period, the step above has added it and the two cancel out. If it is billed
      // within the period, it comes back as sales below.
      if (counted && carryDate < date && s.sold <= carryDate)
        e.carryIn -= total;
      if (s.denku != 0 || date < start || date > end)
        continue;
      e.sales += total;
      e.slips += Currency::Int(1);
      for (const Line& l : s.lines) {
        // Tax lines of tax-excluded trade are gathered by the second character of the line's code,
        // so a code 15 goes under "5". The tax and its fraction stay apart because the rounding
        // needs both.
        if (l.mkbn == 7 && l.komi == 0) {
          auto& [k, h] = taxByKind[std::string(1, l.code[1])];
          k += Cy(l.sotozei);
          h += Cy(l.hasu);
        }
      }
    } else {
      if (carryDate < date && date < start)
        e.carryIn -= Cy(s.amount);
      if (date < start || date > end)
        continue;
      // The full slip amount counts as received. The discount lines are then noted a second time
      // rather than taken off, as with 300, 200 and 100 within the 6,600 of party 101.
      e.receipts += Cy(s.amount);
      for (const Line& l : s.lines) {
        if (l.ku == 5 || l.ku == 6 || l.ku == 7 || l.ku == 10 || l.ku == 11)
          e.discounts += Cy(l.amount);
      }
    }
  }
  // Rounding happens once per tax kind, on the sum over the slips, not slip by slip. For party
  // 101, 400 and 0.2 round up to 401, and 1,380 and 0.7 to 1,381, so the tax is 1,782. The sales
  // already hold the 400 and the 1,380 through the slip totals, so only the differences of 1 and 1
  // are added: 20,880 becomes 20,882.
  for (const auto& [kind, sums] : taxByKind) {
    const Currency fraction = RoundByRule(sums.first + sums.second, rule) - sums.first;
    e.tax += sums.first + fraction;
    e.sales += fraction;
  }
  return e;
}

// ---- Reading the answer ------------------------------------------------------------------------

// The columns that carry the statement's amounts, in order.
constexpr const char* kAmountColumns[] = {"NSstSei", "NSstNyu",  "NSstNebiki", "NSstKuri",
                                          "NSstUri", "NSstZei",  "NSstKomi",   "NSstZan",
                                          "NSstDen", "NSstUchi", "NSstGonyu",  "NSstMiuri"};

// The expected lists in the tests follow the order of kAmountColumns by position, so a column
// added there has to be added to each of them.
std::vector<std::string> Amounts(const ado::Recordset& row) {
  std::vector<std::string> amounts;
  for (const char* column : kAmountColumns)
    amounts.push_back(row.GetValue(column).ToCy().ToText());
  return amounts;
}

// A rate group as the summary set holds it: rate, tax, fraction, net, included, its fraction,
// kind.
std::vector<std::string> RateColumns(const ado::Recordset& row) {
  std::vector<std::string> rate;
  for (const char* column : {"NSstTaxRate", "NSstRateZei", "NSstRateHasu", "NSstRateZeinuki",
                             "NSstRateUchiZei", "NSstRateUchiHasu"})
    rate.push_back(row.GetValue(column).ToCy().ToText());
  // The kind is text, unlike the six amounts before it, and comes out as an empty string for a
  // party without a rate group.
  rate.push_back(row.GetValue("NSstTaxCodeKbnRight").ToText());
  return rate;
}

TEST_F(StatementSummary, BillingRunGivesOneExactRowPerBillingPartyInCodeOrder) {
  auto making = Making();
  const ado::RecordsetPtr rows = Mirror(*making, 2, Condition());
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->RecordCount(), 3);

  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("NSstCode"), Variant("C101"));
  EXPECT_EQ(rows->GetValue("NSstNMstOldID"), Variant(int32_t{101}));
  EXPECT_EQ(rows->GetValue("NSstNMstID"), Variant(int32_t{101}));
  // The version valid at the period's end.
  EXPECT_EQ(rows->GetValue("MatchPersonLastName"), Variant("東京商店"));
  EXPECT_EQ(rows->GetValue("ContactZipCode"), Variant("100-0001"));
  EXPECT_EQ(rows->GetValue("MatchPersonality"), Variant(int16_t{1}));
  // Fraction rule 1 is what turns 400.2 into 401 below. The amounts then hang together: 11,620
  // less 6,600 leaves 5,020, and 5,020 with sales of 20,882 gives the closing 25,902.
  EXPECT_EQ(rows->GetValue("NSstHasu"), Variant(int16_t{1}));
  // Carry-in 12,500 less the 880 sold before the carry-over; receipts 6,600 of which 600 are
  // discounts; sales 20,880 and the tax rounded up by rate: 400.2 to 401, 1,380.7 to 1,381.
  EXPECT_EQ(Amounts(*rows), (Texts{"11620", "6000", "600", "5020", "19100", "1782", "20882",
                                   "25902", "5", "0", "400", "770"}));
  EXPECT_EQ(rows->GetValue("NSstKamoku"), Variant(int16_t{0}));
  // The summary shows a party's first rate group, here rate 0 with a net of 300. The groups at 8 %
  // and 10 % appear in the copy that GetNSstZeiritsu gives.
  EXPECT_EQ(RateColumns(*rows), (Texts{"0", "0", "0", "300", "0", "0", "0"}));

  rows->MoveNext();
  EXPECT_EQ(rows->GetValue("NSstCode"), Variant("C201"));
  EXPECT_EQ(rows->GetValue("NSstTax"), Variant(int16_t{4}));
  // The 200 of included tax stand in NSstUchi and in the rate group, while NSstZei stays 0, so
  // sales with and without tax are both 2,200. The closing balance is 3,000 less 600 plus 2,200,
  // which is 4,600.
  EXPECT_EQ(Amounts(*rows), (Texts{"3000", "500", "100", "2400", "2200", "0", "2200", "4600", "1",
                                   "200", "0", "0"}));
  EXPECT_EQ(RateColumns(*rows), (Texts{"0.1", "0", "0", "1800", "200", "0", "4"}));

  rows->MoveNext();
  EXPECT_EQ(rows->GetValue("NSstCode"), Variant("C401"));
  // A party without movement in the period still gets a row, because its balance of 700 has to be
  // carried on.
  EXPECT_EQ(Amounts(*rows),
            (Texts{"700", "0", "0", "700", "0", "0", "0", "700", "0", "0", "0", "0"}));
  EXPECT_EQ(RateColumns(*rows), (Texts{"0", "0", "0", "0", "0", "0", ""}));
}

TEST_F(StatementSummary, RateRowsFollowTheirPartyInTheRatesCopy) {
  auto making = Making();
  // Has to come first: GetNSstZeiritsu takes no condition and answers from the rows this run left
  // in the object. The returned summary is not needed, and Mirror itself checks the result code.
  Mirror(*making, 2, Condition());
  ado::RecordsetPtr all;
  ASSERT_EQ(making->GetNSstZeiritsu(&all), com::S_OK) << LastError();
  ASSERT_TRUE(all);
  std::vector<Texts> seen;
  for (all->MoveFirst(); !all->IsEOF(); all->MoveNext()) {
    Texts row = {all->GetValue("NSstCode").ToText()};
    const Texts rate = RateColumns(*all);
    row.insert(row.end(), rate.begin(), rate.end());
    seen.push_back(row);
  }
  // Party 101 has three rows here against one in the summary, with the rates rising within the
  // party. Tax and fraction are separate columns, so 400 and 1 together make the 401 of the
  // statement.
  EXPECT_EQ(seen, (std::vector<Texts>{
                      {"C101", "0", "0", "0", "300", "0", "0", "0"},
                      {"C101", "0.08", "400", "1", "5000", "0", "0", "5"},
                      {"C101", "0.1", "1380", "1", "13800", "0", "0", "4"},
                      {"C201", "0.1", "0", "0", "1800", "200", "0", "4"},
                      {"C401", "0", "0", "0", "0", "0", "0", ""},
                  }));
  // The copy cannot change the object's rows.
  all->MoveFirst();
  EXPECT_THROW(all->SetValue("NSstCode", Variant("X")), com::ComError);
}

TEST_F(StatementSummary, PaymentRunSumsPurchasesAndPayments) {
  auto making = Making();
  const ado::RecordsetPtr rows = Mirror(*making, 0, Condition());
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->RecordCount(), 1);
  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("NSstCode"), Variant("S501"));
  // 8 % old rate: 240.5 rounded half up to 241; account kind 1 sums more than kind 0.
  EXPECT_EQ(Amounts(*rows), (Texts{"9000", "2000", "50", "6950", "4000", "341", "4341", "11291",
                                   "2", "0", "0", "0"}));
  EXPECT_EQ(rows->GetValue("NSstKamoku"), Variant(int16_t{1}));
  EXPECT_EQ(rows->GetValue("NSstMkbn"), Variant(int16_t{0}));
  // The supplier master keeps no match personality.
  EXPECT_TRUE(rows->GetValue("MatchPersonality").IsNull());
  EXPECT_EQ(rows->GetValue("MatchPersonLastName"), Variant("北海道食品"));
  // This first group accounts for 241 of the 341 in tax and 3,000 of the 4,000 net; the remaining
  // 100 and 1,000 lie outside it.
  EXPECT_EQ(RateColumns(*rows), (Texts{"0.08", "240", "1", "3000", "0", "0", "3"}));
}

TEST_F(StatementSummary, EveryRowAgreesWithTheModel) {
  struct Case {
    int16_t side;
    int32_t party;
    int16_t rule;
  };
  // The rule is handed to the model and not read from the party, so it has to match the fraction
  // rule that the fixture gives the same party.
  for (const Case c : {Case{2, 101, 1}, Case{2, 201, 1}, Case{2, 401, 2}, Case{0, 501, 2}}) {
    SCOPED_TRACE(c.party);
    Condition condition;
    condition.billingParty = c.party;
    auto making = Making();
    const ado::RecordsetPtr rows = Mirror(*making, c.side, condition);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->MoveFirst();
    const SummaryExpected e = Model(c.side, c.party, c.rule);
    EXPECT_EQ(rows->GetValue("NSstSei").cy(), e.carryIn);
    // With the default form NSstNyu leaves the discounts out, so both columns are added before
    // comparing with the model's receipts, as in 6,000 and 600 for party 101.
    EXPECT_EQ(rows->GetValue("NSstNyu").cy() + rows->GetValue("NSstNebiki").cy(), e.receipts);
    EXPECT_EQ(rows->GetValue("NSstNebiki").cy(), e.discounts);
    EXPECT_EQ(rows->GetValue("NSstKomi").cy(), e.sales);
    EXPECT_EQ(rows->GetValue("NSstZei").cy(), e.tax);
    EXPECT_EQ(rows->GetValue("NSstUri").cy(), e.sales - e.tax);
    EXPECT_EQ(rows->GetValue("NSstDen").cy(), e.slips);
    EXPECT_EQ(rows->GetValue("NSstZan").cy(), e.carryIn - e.receipts + e.sales);
  }
}

TEST_F(StatementSummary, ConditionsChooseTheParties) {
  struct Case {
    const char* name;
    Condition condition;
    Texts codes;
  };
  Condition range;
  range.codeFrom = "C150";
  range.codeTo = "C450";
  Condition openEnd;
  openEnd.codeFrom = " C2 ";  // trimmed
  Condition one;
  one.billingParty = 201;
  one.codeFrom = "C9";  // not read for a single party
  Condition day20;
  day20.closingDay = 20;
  Condition member;
  member.billingParty = 102;  // billed through 101: no statement of its own
  // C301 closes on the 20th and is therefore missing from the cases that keep the default closing
  // day, even where the code range would take it in.
  const Case cases[] = {
      {"every party", Condition(), {"C101", "C201", "C401"}},
      {"a code range", range, {"C201", "C401"}},
      {"an open upper end", openEnd, {"C201", "C401"}},
      {"one billing party", one, {"C201"}},
      {"the 20th", day20, {"C301"}},
      {"a member", member, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto making = Making();
    const ado::RecordsetPtr rows = Mirror(*making, 2, c.condition);
    ASSERT_TRUE(rows);
    Texts codes;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      codes.push_back(rows->GetValue("NSstCode").ToText());
    EXPECT_EQ(codes, c.codes);
  }
}

TEST_F(StatementSummary, FormsWithoutDiscountsReceiveTheWholeReceipts) {
  // With these two settings the receipts column holds the full 6,600 and the discount column still
  // shows 600, so adding the columns would count the discounts twice. The default form splits the
  // same receipts into 6,000 and 600.
  for (const auto& [out, keitai] : {std::pair<int16_t, int16_t>{0, 0}, {1, 3}}) {
    SCOPED_TRACE(out);
    Condition condition;
    condition.billingParty = 101;
    condition.out = out;
    condition.keitai = keitai;
    auto making = Making();
    const ado::RecordsetPtr rows = Mirror(*making, 2, condition);
    ASSERT_TRUE(rows);
    rows->MoveFirst();
    EXPECT_EQ(rows->GetValue("NSstNyu").cy(), Cy("6600"));
    EXPECT_EQ(rows->GetValue("NSstNebiki").cy(), Cy("600"));
  }
}

TEST_F(StatementSummary, ARunWithoutPartiesAnswersAnEmptySummary) {
  Condition nobody;
  nobody.codeFrom = "X";
  auto making = Making();
  const ado::RecordsetPtr rows = Mirror(*making, 2, nobody);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->RecordCount(), 0);
  // An empty summary still has its columns, so a caller can look fields up without first asking
  // for the number of rows.
  EXPECT_GE(rows->FieldIndex("NSstZan"), 0);
  ado::RecordsetPtr all;
  // Unlike the summary, the rates copy of an empty run is refused with a code of its own and the
  // output pointer stays null.
  EXPECT_EQ(making->GetNSstZeiritsu(&all), nuvnsstmaking::NSST_E_NO_DATA);
  EXPECT_FALSE(all);
}

// The statement query component's tax rows of one billing party: the current and the archived
// lines grouped apart, by slip kind, rate and account kind, the line kinds of receipts as Type.
TEST_F(StatementSummary, TaxRowsKeepCurrentAndArchivedLinesApart) {
  auto statements = Create<components::IStatementQuery>(components::kClsidStatementQueryComponent);
  ASSERT_TRUE(statements);
  // A hand-made record with half of the mapped condition's fields: these are enough for a query of
  // a single billing party, which needs no code range.
  ado::RecordsetPtr mapped = ado::MakeRecordset(
      {database::SchemaCatalogue::Field("sh_dkbn", database::ColumnType::SmallInt()),
       database::SchemaCatalogue::Field("sh_stddate", database::ColumnType::Int()),
       database::SchemaCatalogue::Field("sh_requestday", database::ColumnType::SmallInt()),
       database::SchemaCatalogue::Field("sh_startdate", database::ColumnType::Int()),
       database::SchemaCatalogue::Field("sh_enddate", database::ColumnType::Int()),
       database::SchemaCatalogue::Field("sh_ocdoldid", database::ColumnType::Int()),
       database::SchemaCatalogue::Field("sh_paper_type", database::ColumnType::SmallInt())});
  mapped->AddNew();
  mapped->SetValue("sh_dkbn", Variant(int16_t{2}));
  mapped->SetValue("sh_stddate", Variant(int32_t{20240430}));
  mapped->SetValue("sh_requestday", Variant(int16_t{31}));
  mapped->SetValue("sh_startdate", Variant(int32_t{20240401}));
  mapped->SetValue("sh_enddate", Variant(int32_t{20240430}));
  mapped->SetValue("sh_ocdoldid", Variant(int32_t{101}));
  mapped->SetValue("sh_paper_type", Variant(int16_t{0}));
  // The new row has to be stored before the record is passed on as the query's condition.
  mapped->Update();
  ado::RecordsetPtr rows;
  ASSERT_EQ(statements->OpenStatementRows("", 1, mapped.get(), 3, 3, 3, rows), com::S_OK)
      << LastError();
  Texts seen;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    std::string row;
    // A blank follows each value, the last one included, which is why the expected strings end in
    // a blank.
    for (const char* column : {"NDfhDkbn", "Type", "TaxCodeKbn", "NDfhKamoku", "NDfKingaku",
                               "NDfHasu", "NDfUchizei", "NDfUchizeiHasu", "NDfZeinuki"})
      row += rows->GetValue(column).ToText() + " ";
    seen.push_back(row);
  }
  // The two rows at 10 % are the current and the archived lines; together they give the tax of
  // 1,380 and the fraction of 0.7 that the summary rounds to 1,381. The rows of kind 60 add up to
  // the 6,600 received.
  EXPECT_EQ(seen, (Texts{"50 0 0 0 0 0 0 0 300 ", "50 0.08 5 0 400 0.2 0 0 5000 ",
                         "50 0.1 4 0 1280 0.7 0 0 12800 ", "50 0.1 4 0 100 0 0 0 1000 ",
                         "60 0 0 0 5000 0 0 0 0 ", "60 5 0 0 300 0 0 0 0 ", "60 7 0 0 200 0 0 0 0 ",
                         "60 8 0 0 1000 0 0 0 0 ", "60 10 0 0 100 0 0 0 0 "}));
  // The second argument chooses the kind of rows, and 2 is not among the accepted values. The next
  // call uses 0 and fails for the null condition instead.
  EXPECT_EQ(statements->OpenStatementRows("", 2, mapped.get(), 3, 3, 3, rows), com::E_INVALIDARG);
  EXPECT_EQ(statements->OpenStatementRows("", 0, nullptr, 3, 3, 3, rows), com::E_POINTER);
}

}  // namespace
}  // namespace statement_test
