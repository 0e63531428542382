// The order slip's arithmetic by the cases of its rules: a line's taxes by rounding code and tax
// method, the per-rate totals, profit rates and their caps, the discount worked back, the range
// checks with their messages, the limits of a line's decimals and the display texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/order/OrderSlip.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TaxTables.h"
#include "platform/com/Variant.h"
#include "tests/support/PriceTaxCases.h"

namespace {

using com::Currency;
using j5240::OrderSlipLine;
using j5240::SlipArithmetic;

// Amounts are parsed from decimal text instead of being written as floating literals, so an
// expected 0.92 or -0.6 is compared exactly.
Currency C(const char* text) {
  return Currency::Text(text);
}

// The arithmetic over a slip of its own, the messages it shows recorded.
class SlipArithmeticTest : public ::testing::Test {
 protected:
  // The body runs after the members below are built. NJuchTax 1 is the method that rounds tax once
  // per rate; a test of method 0 or 3 sets it itself.
  SlipArithmeticTest() {
    slip.SetIdentity({80, u"J5240", u"yamada"});
    slip.ResetSlipBlock(nullptr);
    header().NJuchTax = 1;
  }

  j5240::OrderSlipHeader& header() { return slip.working().header; }
  // Line n a taxable, tax-excluded goods line of `amount` at `rate`: a sale at 10 % (code "14",
  // kind 2) unless told, or of the old scheme (code "13", kind 1).
  OrderSlipLine& Line(int n, const char* amount, const char* rate = "0.1", int16_t kind = 2) {
    // Just the fields set here are renewed. NJucdKomi, NJucdMkbn, the costs and the computed taxes
    // keep what an earlier call or case left in the same line, so a looping test sets those its
    // rule reads again after calling this.
    OrderSlipLine& line = *slip.GetLineRecord(n);
    line.NJucdSuryo = Currency::Int(1);
    line.NJucdKingaku = C(amount);
    line.NJucdTaxRate = C(rate);
    line.NJucdTax = 1;
    line.NJucdTaxCodeKbn = kind;
    line.NJucdTaxCode.AssignUtf8(kind == 2 ? "14" : "13");
    slip.SetLineUsed(n);
    return line;
  }

  // The members above `arithmetic` must stay above it: they are built in declaration order and its
  // initializer takes them. It works on these very objects, which is why a test can change the
  // slip or the party between calls and read the results back from the slip and the tax table.
  j5240::OrderSlip slip;
  j5240::TaxTables tax;
  j5240::PartyTaxRules party;
  std::vector<nuvtools::TaxCodeRecord> codes;
  bool orderReceived = true;
  std::vector<int32_t> messages;
  // The mode and the tax codes are passed as functions, so they are looked up when the arithmetic
  // asks. Setting orderReceived in the middle of a test therefore takes effect at once, and the
  // span is made afresh from the vector as it then is.
  SlipArithmetic arithmetic{
      {slip, tax, party, [this] { return std::span<const nuvtools::TaxCodeRecord>(codes); },
       [this] { return orderReceived; }, [this](int32_t n) { messages.push_back(n); }}};
};

// Code 0 cuts toward zero, 1 goes away from zero and 2 to the nearest. The remainder is the exact
// tax less the rounded one: 1005 x 0.08 = 80.4 gives 80 and 0.4, or 81 and -0.6 under code 1;
// -1005 gives -81 and 0.6. A tax-included line has its tax taken out of the amount and keeps no
// remainder: 10799999999 x 0.08 / 1.08 = 799999999.93 is stored as 800000000 with remainder 0.
TEST_F(SlipArithmeticTest, ALinesTaxFollowsTheRoundingCodeAndTheTaxInclusion) {
  const struct {
    int16_t rounding;
    int16_t included;
    const char* amount;
    const char* excluded;
    const char* inTax;
    const char* remainder;
  } cases[] = {
      {0, 0, "1005", "80", "0", "0.4"},
      {1, 0, "1005", "81", "0", "-0.6"},
      {2, 0, "1005", "80", "0", "0.4"},
      {5, 0, "1005", "80", "0", "0.4"},  // an unknown code rounds as the server
      {0, 1, "1080", "0", "80", "0"},
      {1, 1, "1080", "0", "80", "0"},
      {2, 1, "1080", "0", "80", "0"},
      {2, 0, "1006.25", "81", "0", "-0.5"},
      {0, 0, "1006.25", "80", "0", "0.5"},
      {1, 0, "-1005", "-81", "0", "0.6"},
      {0, 0, "9999999999", "799999999", "0", "0.92"},
      {2, 1, "10799999999", "0", "800000000", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rounding) + "/" + std::to_string(c.included) + " " + c.amount);
    header().NJuchNTmsmHasu = c.rounding;
    OrderSlipLine& line = Line(0, c.amount, "0.08", 1);
    line.NJucdKomi = c.included;
    arithmetic.RecalcLineTax(line.NJucdKingaku, line.NJucdTaxRate, 0);
    EXPECT_EQ(line.NJucdSotozei, C(c.excluded));
    EXPECT_EQ(line.NJucdUchizei, C(c.inTax));
    EXPECT_EQ(line.NJucdHasu, C(c.remainder));
  }
}

