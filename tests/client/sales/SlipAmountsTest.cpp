// The amounts the sales slip screen computes while the clerk types: line taxes for each tax
// handling, tax lines per rate, totals, profit rate, limits, range checks and the discount
// back-calculation for each base.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "client/sales/SlipAmounts.h"
#include "tests/support/PriceTaxCases.h"

namespace {

using com::Currency;
using j6360::SalesSlip;
using j6360::SalesSlipLine;
using j6360::SlipAmounts;

// The amounts go in as text so that a decimal such as 0.9091 reaches Currency as written, without
// passing through a binary floating-point value first.
Currency C(const char* text) {
  return Currency::Text(text);
}

// One slip with the array that says which of its rows count. A test fills rows through Line(), may
// clear single entries of `used` again, and hands both to SlipAmounts, which writes its results
// back into the slip.
struct Slip {
  Slip() { used.fill(0); }
  // Fills row n with what the tax computation needs and marks it as used. The rate is a fraction,
  // so "0.1" is 10 %. The line starts as taxed (NDfTax 1), and a test that needs it otherwise
  // changes it through the returned reference.
  SalesSlipLine& Line(int n, const char* amount, const char* rate) {
    SalesSlipLine& line = slip->lines[n];
    line.NDfKingaku = C(amount);
    line.NDfTaxRate = C(rate);
    line.NDfTax = 1;
    used[n] = 1;
    return line;
  }
  // Held on the heap, so a reference from Line() stays valid when the Slip itself is moved. It
  // also makes Slip move-only: two of them cannot share one slip.
  std::unique_ptr<SalesSlip> slip = std::make_unique<SalesSlip>();
  // Parallel to slip->lines: entry n belongs to line n, and 0 keeps that line out of the sums and
  // tax lines whatever amounts it still holds.
  std::array<int32_t, SalesSlip::kLines> used{};
};

TEST(SlipAmounts, LineTaxForEachTaxHandlingAndRounding) {
  struct Case {
    const char* name;
    int16_t method, komi, taxed, rounding, innerRemainder;
    const char *amount, *rate, *outer, *inner, *remainder;
  };
  // The remainder is the exact tax less the rounded one, so it turns negative when rounding goes
  // up: 1001 at 10 % is 100.1, giving 100 and 0.1 downwards but 101 and -0.9 upwards. Inner tax is
  // taken out of the amount: 1000 x 0.1 / 1.1 = 90.9091, giving 90 and 0.9091. Rounding down goes
  // towards zero, so the return of -1001 gives -100, not -101. The amount 0.4 is paired with
  // rounding up because its tax of 0.04 would otherwise become 1.
  const Case cases[] = {
      {"outer, down", 1, 0, 1, 0, 0, "1001", "0.1", "100", "0", "0.1"},
      {"outer, up", 1, 0, 1, 1, 0, "1001", "0.1", "101", "0", "-0.9"},
      {"outer, half", 2, 0, 1, 2, 0, "1005", "0.1", "101", "0", "-0.5"},
      {"outer, unknown code rounds as the server", 1, 0, 1, 7, 0, "1001", "0.1", "100", "0", "0.1"},
      {"inner, remainder kept", 1, 1, 1, 0, 1, "1000", "0.1", "0", "90", "0.9091"},
      {"inner, remainder not kept", 1, 1, 1, 0, 0, "1000", "0.1", "0", "90", "0"},
      {"inner, method 3 keeps none", 3, 1, 1, 0, 1, "1000", "0.1", "0", "90", "0"},
      {"reduced rate", 1, 0, 1, 0, 0, "333", "0.08", "26", "0", "0.64"},
      {"no consumption tax", 0, 0, 1, 0, 0, "1001", "0.1", "0", "0", "0"},
      {"line not taxed", 1, 0, 0, 0, 0, "1001", "0.1", "0", "0", "0"},
      {"an amount that is 0 as a whole number", 1, 0, 1, 1, 0, "0.4", "0.1", "0", "0", "0"},
      {"a return", 1, 0, 1, 0, 0, "-1001", "0.1", "-100", "0", "-0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slip s;
    s.slip->header.NDfhTax = c.method;
    s.slip->header.NDfhNTmsmHasu = c.rounding;
    SalesSlipLine& line = s.Line(0, c.amount, c.rate);
    line.NDfKomi = c.komi;
    line.NDfTax = c.taxed;
    line.NDfSotozei = line.NDfUchizei = line.NDfHasu = C("5");  // stale values are replaced
    SlipAmounts amounts;
    // Set before the recalculation, which depends on it. The setting decides about the inner
    // remainder: the outer cases run with 0 here and still keep theirs.
    amounts.set_innerRemainder(c.innerRemainder);
    amounts.RecalcAllRows(*s.slip, s.used);
    EXPECT_EQ(line.NDfSotozei, C(c.outer));
    EXPECT_EQ(line.NDfUchizei, C(c.inner));
    EXPECT_EQ(line.NDfHasu, C(c.remainder));
  }
}

// Runs both steps in the order they depend on: RecalcAllRows puts the tax on each line, then
// CalcTaxLines gathers the lines by rate and writes the slip's tax total to NDfhKingaku2.
TEST(SlipAmounts, TaxLinesPerRateAndCodeWithAReducedRate) {
  struct Case {
    int16_t method;
    const char *tax10, *remainder10, *tax8, *remainder8, *total;
  };
  // 1000 + 2000 at 10 %, 333 at the reduced 8 %, rounded down.
  const Case cases[] = {{1, "300", "0", "26", "0.64", "326"},
                        {2, "300", "0", "26", "0.64", "326"},
                        {3, "300", "0", "26", "0.64", "326"},
                        {0, "0", "0", "0", "0", "0"}};
  // The two 10 % lines add up to 100 + 200 = 300, and 333 at 8 % is 26.64, so 26 with 0.64 left
  // over. The total of 326 sums the rounded taxes; the remainder stays on its tax line. With
  // method 0 the taxes are zero, but both rates still get their entry.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Slip s;
    s.slip->header.NDfhTax = c.method;
    s.Line(0, "1000", "0.1").NDfTaxCode = u"14";
    s.Line(1, "333", "0.08").NDfTaxCode = u"15";
    s.Line(2, "2000", "0.1").NDfTaxCode = u"14";
    s.Line(3, "500", "0").NDfTaxCode = u"00";    // no rate: no entry
    s.Line(4, "700", "0.1").NDfTaxCode = u"14";  // not used: not summed
    // Line() marked the row as used, so it is cleared afterwards. If it were summed, the 10 % tax
    // would be 370 instead of 300.
    s.used[4] = 0;
    SlipAmounts amounts;
    amounts.RecalcAllRows(*s.slip, s.used);
    amounts.CalcTaxLines(*s.slip, s.used, {});
    // Must stop the test on failure, since the entries are indexed next. They stand in the order
    // in which the rates first appear on the slip: 10 % from row 0, then 8 % from row 1.
    ASSERT_EQ(amounts.entries().size(), 2u);
    EXPECT_EQ(amounts.entries()[0].rate, C("0.1"));
    EXPECT_EQ(amounts.entries()[1].rate, C("0.08"));
    EXPECT_EQ(amounts.entries()[1].code, 2);
    const SalesSlipLine* taxLines = s.slip->taxLines;
    EXPECT_EQ(taxLines[0].NDfSotozei, C(c.tax10));
    EXPECT_EQ(taxLines[0].NDfHasu, C(c.remainder10));
    EXPECT_EQ(taxLines[1].NDfSotozei, C(c.tax8));
    EXPECT_EQ(taxLines[1].NDfHasu, C(c.remainder8));
    EXPECT_EQ(taxLines[1].NDfTaxRate, C("0.08"));
    EXPECT_EQ(s.slip->header.NDfhKingaku2, C(c.total));
  }
}

// Mixes two tax-including lines, one outer line and one unused line, so each total shows which
// lines it takes: 1100 holds 100 of tax, 1080 holds 80, and 1000 gets 100 added. The amounts sum
// to 1100 + 1080 + 1000 = 3180, without the unused 9999.
TEST(SlipAmounts, InnerTaxTotalAndSumsOverUsedLines) {
  Slip s;
  s.slip->header.NDfhTax = 1;
  s.Line(0, "1100", "0.1").NDfKomi = 1;
  s.Line(1, "1080", "0.08").NDfKomi = 1;
  s.Line(2, "1000", "0.1").NDfGenka = C("600");
  s.slip->lines[2].NDfArari = C("400");
  s.Line(3, "9999", "0.1");
  s.used[3] = 0;
  SlipAmounts amounts;
  amounts.RecalcAllRows(*s.slip, s.used);
  amounts.CalcTaxLines(*s.slip, s.used, {});
  amounts.CalcInnerTaxTotal(*s.slip, s.used, {});
  EXPECT_EQ(s.slip->header.NDfhKingaku3, C("180"));  // 100 + 80
  EXPECT_EQ(s.slip->header.NDfhKingaku2, C("100"));  // only the outer line
  EXPECT_EQ(SlipAmounts::SumRowAmounts(*s.slip, s.used), C("3180"));
  EXPECT_EQ(SlipAmounts::SumRowCosts(*s.slip, s.used), C("600"));
  EXPECT_EQ(SlipAmounts::SumRowProfits(*s.slip, s.used), C("400"));
  // The total still holds 180 from the call above. Without consumption tax it has to be written
  // back to zero, not merely left uncomputed.
  s.slip->header.NDfhTax = 0;
  amounts.CalcInnerTaxTotal(*s.slip, s.used, {});
  EXPECT_EQ(s.slip->header.NDfhKingaku3, Currency());
}

// The rate is profit / amount x 100: 2 / 3 gives 66.7, and a loss is rounded the same way with its
// sign. 9999 / 1000 meets the limit of 999.9 exactly, while 10000 / 1000 would be 1000 and is held
// at it. An amount of zero answers 0 instead of dividing.
TEST(SlipAmounts, ProfitRateIsRoundedToOneDecimalAndHeldWithin999Point9) {
  const struct {
    const char *profit, *amount, *rate;
  } cases[] = {{"250", "1000", "25"},      {"1", "3", "33.3"},
               {"2", "3", "66.7"},         {"-2", "3", "-66.7"},
               {"10000", "1000", "999.9"}, {"-10000", "1000", "-999.9"},
               {"9999", "1000", "999.9"},  {"0", "1000", "0"},
               {"100", "0", "0"},          {"900000000", "0.0001", "999.9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.profit) + "/" + c.amount);
    EXPECT_EQ(SlipAmounts::CalcProfitRate(C(c.profit), C(c.amount)), C(c.rate));
  }
}

TEST(SlipAmounts, LimitsFollowTheLinesDecimals) {
  const struct {
    int16_t priceDecimals, quantityDecimals;
    const char *price, *quantity;
  } cases[] = {{0, 0, "1000000000", "10000000"},
               {1, 1, "10000000", "1000000"},
               {2, 2, "1000000", "100000"},
               {3, 3, "7", "10000"},
               {0, 4, "1000000000", "7"}};
  for (const auto& c : cases) {
    SalesSlipLine line;
    line.NDfTketa = c.priceDecimals;
    line.NDfSketa = c.quantityDecimals;
    // Both limits start at 7, a value no limit has, so an expected 7 means that GetRowLimits left
    // the argument untouched. That happens for a price with 3 decimals and a quantity with 4.
    Currency price = C("7"), quantity = C("7");
    SlipAmounts::GetRowLimits(line, price, quantity);
    EXPECT_EQ(price, C(c.price)) << c.priceDecimals;
    EXPECT_EQ(quantity, C(c.quantity)) << c.quantityDecimals;
  }
}

// The bound is exclusive on both sides: 9999999999 passes, 10000000000 and its negative do not.
// The fraction is dropped before the comparison, so 9999999999.9999 still passes. The last
// product, 8.1 x 10^23, has to be refused as well.
TEST(SlipAmounts, RangesEndJustBelowTenBillion) {
  Currency product;
  EXPECT_TRUE(SlipAmounts::ProductInRange(C("9999999999.9999"), C("1"), 0, product));
  EXPECT_EQ(product, C("9999999999"));
  EXPECT_FALSE(SlipAmounts::ProductInRange(C("10000000000"), C("1"), 0, product));
  EXPECT_FALSE(SlipAmounts::ProductInRange(C("-10000000000"), C("1"), 0, product));
  EXPECT_FALSE(SlipAmounts::ProductInRange(C("900000000000"), C("900000000000"), 0, product));

  // Each step undoes the one before, so one cause at a time crosses the bound: the sum of the
  // amounts (9999999999 + 1), then the costs, then the amounts together with the tax total in the
  // header. The answer is 0 when all is in range and the message number 1805 otherwise.
  Slip s;
  s.Line(0, "9999999999", "0");
  EXPECT_EQ(SlipAmounts::CheckTotalsRange(*s.slip, s.used), 0);
  s.Line(1, "1", "0");
  EXPECT_EQ(SlipAmounts::CheckTotalsRange(*s.slip, s.used), 1805);
  s.slip->lines[1].NDfKingaku = Currency();
  s.slip->lines[1].NDfGenka = C("-10000000000");
  EXPECT_EQ(SlipAmounts::CheckTotalsRange(*s.slip, s.used), 1805);
  s.slip->lines[1].NDfGenka = Currency();
  s.slip->header.NDfhKingaku2 = C("1");
  EXPECT_EQ(SlipAmounts::CheckTotalsRange(*s.slip, s.used), 1805);
}

// A sale of 10,000 at cost 6,000 (10 %, outer tax) and the discount line of -1,000 below it.
Slip DiscountSlip() {
  // The figures are set by hand and have to agree with each other, since no recalculation runs on
  // this slip: 10000 - 1000 = 9000 for the amounts and 1000 - 100 = 900 for the tax.
  Slip s;
  s.slip->header.NDfhTax = 1;
  SalesSlipLine& sale = s.Line(0, "10000", "0.1");
  sale.NDfGenka = C("6000");
  sale.NDfArari = C("4000");
  sale.NDfSotozei = C("1000");
  SalesSlipLine& discount = s.Line(1, "-1000", "0.1");
  discount.NDfSotozei = C("-100");
  discount.NDfArari = C("-1000");
  s.slip->header.NDfhKingaku1 = C("9000");
  s.slip->header.NDfhKingaku2 = C("900");
  return s;
}

// The answer is the amount the discount line (row 1) must have to reach the target. Amount: 8000 -
// 10000 = -2000. Tax included: 9900 / 1.1 = 9000, so -1000. Gross profit: 3000 - 4000 = -1000.
// Profit rate: cost 6000 / (1 - 0.25) = 8000, so -2000, while 40 % needs 10000, which the sale
// already is.
TEST(SlipAmounts, DiscountBackCalculationForEachBase) {
  const struct {
    const char* name;
    int kind;
    const char *target, *discount;
  } cases[] = {
      {"amount total", 0, "8000", "-2000"},   {"tax-included total", 1, "9900", "-1000"},
      {"gross profit", 2, "3000", "-1000"},   {"profit rate 40 %", 3, "40", "0"},
      {"profit rate 25 %", 3, "25", "-2000"}, {"another kind answers the target", 5, "123", "123"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Slip s = DiscountSlip();
    SlipAmounts amounts;
    const auto result =
        amounts.CalcDiscountReverse(*s.slip, s.used, c.kind, C(c.target), 1, C("3000"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, C(c.discount));
  }
}

TEST(SlipAmounts, TheCorrectionAfterTheTaxIncludedTotalMovesByOneYen) {
  Slip s = DiscountSlip();
  SlipAmounts amounts;
  // Kind 9 corrects what kind 1 found, so this result is settled first. The calls below each start
  // from -1000 and not from the previous answer: -1001 is followed by -999.
  ASSERT_EQ(amounts.CalcDiscountReverse(*s.slip, s.used, 1, C("9900"), 1, {}), C("-1000"));
  // The slip total 9,900 against the targets: equal, below and above it.
  EXPECT_EQ(amounts.CalcDiscountReverse(*s.slip, s.used, 9, C("9900"), 1, {}), C("-1000"));
  EXPECT_EQ(amounts.CalcDiscountReverse(*s.slip, s.used, 9, C("9899"), 1, {}), C("-1001"));
  EXPECT_EQ(amounts.CalcDiscountReverse(*s.slip, s.used, 9, C("9901"), 1, {}), C("-999"));
}

TEST(SlipAmounts, TheProfitRateBaseTakesEachLinesOwnTaxOutOfItsCost) {
  // A tax-including line at the reduced 8 % (cost 1,080 holds 80 of tax) and a discount line at
  // 10 %: at 50 % the sale must be 2,000 without tax, which the slip already is.
  Slip s;
  s.slip->header.NDfhTax = 1;
  SalesSlipLine& sale = s.Line(0, "2160", "0.08");
  sale.NDfKomi = 1;
  sale.NDfGenka = C("1080");
  sale.NDfUchizei = C("160");
  s.Line(1, "0", "0.1");
  s.slip->header.NDfhKingaku1 = C("2160");
  s.slip->header.NDfhKingaku3 = C("160");
  SlipAmounts amounts;
  // The cost without tax is 1080 / 1.08 = 1000, and 1000 / (1 - 0.5) = 2000, the same as 2160 -
  // 160, so no discount is needed. With the discount line's 10 % the cost would come to about 982
  // and the answer would not be zero.
  EXPECT_EQ(amounts.CalcDiscountReverse(*s.slip, s.used, 3, C("50"), 1, {}), Currency());
}

// The divisor is 1 minus the rate: zero at 100 % and negative at 120 %, where no sale amount can
// reach the target. The refusal is an empty optional, distinct from a discount of 0. The last call
// gets the same answer for 200 in the place of the discount line's row.
TEST(SlipAmounts, AProfitRateOf100PercentOrMoreIsRefusedBeforeItDivides) {
  Slip s = DiscountSlip();
  SlipAmounts amounts;
  EXPECT_FALSE(amounts.CalcDiscountReverse(*s.slip, s.used, 3, C("100"), 1, {}).has_value());
  EXPECT_FALSE(amounts.CalcDiscountReverse(*s.slip, s.used, 3, C("120"), 1, {}).has_value());
  EXPECT_FALSE(amounts.CalcDiscountReverse(*s.slip, s.used, 0, C("1"), 200, {}).has_value());
}

// The tax is what gets rounded, not the price: 1000 holds 90.909, so rounding the tax down leaves
// 910 and rounding it up leaves 909. The last argument is the number of decimals kept: 10.5 holds
// 0.9545, rounded to 0.95, which leaves 9.55. Without it the tax is rounded to a whole number.
TEST(SlipAmounts, InnerTaxIsRemovedAndOuterTaxAddedByTheCustomersRounding) {
  EXPECT_EQ(SlipAmounts::RemoveInnerTax(C("0.1"), C("1000"), 0), C("910"));
  EXPECT_EQ(SlipAmounts::RemoveInnerTax(C("0.1"), C("1000"), 1), C("909"));
  EXPECT_EQ(SlipAmounts::RemoveInnerTax(C("0.1"), C("1000"), 9), C("909"));
  EXPECT_EQ(SlipAmounts::RemoveInnerTax(C("0.1"), C("10.5"), 2, 2), C("9.55"));
  EXPECT_EQ(SlipAmounts::AddOuterTax(C("0.08"), C("333"), 0), C("359"));
  EXPECT_EQ(SlipAmounts::AddOuterTax(C("0.08"), C("333"), 1), C("360"));
  EXPECT_EQ(SlipAmounts::AddOuterTax(C("0.08"), C("333"), 2, 1), C("359.6"));
}

// The table the other slip screens and the server's price conversion run too.
TEST(SlipAmounts, APricesTaxIsRoundedAsTheServerConvertsIt) {
  for (const nuvo_test::PriceTaxCase& c : nuvo_test::kPriceTaxCases) {
    SCOPED_TRACE(std::to_string(c.fraction) + " " + std::to_string(c.digits) + " " + c.price);
    // Both directions start from the same price; the removal does not undo the addition.
    EXPECT_EQ(SlipAmounts::AddOuterTax(C(c.rate), C(c.price), c.fraction, c.digits), C(c.added));
    EXPECT_EQ(SlipAmounts::RemoveInnerTax(C(c.rate), C(c.price), c.fraction, c.digits),
              C(c.removed));
  }
}

}  // namespace
