// The subtotal and total lines of a statement as tables of cases: for each paper layout, output
// form and tax kind the exact lines (kind, text, amounts) of WriteSubtotalLine and
// WriteStatementTotals, on billing and payment statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineTestSupport.h"
#include "server/statement/making/TotalLines.h"

namespace statement_test {
namespace {

// A party of tax method `taxKind` with the rates 10 % (slot 0) and reduced 8 % (slot 1): tax
// 1,000 + 0.3 and 400 + 0.8 by rate; the amounts the case gives.
struct TotalParty {
  // Picks the lines before and after the totals: 1 lists base and tax by rate, 0 leaves the grand
  // total alone, and 2 gives the grand total with the included tax beneath it, unless SH_Jyoken3
  // is 1.
  int16_t taxKind = 1;
  // The cases set these fields with designated initializers, which must follow the order of
  // declaration, so moving a field here stops the cases from compiling.
  const char* exclusive10 = "10000";
  const char* exclusive8 = "5000";
  const char* inclusive8 = "0";
  const char* included8 = "0";
  const char* taxFree = "0";
  // Held apart from included8: the "every treatment" case leaves this at 0 and still expects 80
  // under the 8 % line, so the by-rate line takes its tax from the slot's amounts.
  const char* includedTax = "0";  // NSstUchi
  const char* unmatched = "0";
  // Also decides whether a rate with a zero base is printed. With exclusive8 "0", a taxed party
  // still gets the 8 % lines, 0 and 400.8; an untaxed one gets none.
  bool taxed = true;
};

// Meant for a fresh run, once. The rate, its group and its amounts are tied only by position, so
// the order of the Add calls must match the indexes used for groups and amounts.
void TotalLoad(nsst::StatementRun& run, const TotalParty& p) {
  run.party.taxMethod = p.taxKind;
  run.party.includedTax = Money(p.includedTax);
  run.slots.Add(Money("0.10"), 0);
  run.slots.Add(Money("0.08"), 1);
  nsst::RateGroup& ten = run.party.groups[0];
  ten.rate = Money("0.10");
  ten.codeKind = "4";
  nsst::RateGroup& eight = run.party.groups[1];
  eight.rate = Money("0.08");
  // Code kind "5" is what puts the ※ after the percentage; the "4" of the other group prints none.
  eight.codeKind = "5";
  if (p.taxed) {
    ten.tax = Money("1000");
    // Tax is kept as whole yen plus a fraction, and the lines show the sum: 1000 + 0.3 gives
    // 1000.3, and 400 + 0.8 gives 400.8.
    ten.taxFraction = Money("0.3");
    eight.tax = Money("400");
    eight.taxFraction = Money("0.8");
  }
  run.amounts.slots[0].exclusive = Money(p.exclusive10);
  run.amounts.slots[1].exclusive = Money(p.exclusive8);
  run.amounts.slots[1].inclusive = Money(p.inclusive8);
  run.amounts.slots[1].includedTax = Money(p.included8);
  run.amounts.taxFree = Money(p.taxFree);
  run.amounts.unmatched.exclusive = Money(p.unmatched);
}

struct TotalCase {
  const char* name;
  // The first number is SH_Out and the third SH_Jyoken3. The second is the paper: with SH_Out 0,
  // papers 1 and 2 give three amounts a line, 0 and 3 only one. SH_Out 1 adds the separator lines
  // of kind 19.
  Print print;
  int16_t kind;
  TotalParty party;
  // Each line is its kind, its text and three amounts. A layout with one amount fills the last and
  // leaves the first two empty.
  WrittenLines lines;
};

// Each case gets its own harness, so no slot, amount or line number carries over from the case
// before.
WrittenLines Totals(const TotalCase& c) {
  LineHarness harness(c.print);
  TotalLoad(harness.run, c.party);
  nsst::LineContext context = harness.Context();
  nsst::WriteStatementTotals(context, c.kind);
  // The numbering is checked here for every case, since the expected tables hold no line numbers.
  harness.ExpectNumberedFrom(1);
  return harness.Lines();
}

// The default party adds up to 10000 + 1000.3 + 5000 + 400.8 = 16401.1. Statement kind 2 takes the
// 御買上 labels and kind 0 the 仕入 ones.
TEST(TotalLines, TaxExclusiveStatements) {
  const TotalCase cases[] = {
      {"one amount a line",
       {0, 0},
       2,
       {},
       {{16, "【税別御買上計】 10%課税", "", "", "10000"},
        {16, "  消費税等 10%", "", "", "1000.3"},
        {16, "【税別御買上計】  8%※課税", "", "", "5000"},
        {16, "  消費税等  8%※", "", "", "400.8"},
        {16, "【合　　　　計】", "", "", "16401.1"}}},
      {"separators with SH_Out 1, payment labels",
       {1, 1},
       0,
       {},
       {{19, "<null>", "", "", ""},
        {16, "【税別仕入　計】 10%課税", "", "", "10000"},
        {16, "  消費税等 10%", "", "", "1000.3"},
        {16, "【税別仕入　計】  8%※課税", "", "", "5000"},
        {16, "  消費税等  8%※", "", "", "400.8"},
        {19, "<null>", "", "", ""},
        {16, "【合　　　　計】", "", "", "16401.1"}}},
      {"three amounts",
       {0, 1},
       2,
       {},
       {{16, "【税別御買上計】 10%課税", "10000", "1000.3", "11000.3"},
        {16, "【税別御買上計】  8%※課税", "5000", "400.8", "5400.8"},
        {16, "【合　　　　計】", "15000", "1401.1", "16401.1"}}},
      // A rate without tax in the three-amount layout: 0 and 0, not the amount.
      {"three amounts, no tax",
       {0, 2},
       2,
       {.exclusive8 = "0", .taxed = false},
       {{16, "【税別御買上計】 10%課税", "10000", "0", "0"},
        {16, "【合　　　　計】", "10000", "0", "0"}}},
      // Tax kind 0: the grand total alone.
      {"tax kind 0", {0, 0}, 2, {.taxKind = 0}, {{16, "【合　　　　計】", "", "", "16401.1"}}},
      // A row of a rate in no slot still counts in the grand total.
      {"unmatched rate",
       {0, 0},
       2,
       {.exclusive8 = "0", .unmatched = "700", .taxed = false},
       {{16, "【税別御買上計】 10%課税", "", "", "10000"},
        {16, "  消費税等 10%", "", "", "0"},
        {16, "【合　　　　計】", "", "", "10700"}}},
  };
  for (const TotalCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Totals(c), c.lines);
  }
}

// Included tax is shown but not added again, being part of its amount already. In "every
// treatment" the total is 10000 + 1000.3 + 400.8 + 1080 + 300 = 12781.1, without the 80.
TEST(TotalLines, MixedAndTaxFreeStatements) {
  const TotalCase cases[] = {
      {"tax-free only",
       {1, 0},
       2,
       {.exclusive10 = "0", .exclusive8 = "0", .taxFree = "300", .taxed = false},
       {{19, "<null>", "", "", ""},
        {16, "【無税御買上計】", "", "", "300"},
        {19, "<null>", "", "", ""},
        {16, "【合　　　　計】", "", "", "300"}}},
      {"tax-free only, three amounts",
       {0, 1},
       0,
       {.exclusive10 = "0", .exclusive8 = "0", .taxFree = "300", .taxed = false},
       {{16, "【無税仕入　計】", "300", "0", "0"}, {16, "【合　　　　計】", "300", "0", "0"}}},
      {"every treatment",
       {0, 0},
       2,
       {.exclusive8 = "0", .inclusive8 = "1080", .included8 = "80", .taxFree = "300"},
       {{16, "【税別御買上計】 10%課税", "", "", "10000"},
        {16, "  消費税等 10%", "", "", "1000.3"},
        {16, "【税別御買上計】  8%※課税", "", "", "0"},
        {16, "  消費税等  8%※", "", "", "400.8"},
        {16, "【税込御買上計】  8%※課税", "", "", "1080"},
        {17, "（内消費税等）", "", "", "80"},
        {16, "【無税御買上計】", "", "", "300"},
        {16, "【合　　　　計】", "", "", "12781.1"}}},
      {"every treatment, three amounts",
       {0, 1},
       2,
       {.exclusive8 = "0",
        .inclusive8 = "1080",
        .included8 = "80",
        .taxFree = "300",
        .taxed = false},
       {{16, "【税別御買上計】 10%課税", "10000", "0", "0"},
        {18, "【税込御買上計】  8%※課税（内消費税等）", "1080", "80", ""},
        {16, "【無税御買上計】", "300", "0", "0"},
        {16, "【合　　　　計】", "11380", "0", "0"}}},
  };
  for (const TotalCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Totals(c), c.lines);
  }
}