// Whether there is an amount to tax is decided on the amount rounded half to even, but the tax is
// worked out from the unrounded one: 1.5 counts as an amount and is taxed 0.15, not 0.2.
TEST_F(SlipArithmeticTest, ALineKeepsNoTaxWithoutAmountTaxOrOrderReceivedMode) {
  const struct {
    const char* what;
    const char* amount;
    int16_t method;
    int16_t taxClass;
    bool orderReceived;
    const char* excluded;
  } cases[] = {
      {"0.4 rounds to no amount", "0.4", 1, 1, true, "0"},
      {"0.5 rounds to even, no amount", "0.5", 1, 1, true, "0"},
      {"1.5 is an amount", "1.5", 1, 1, true, "0.15"},
      {"no tax on the slip", "1000", 0, 1, true, "0"},
      {"a line not taxable", "1000", 1, 0, true, "0"},
      {"a purchase order", "1000", 1, 1, false, "0"},
      {"the largest amount", "9999999999", 1, 1, true, "999999999.9"},
  };
  header().NJuchNTmsmHasu = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    orderReceived = c.orderReceived;
    header().NJuchTax = c.method;
    OrderSlipLine& line = Line(0, c.amount);
    line.NJucdTax = c.taxClass;
    // All three results start at 7, so a path that returns early without clearing them fails: the
    // sum below would be 14 instead of 0.
    line.NJucdSotozei = line.NJucdHasu = line.NJucdUchizei = Currency::Int(7);
    arithmetic.RecalcLineTax(line.NJucdKingaku, line.NJucdTaxRate, 0);
    // The tax itself: its rounded part and the remainder.
    EXPECT_EQ(line.NJucdSotozei + line.NJucdHasu, C(c.excluded));
    EXPECT_EQ(line.NJucdUchizei, Currency());
  }
}

// It is the tax that is rounded, not the resulting price. Taking 8 % out of 1005 gives a tax of
// 74.44, cut to 74, which leaves 931; cutting the price 930.56 itself would give 930. With two
// decimals 10.05 carries 0.804, rounded to 0.80, hence 10.85.
TEST_F(SlipArithmeticTest, TaxAddedAndTakenOutRoundsByTheCode) {
  const struct {
    int16_t rounding;
    int decimals;
    const char* value;
    const char* added;
    const char* removed;
  } cases[] = {{0, 0, "1005", "1085", "931"},
               {1, 0, "1005", "1086", "930"},
               {2, 0, "1005", "1085", "931"},
               {2, 2, "10.05", "10.85", "9.31"},
               {7, 0, "1005", "1085", "931"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rounding) + " " + c.value);
    header().NJuchNTmsmHasu = c.rounding;
    // Both methods change the value they are handed, so each direction starts from its own copy of
    // the price.
    Currency added = C(c.value), removed = C(c.value);
    arithmetic.AddTaxDigits(C("0.08"), added, c.decimals);
    arithmetic.RemoveIncludedTaxDigits(C("0.08"), removed, c.decimals);
    EXPECT_EQ(added, C(c.added));
    EXPECT_EQ(removed, C(c.removed));
  }
}

