// The per-tax-rate summary that ends a statement's totals on request (SH_Jyoken3 2, or a billing
// statement with SH_Out 15): the compact lines and the table, their exact texts, which rate groups
// give an entry, and the company's recalculation flag read once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineTestSupport.h"
#include "server/statement/making/RateSummaryLines.h"
#include "server/statement/making/TotalLines.h"

namespace statement_test {
namespace {

struct Group {
  const char* kind;
  const char* rate;
  const char* net;
  const char* tax;
  const char* fraction = "0";
  const char* included = "0";
};

// The party's rate groups in slot order; the amounts of the statement's lines.
void RateSummaryLoad(nsst::StatementRun& run, const std::vector<Group>& groups) {
  run.party.taxMethod = 1;
  size_t i = 0;
  for (const Group& g : groups) {
    run.slots.Add(Money(g.rate), std::string(g.kind) == "5" ? 1 : 0);
    nsst::RateGroup& group = run.party.groups[i];
    group.codeKind = g.kind;
    group.rate = Money(g.rate);
    group.net = Money(g.net);
    group.tax = Money(g.tax);
    group.taxFraction = Money(g.fraction);
    group.includedTax = Money(g.included);
    run.amounts.slots[i].exclusive = Money(g.net);
    ++i;
  }
}

const std::vector<Group> kTwoRates = {{"5", "0.08", "5000", "400", "0.8"},
                                      {"4", "0.10", "12345.9999", "1234", "0.5"}};

WrittenLines Summary(const Print& print, int16_t kind, const std::vector<Group>& groups,
                     int16_t recalcFlag = 0) {
  LineHarness harness(print);
  harness.company.flag = recalcFlag;
  RateSummaryLoad(harness.run, groups);
  nsst::LineContext context = harness.Context();
  nsst::WriteStatementTotals(context, kind);
  harness.ExpectNumberedFrom(1);
  return harness.Lines();
}

TEST(RateSummaryLines, TableFormListsTheKindsInTheirOrder) {
  // The 10 % entry before the reduced 8 % one, whatever their slots; amounts as whole yen.
  EXPECT_EQ(Summary({0, 0, 2}, 2, kTwoRates),
            (WrittenLines{{16, "【消 費  税 等】", "", "", "1635.3"},
                          {16, "【合　　　　計】", "", "", "18981.2999"},
                          {21, "", "", "", ""},
                          {21, "税率       課税対象額         消費税", "", "", ""},
                          {21, "10.0          \\12,345         \\1,234", "", "", ""},
                          {21, "8.0※          \\5,000           \\400", "", "", ""}}));
}

TEST(RateSummaryLines, CompactFormForAtMostTwoRates) {
  const WrittenLines compact = {
      {19, "<null>", "", "", ""},
      {21, "(10.0%  課税対象額        \\12,345  消費税等         \\1,234)", "", "", ""},
      {21, "(8.0%※ 課税対象額         \\5,000  消費税等           \\400)", "", "", ""}};
  EXPECT_EQ(Summary({1, 5, 2}, 2, kTwoRates), compact);
  // A third rate does not fit: the table.
  std::vector<Group> three = kTwoRates;
  three.push_back({"3", "0.08", "100", "8"});
  const WrittenLines table = Summary({1, 5, 2}, 2, three);
  ASSERT_EQ(table.size(), 8u);
  EXPECT_EQ(table[0].no, 19);
  EXPECT_EQ(table[1].mei, "【消 費  税 等】");
  EXPECT_EQ(table[7].mei, "8.0              \\100             \\8");
}

TEST(RateSummaryLines, TheSlipRowFormOfBillingStatementsAlwaysGetsTheTable) {
  const WrittenLines lines = Summary({15, 2, 0}, 2, kTwoRates);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].mei, "【消 費  税 等】");
  // Payment statements with SH_Out 15 take the ordinary totals.
  const WrittenLines payment = Summary({15, 2, 0}, 0, kTwoRates);
  ASSERT_FALSE(payment.empty());
  EXPECT_EQ(payment[0].mei, "【税別仕入　計】  8%※課税");
}

TEST(RateSummaryLines, WhichGroupsGiveAnEntry) {
  struct Case {
    const char* name;
    std::vector<Group> groups;
    int16_t flag;
    std::vector<std::string> entries;  // the lines after the heading
  };
  const Case cases[] = {
      {"an empty group ends its kind's scan",
       {{"4", "0.10", "0", "0"}, {"4", "0.10", "700", "70"}, {"5", "0.08", "100", "8"}},
       0,
       {"8.0※            \\100             \\8"}},
      {"a kind of no rate text", {{"9", "0.07", "100", "7"}, {"", "0.06", "100", "6"}}, 0, {}},
      {"included tax counts when recomputed",
       {{"4", "0.10", "0", "0", "0", "50"}},
       1,
       {"10.0               \\0            \\50"}},
      {"included tax alone is empty otherwise", {{"4", "0.10", "0", "0", "0", "50"}}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WrittenLines lines = Summary({0, 0, 2}, 2, c.groups, c.flag);
    std::vector<std::string> entries;
    bool afterHeading = false;
    for (const Written& w : lines) {
      if (afterHeading)
        entries.push_back(w.mei);
      afterHeading = afterHeading || w.mei.starts_with("税率");
    }
    EXPECT_EQ(entries, c.entries);
    if (c.entries.empty()) {
      // No entry: the grand total alone.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].mei, "【合　　　　計】");
    }
  }
}

TEST(RateSummaryLines, TheCompanyFlagIsAskedOncePerSummary) {
  LineHarness harness({0, 0, 2});
  RateSummaryLoad(harness.run, kTwoRates);
  nsst::LineContext context = harness.Context();
  nsst::WriteTaxRateSummary(context);
  EXPECT_EQ(harness.company.reads, 1);
}

}  // namespace
}  // namespace statement_test