TEST(TotalLines, TaxIncludedStatements) {
  // Tax kind 2, tax included in every line: no per-rate tax, the included tax 80 (NSstUchi).
  const TotalParty included{.taxKind = 2,
                            .exclusive10 = "0",
                            .exclusive8 = "0",
                            .inclusive8 = "1080",
                            .included8 = "80",
                            .includedTax = "80",
                            .taxed = false};
  const TotalCase cases[] = {
      {"one amount, SH_Out 1",
       {1, 1},
       2,
       included,
       {{19, "<null>", "", "", ""},
        {16, "【合　　　　計】", "", "", "1080"},
        {17, "（内消費税等）", "", "", "80"}}},
      {"line paper, SH_Out 0",
       {0, 3},
       2,
       included,
       {{16, "【合　　　　計】", "", "", "1080"}, {17, "（内消費税等）", "", "", "80"}}},
      {"three amounts",
       {0, 1},
       2,
       included,
       {{16, "【合　　　　計】", "1080", "0", "0"}, {18, "（内消費税等）", "", "80", ""}}},
      // With SH_Jyoken3 1 the treatments come from the amounts.
      {"by rate with SH_Jyoken3 1",
       {0, 0, 1},
       2,
       included,
       {{16, "【税込御買上計】  8%※課税", "", "", "1080"},
        {17, "（内消費税等）", "", "", "80"},
        {16, "【合　　　　計】", "", "", "1080"}}},
  };
  for (const TotalCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Totals(c), c.lines);
  }
}