// The table the other slip screens and the server's price conversion run too.
TEST_F(SlipArithmeticTest, APricesTaxIsRoundedAsTheServerConvertsIt) {
  // Each row is run in both directions from the same price, its fraction serving as the slip's
  // rounding code and its digits as the decimals kept.
  for (const nuvo_test::PriceTaxCase& c : nuvo_test::kPriceTaxCases) {
    SCOPED_TRACE(std::to_string(c.fraction) + " " + std::to_string(c.digits) + " " + c.price);
    header().NJuchNTmsmHasu = c.fraction;
    Currency added = C(c.price), removed = C(c.price);
    arithmetic.AddTaxDigits(C(c.rate), added, c.digits);
    arithmetic.RemoveIncludedTaxDigits(C(c.rate), removed, c.digits);
    EXPECT_EQ(added, C(c.added));
    EXPECT_EQ(removed, C(c.removed));
  }
}

TEST_F(SlipArithmeticTest, PerRateTotalsAreRoundedOnceFromTheCurrencySum) {
  header().NJuchNTmsmHasu = 2;
  // The 10 % rate is entered first so that it is entry 1 and the 8 % rate becomes entry 2. Entries
  // count from 1 while taxLines counts from 0, so entry 1 belongs to taxLines[0].
  tax.FindOrAppend({0, 2, C("0.1")});
  // Three lines of 335 at 10 %: 100.5 in all, to the nearest 101 (never 100 from a float sum).
  Line(0, "335");
  Line(1, "335");
  Line(2, "335");
  // A tax-included line and an untaxed one stay out of the per-rate base.
  Line(3, "1100").NJucdKomi = 1;
  Line(4, "500").NJucdTax = 0;
  // A rate the table lacks is appended with the kind its tax code has.
  Line(5, "1000", "0.08", 1);
  // RecalcLineTax has not been run for these lines: with this tax method the totals come from the
  // line amounts, not from taxes stored in the lines.
  arithmetic.CalcTotals();
  ASSERT_EQ(tax.count(), 2);
  EXPECT_EQ(tax.entry(2).rate, C("0.08"));
  EXPECT_EQ(tax.entry(2).kind, 1);
  EXPECT_EQ(tax.entryTax(1), Currency::Int(101));
  EXPECT_EQ(slip.working().taxLines[0].NJucdSotozei, Currency::Int(101));
  EXPECT_EQ(slip.working().taxLines[0].NJucdHasu, C("-0.5"));
  EXPECT_EQ(tax.entryTax(2), Currency::Int(80));
  // 101 at 10 % and 80 at 8 %; the tax inside the 1100 line is not part of this total.
  EXPECT_EQ(header().NJuchKingaku2, Currency::Int(181));

  // Code 0 cuts the same 100.5 to 100. A second run replaces the earlier results instead of adding
  // to them.
  header().NJuchNTmsmHasu = 0;
  arithmetic.CalcTotals();
  EXPECT_EQ(tax.entryTax(1), Currency::Int(100));
  EXPECT_EQ(slip.working().taxLines[0].NJucdHasu, C("0.5"));
  EXPECT_EQ(tax.count(), 2);  // the table only grows
}

// With method 3 the sum of the lines' rounded taxes stands, 3 x 34 = 102, where rounding once per
// rate would give 101. The remainders add up in the same way, 3 x -0.5 = -1.5.
TEST_F(SlipArithmeticTest, PerLineTotalsSumTheStoredLineTaxes) {
  header().NJuchTax = 3;
  header().NJuchNTmsmHasu = 2;
  tax.FindOrAppend({0, 2, C("0.1")});
  for (int n = 0; n < 3; ++n) {
    OrderSlipLine& line = Line(n, "335");
    arithmetic.RecalcLineTax(line.NJucdKingaku, line.NJucdTaxRate, n);
  }
  // Each line rounds 33.5 to 34 by itself: the total is not rounded again.
  OrderSlipLine& included = Line(3, "1100");
  included.NJucdKomi = 1;
  // The inclusion flag has to be set before this call, which then stores 1100 x 0.1 / 1.1 = 100 as
  // included tax. That 100 reaches NJuchKingaku3 through CalcTaxTotals and stays out of
  // NJuchKingaku2.
  arithmetic.RecalcLineTax(included.NJucdKingaku, included.NJucdTaxRate, 3);
  arithmetic.CalcTotals();
  EXPECT_EQ(tax.entryTax(1), Currency::Int(102));
  EXPECT_EQ(slip.working().taxLines[0].NJucdHasu, C("-1.5"));
  EXPECT_EQ(header().NJuchKingaku2, Currency::Int(102));
  arithmetic.CalcTaxTotals();
  EXPECT_EQ(header().NJuchKingaku3, Currency::Int(100));

  // The lines were computed under method 3 and are not recalculated here; both totals and the
  // summary line must still drop to zero for a slip without tax.
  header().NJuchTax = 0;
  arithmetic.CalcTotals();
  arithmetic.CalcTaxTotals();
  EXPECT_EQ(header().NJuchKingaku2, Currency());
  EXPECT_EQ(header().NJuchKingaku3, Currency());
  EXPECT_EQ(slip.working().taxLines[0].NJucdSotozei, Currency());
}

// The rate is rounded to one decimal and then held within 999.9 either way: 99999 / 10000 is
// 999.99 %, which would round to 1000.0, while 99994 / 10000 reaches 999.9 by rounding alone.
// Sales of zero give 0 instead of a division, and a quotient too large for the currency type still
// ends at the cap.
TEST_F(SlipArithmeticTest, TheProfitRateHasOneDecimalAndItsCaps) {
  const struct {
    const char* profit;
    const char* sales;
    const char* rate;
  } cases[] = {{"1", "0.0001", "999.9"},    {"-1", "0.0001", "-999.9"},
               {"1", "-0.0001", "-999.9"},  {"0", "500", "0"},
               {"500", "0", "0"},           {"25", "100", "25"},
               {"1", "3", "33.3"},          {"2", "3", "66.7"},
               {"-2", "3", "-66.7"},        {"9999999999", "0.0001", "999.9"},
               {"99999", "10000", "999.9"}, {"99994", "10000", "999.9"},
               {"99", "10000", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.profit) + " / " + c.sales);
    EXPECT_EQ(SlipArithmetic::CalcProfitRate(C(c.profit), C(c.sales)), C(c.rate));
  }
}