// Three rates in use make two lines each, base and tax, and the grand total makes the seventh.
TEST(TotalLines, RateTextsTruncateThePerCentAndFallBackToTheSlotRate) {
  LineHarness harness;
  TotalLoad(harness.run, {.exclusive8 = "0", .taxed = false});
  // 4.5 % is printed as 4%, cut off and not rounded to 5.
  harness.run.party.groups[0].rate = Money("0.045");
  harness.run.party.groups[0].codeKind = "2";
  harness.run.party.groups[1].rate = Money("0");  // the slot's own rate, 0.08
  harness.run.amounts.slots[1].exclusive = Money("50");
  // Becomes the third slot, index 2, whatever its second argument. Neither its group nor the slot
  // has a rate other than 0.
  harness.run.slots.Add(Money("0"), 0);
  harness.run.amounts.slots[2].exclusive = Money("20");
  nsst::LineContext context = harness.Context();
  nsst::WriteStatementTotals(context, 2);
  const WrittenLines lines = harness.Lines();
  // Stops the test here on a wrong count, as the indexing below would otherwise read past the end.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].mei, "【税別御買上計】  4%課税");
  // Only the rate falls back to the slot; the ※ still comes from the group's code kind "5".
  EXPECT_EQ(lines[2].mei, "【税別御買上計】  8%※課税");
  // With no rate to be found, the percentage and the 課税 after it are both left out.
  EXPECT_EQ(lines[4].mei, "【税別御買上計】");
  EXPECT_EQ(lines[5].mei, "  消費税等");
}

TEST(TotalLines, SubtotalsByLayoutAndClearTheirState) {
  struct SubCase {
    const char* name;
    Print print;
    int16_t taxKind;
    WrittenLines lines;
  };
  // From 3000 and tax 300, the single amount is 3300 on line paper or with tax kind 3, but 3000
  // with tax kind 1 and SH_Out 2. In three amounts, tax kind 1 shows 0 for both tax and sum.
  const SubCase cases[] = {
      {"line paper", {0, 0}, 1, {{15, "【小　　　　計】", "", "", "3300"}}},
      {"three amounts, tax kind 2", {0, 1}, 2, {{15, "【小　　　　計】", "3000", "300", "3300"}}},
      {"three amounts, tax kind 1", {0, 1}, 1, {{15, "【小　　　　計】", "3000", "0", "0"}}},
      {"one amount, tax kind 3",
       {3, 1},
       3,
       {{20, "<null>", "", "", ""}, {15, "【小　　　　計】", "", "", "3300"}}},
      {"one amount, tax kind 1", {2, 1}, 1, {{15, "【小　　　　計】", "", "", "3000"}}},
  };
  for (const SubCase& c : cases) {
    SCOPED_TRACE(c.name);
    LineHarness harness(c.print);
    // Starts from values other than zero, so that the clearing checked below can be seen.
    harness.run.subtotal = {1, 2, Money("3000"), Money("300")};
    nsst::LineContext context = harness.Context();
    nsst::WriteSubtotalLine(context, 2, c.taxKind);
    EXPECT_EQ(harness.Lines(), c.lines);
    EXPECT_EQ(harness.run.subtotal.pending, 0);
    EXPECT_EQ(harness.run.subtotal.amount, Currency());
    EXPECT_EQ(harness.run.subtotal.tax, Currency());
    // Not cleared with the rest: it must be 1 after the subtotal, in every layout.
    EXPECT_EQ(harness.run.subtotal.headingsStarted, 1);
  }
}

TEST(TotalLines, AJyoken3ThatIsNoNumberFailsTheTotals) {
  LineHarness harness;
  TotalLoad(harness.run, {});
  // Text in place of the number; the party is otherwise the default one, which the first case
  // above totals without an error.
  harness.condition().set_value("SH_Jyoken3", Variant("abc"));
  harness.condition().update();
  nsst::LineContext context = harness.Context();
  EXPECT_THROW(nsst::WriteStatementTotals(context, 2), com::ComError);
}

}  // namespace
}  // namespace statement_test