// Sales count without their included tax, 1100 - 100 = 1000, and the cost likewise, 770 - 70 =
// 700, so both goods cases earn 300. Under purchase code F0 the cost is used as it stands, 1000 -
// 760 = 240. A note's cost is ignored and a discount line earns nothing.
TEST_F(SlipArithmeticTest, ALinesGrossProfitTakesThePurchaseTaxOutOfAnIncludedCost) {
  const struct {
    const char* what;
    int16_t kind;
    int16_t included;
    const char* code;
    const char* profit;
    const char* rate;
  } cases[] = {
      {"goods, tax excluded", 0, 0, "10", "300", "30"},
      {"goods, tax included", 0, 1, "10", "300", "30"},
      {"goods, included, code F0", 0, 1, "F0", "240", "24"},
      {"a note with a price", 3, 0, "10", "1000", "100"},
      {"a discount", 2, 0, "10", "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OrderSlipLine& line = Line(0, "1100");
    line.NJucdMkbn = c.kind;
    line.NJucdKomi = c.included;
    line.NJucdUchizei = C(c.included == 1 ? "100" : "0");
    line.NJucdKingaku = C(c.included == 1 ? "1100" : "1000");
    line.NJucdGenka = C(c.included == 1 ? "770" : "700");
    if (c.included == 1 && std::string(c.code) == "F0")
      line.NJucdGenka = C("760");
    line.NJucdTaxRateShi = C("0.1");
    line.NJucdTaxCode.AssignUtf8(c.code);
    // The call returns the rate and writes the profit into the line, so both are checked.
    EXPECT_EQ(arithmetic.CalcLineProfit(0), C(c.rate));
    EXPECT_EQ(line.NJucdArari, C(c.profit));
  }
}

TEST_F(SlipArithmeticTest, TheDiscountIsWorkedBackForEachKind) {
  header().NJuchNTmsmHasu = 0;
  OrderSlipLine& goods = Line(0, "1000");
  goods.NJucdGenka = Currency::Int(600);
  goods.NJucdSotozei = Currency::Int(100);
  goods.NJucdArari = Currency::Int(400);
  OrderSlipLine& discount = Line(1, "-100");
  discount.NJucdMkbn = 2;
  discount.NJucdSotozei = Currency::Int(-10);
  // The totals are entered by hand because CalcTotals is not run here. They must agree with the
  // two lines: 1000 - 100 = 900, and tax 100 - 10 = 90.
  header().NJuchKingaku1 = Currency::Int(900);
  header().NJuchKingaku2 = Currency::Int(90);
  header().NJuchKingaku3 = Currency();
  // The discount line (1) to bring the slip to the target.
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(800), 0, 1, {}), Currency::Int(-200));
  // 885 with tax: 885 - (990 - (-110)) = -215 with its tax; -215 x 0.1 / 1.1 = -19.55, toward
  // zero -19.
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(885), 1, 1, {}), Currency::Int(-196));
  // Kind 9 after kind 1: the slip reached 990, more than 885: one yen less.
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(885), 9, 1, {}), Currency::Int(-197));
  // Kind 9 steps from the -196 that kind 1 found, not from the previous kind 9 answer: a target
  // equal to the slip's 990 leaves -196, a higher one gives -195. The kind 1 call must therefore
  // come first.
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(990), 9, 1, {}), Currency::Int(-196));
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(1000), 9, 1, {}), Currency::Int(-195));
  // A tax-included line takes the remainder as it is.
  slip.GetLineRecord(1)->NJucdKomi = 1;
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(885), 1, 1, {}), Currency::Int(-215));
  slip.GetLineRecord(1)->NJucdKomi = 0;
  // Gross profit 300 when the other lines make 400.
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(300), 2, 1, Currency::Int(400)),
            Currency::Int(300 - 400));
  // Profit rate 25 %: the sales the costs need (600 / 75 x 100 = 800) less the other sales.
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(25), 3, 1, {}),
            Currency::Int(800 - (900 - 0 - (-100) - (-100))));
  // Kind 5 has no rule of its own here and hands the given value back.
  EXPECT_EQ(arithmetic.CalcDiscountBack(Currency::Int(123), 5, 1, {}), Currency::Int(123));
}

// The bound is 9999999999 in either direction. A received order has its line, cost and selling
// amounts checked, a purchase order just the line amount. A product the currency type cannot hold,
// such as 100000000 x 100000000, is refused by all three checks in both modes.
TEST_F(SlipArithmeticTest, RangeChecksRefuseWithTheirMessagesByMode) {
  const struct {
    const char* what;
    bool orderReceived;
    const char* quantity;
    const char* price;
    int line, cost, selling;
  } cases[] = {
      {"the largest amount", true, "1", "9999999999", 1, 1, 1},
      {"one more", true, "1", "10000000000", 0, 0, 0},
      {"a negative bound", true, "-1", "10000000000", 0, 0, 0},
      {"a purchase order bounds its amount only", false, "1", "10000000000", 0, 1, 1},
      {"beyond the currency", false, "100000000", "100000000", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    orderReceived = c.orderReceived;
    // The recorder gathers messages across calls, so it is emptied for each case; the expected
    // list below follows the order of the three calls.
    messages.clear();
    com::Variant product;
    EXPECT_EQ(arithmetic.CheckLineAmountRange(C(c.quantity), C(c.price), 0, product), c.line);
    // The product is compared just for an accepted amount; after a refusal the test relies on
    // nothing in it.
    if (c.line == 1) {
      EXPECT_EQ(product.ToCy(), C(c.quantity) * C(c.price));
    }
    EXPECT_EQ(arithmetic.CheckCostAmountRange(C(c.quantity), C(c.price), 0, product), c.cost);
    EXPECT_EQ(arithmetic.CheckSellingAmountRange(C(c.quantity), C(c.price), 0, product), c.selling);
    std::vector<int32_t> expected;
    if (c.line == 0)
      expected.push_back(1802);
    if (c.cost == 0)
      expected.push_back(1803);
    if (c.selling == 0)
      expected.push_back(1804);
    EXPECT_EQ(messages, expected);
  }
  // The product is rounded by the amount rounding code.
  com::Variant product;
  // 1.5 x 3.3 = 4.95 becomes 5 under code 1; cutting it would give 4.
  EXPECT_EQ(arithmetic.CheckLineAmountRange(C("1.5"), C("3.3"), 1, product), 1);
  EXPECT_EQ(product.ToCy(), Currency::Int(5));
}

// Amount and tax are bounded together: 9999999000 + 999 is exactly the limit and passes, one more
// is refused. Costs are bounded separately, and just for a received order.
TEST_F(SlipArithmeticTest, TotalsMustStayWithinTheBounds) {
  const struct {
    const char* what;
    bool orderReceived;
    const char* amount;
    const char* cost;
    const char* tax;
    int result;
  } cases[] = {
      {"within", true, "9999999000", "9999999999", "999", 1},
      {"with tax beyond", true, "9999999000", "0", "1000", 0},
      {"costs beyond", true, "100", "10000000000", "0", 0},
      {"costs unbounded on a purchase order", false, "100", "10000000000", "0", 1},
      {"amounts beyond on a purchase order", false, "-10000000000", "0", "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    orderReceived = c.orderReceived;
    Line(0, c.amount).NJucdGenka = C(c.cost);
    header().NJuchKingaku2 = C(c.tax);
    int32_t message = 0;
    EXPECT_EQ(arithmetic.CheckTotalsRange(message), c.result);
    EXPECT_EQ(message, c.result == 1 ? 0 : 1805);
  }
}

// The more decimals a line has, the lower its limit. A -1 stands for decimals that have no limit,
// 3 for a price and 4 for a quantity; the variables also start at -1, so leaving them untouched
// passes as well.
TEST_F(SlipArithmeticTest, LimitsFollowTheLinesDecimals) {
  const struct {
    int16_t priceDecimals, quantityDecimals;
    double priceLimit, quantityLimit;
  } cases[] = {
      {0, 0, 1e9, 1e7}, {1, 1, 1e7, 1e6}, {2, 2, 1e6, 1e5}, {3, 3, -1, 1e4}, {-1, 4, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.priceDecimals) + "/" + std::to_string(c.quantityDecimals));
    slip.GetLineRecord(4)->NJucdTketa = c.priceDecimals;
    slip.GetLineRecord(4)->NJucdSketa = c.quantityDecimals;
    double price = -1, quantity = -1;
    arithmetic.GetLineValueLimits(4, price, quantity);
    EXPECT_EQ(price, c.priceLimit);
    EXPECT_EQ(quantity, c.quantityLimit);
  }
}

// The comparison follows the sign of what was processed: after -5, a quantity of -6 is enough and
// -4 is not. A received order counts the processed and the issued quantity together, 3 + 2 = 5, so
// 4 is refused; a purchase order counts the processed 3 alone, so 4 passes. With nothing processed
// even -9 is allowed.
TEST_F(SlipArithmeticTest, AQuantityMayNotFallBelowWhatWasProcessed) {
  const struct {
    bool orderReceived;
    const char* processed;
    const char* issued;
    const char* quantity;
    int result;
  } cases[] = {{true, "-5", "0", "-6", 1}, {true, "-5", "0", "-4", 0}, {true, "0", "0", "-9", 1},
               {true, "3", "2", "4", 0},   {true, "3", "2", "5", 1},   {false, "3", "2", "4", 1},
               {false, "3", "2", "2", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.processed) + "+" + c.issued + " " + c.quantity);
    orderReceived = c.orderReceived;
    slip.GetLineRecord(2)->NJucdRuikei = C(c.processed);
    slip.GetLineRecord(2)->NJucdHaraiRuikei = C(c.issued);
    EXPECT_EQ(arithmetic.CheckProcessedQuantity(C(c.quantity), 2), c.result);
  }
}

// For a received order NTmsmKan 1 means included, 2 excluded and 0 leaves it to the product,
// whatever NTmsmTax says. For a purchase order NTmsmTax 5 makes the line tax-excluded even where
// NTmsmKan is 1 and the product is included.
TEST_F(SlipArithmeticTest, ALinesTaxInclusionFollowsThePartyOrTheProduct) {
  const struct {
    bool orderReceived;
    int16_t kan, tax, product;
    int16_t included;
  } cases[] = {{true, 1, 0, 0, 1}, {true, 2, 0, 1, 0},  {true, 0, 0, 1, 1},
               {true, 0, 5, 1, 1}, {false, 1, 5, 1, 0}, {false, 1, 0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kan) + "/" + std::to_string(c.tax));
    orderReceived = c.orderReceived;
    party.NTmsmKan = c.kan;
    party.NTmsmTax = c.tax;
    slip.SetCurrentTaxInclusion(c.product);
    // The product's own setting has to be on the line before SetLineTaxIncluded runs, since that
    // is what the line falls back on when the party does not decide.
    slip.StoreLineTaxInclusion(6);
    arithmetic.SetLineTaxIncluded(6);
    EXPECT_EQ(slip.GetLineRecord(6)->NJucdKomi, c.included);
  }
}

TEST_F(SlipArithmeticTest, DisplayTextsShowTheAmountAndTheQuantitysDecimals) {
  EXPECT_EQ(SlipArithmetic::FormatAmountText(Currency()), "");
  EXPECT_EQ(SlipArithmetic::FormatAmountText(C("1234567")), "1,234,567");
  EXPECT_EQ(SlipArithmetic::FormatAmountText(C("-1234.5")), "-1,234.5");
  const struct {
    const char* a;
    const char* b;
    int16_t decimals;
    const char* text;
  } cases[] = {{"1", "0", 1, "1.0"},          {"1.5", "0", 1, "1.5"},    {"2", "0", 2, "2.00"},
               {"1.5", "0", 2, "1.50"},       {"1.25", "0", 2, "1.25"},  {"1", "0", 3, "1.000"},
               {"1.5", "0", 3, "1.500"},      {"1.25", "0", 3, "1.250"}, {"1", "0.5", 0, "1.5"},
               {"1000", "234", 2, "1,234.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "+" + c.b);
    EXPECT_EQ(SlipArithmetic::FormatQuantityText(C(c.a), C(c.b), c.decimals), c.text);
  }
}

}  // namespace
