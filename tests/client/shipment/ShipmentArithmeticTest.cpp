// The shipment slip's arithmetic on the slip in memory: line tax by the customer's fraction
// setting, the tax per rate and the totals, profit rates and line gross profit, the discount
// back-calculation, the range checks and the delivery-note forms.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "client/shipment/DeliveryNoteForm.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/TaxRates.h"
#include "platform/tools/TaxCodeRecord.h"
#include "tests/support/PriceTaxCases.h"

namespace {

using com::Currency;
using j9460::ShipmentSlipLine;

// Amounts go in as decimal text, so inputs and expected figures such as 0.3704 are written exactly
// instead of passing through a binary floating-point literal.
Currency Cy(const char* text) {
  return Currency::Text(text);
}

// GoogleTest builds a new fixture for each test, so slips, rates and collected messages don't
// carry over between tests. Within a test they do: the tables below run their rows against the
// same slip, and a row has to set whatever it depends on.
class ShipmentArithmetic : public ::testing::Test {
 protected:
  // A used goods line: amount, rate, tax-included or not, taxed or not.
  ShipmentSlipLine& Goods(int i, const char* amount, const char* rate = "0.08", int16_t komi = 0,
                          int16_t tax = 1) {
    // Only the fields named here are written. Cost, line taxes, remainder and gross profit keep
    // what an earlier row or calculation left, so a test that reads those sets them itself or has
    // them recalculated.
    ShipmentSlipLine& l = slip.line(i);
    l.NSykdMkbn = 0;
    l.NSykdSuryo = Cy("1");
    l.NSykdNSmsmOldID = 1;
    l.NSykdKingaku = Cy(amount);
    l.NSykdTaxRate = Cy(rate);
    l.NSykdKomi = komi;
    l.NSykdTax = tax;
    // Kind 2 is for rates above 8 %, kind 1 for the rest: 0.1 gives 2, while 0.08 and 0.05 give 1.
    // The tax-per-rate test relies on this when the 5 % line brings its own rate.
    l.NSykdTaxCodeKbn = Cy(rate) > Cy("0.08") ? 2 : 1;
    slip.SetLineUsed(i);
    return l;
  }

  j9460::ShipmentSlip slip;
  j9460::TaxRates rates;
  // Stays empty in these tests, so the results here, the exempt code's included, come out without
  // a tax code record to look up.
  std::vector<nuvtools::TaxCodeRecord> codes;
  int16_t innerRemainder = 0;
  std::vector<int32_t> warnings;
  std::vector<std::string> texts;
  // Declared after the members it is built from, since members are initialised in declaration
  // order. The lambdas read the fixture when they are called, so a test may change innerRemainder
  // between calculations; message numbers and texts land in the two vectors instead of on a
  // screen.
  j9460::SlipArithmetic a{
      {slip, rates, [this] { return std::span<const nuvtools::TaxCodeRecord>(codes); },
       [this] { return innerRemainder; }, [this](int32_t n) { warnings.push_back(n); },
       [this](std::string_view t) { texts.emplace_back(t); }}};
};

// The table the other slip screens and the server's price conversion run too.
TEST_F(ShipmentArithmetic, APricesTaxIsRoundedAsTheServerConvertsIt) {
  for (const nuvo_test::PriceTaxCase& c : nuvo_test::kPriceTaxCases) {
    SCOPED_TRACE(std::to_string(c.fraction) + " " + std::to_string(c.digits) + " " + c.price);
    slip.header().NSykhNTmsmHasu = c.fraction;
    // Two copies of the price, because both calls below put their result into the argument they
    // are given.
    Currency added = Cy(c.price), removed = Cy(c.price);
    a.AddTax(Cy(c.rate), added, c.digits);
    a.RemoveIncludedTax(Cy(c.rate), removed, c.digits);
    EXPECT_EQ(added, Cy(c.added));
    EXPECT_EQ(removed, Cy(c.removed));
  }
}

TEST_F(ShipmentArithmetic, LineTaxRoundsByTheCustomersFractionSetting) {
  // The remainder is the exact tax less the rounded tax. 1,005 at 8 % is 80.4: rounded down it
  // leaves 80 and 0.4, rounded up 81 and -0.6. For included tax the exact figure is amount * 0.08
  // / 1.08, so 1,085 gives 80.3704 to four places, hence 80 and 0.3704.
  const struct {
    int16_t setting;
    const char* amount;
    int16_t komi;
    int16_t slipTax;
    int16_t remainderSetting;
    const char* outer;
    const char* inner;
    const char* remainder;
  } cases[] = {
      {0, "1005", 0, 1, 0, "80", "0", "0.4"},     // down
      {1, "1005", 0, 1, 0, "81", "0", "-0.6"},    // up
      {2, "1005", 0, 1, 0, "80", "0", "0.4"},     // to the nearest
      {0, "-1005", 0, 1, 0, "-80", "0", "-0.4"},  // a return mirrors the sale
      {1, "-1005", 0, 1, 0, "-81", "0", "0.6"},
      {2, "1030", 0, 1, 0, "82", "0", "0.4"},      // 82.4
      {2, "1031", 0, 1, 0, "82", "0", "0.48"},     // 82.48
      {2, "1031.25", 0, 1, 0, "83", "0", "-0.5"},  // 82.5: a half goes up, never lost
      {0, "1031.25", 0, 1, 0, "82", "0", "0.5"},
      {5, "1005", 0, 1, 0, "80", "0", "0.4"},     // an unknown setting rounds as the server
      {0, "0.4", 0, 1, 0, "0", "0", "0"},         // under half a unit: no tax
      {0, "1005", 0, 0, 0, "0", "0", "0"},        // a slip without tax
      {0, "1080", 1, 1, 0, "0", "80", "0"},       // tax included
      {0, "1085", 1, 1, 1, "0", "80", "0.3704"},  // its remainder kept by the company's rule
      {0, "1085", 1, 3, 1, "0", "80", "0"},       // but not when tax is summed from the lines
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.amount) + " setting " + std::to_string(c.setting));
    slip.header().NSykhNTmsmHasu = c.setting;
    slip.header().NSykhTax = c.slipTax;
    innerRemainder = c.remainderSetting;
    // The same line serves all rows and Goods leaves its tax fields alone, so RecalcLineTax has to
    // write all three, zeros too. The first tax-included row, for example, expects an outer tax of
    // 0 on the line.
    ShipmentSlipLine& l = Goods(0, c.amount, "0.08", c.komi);
    a.RecalcLineTax(l.NSykdKingaku, l.NSykdTaxRate, 0);
    EXPECT_EQ(l.NSykdSotozei, Cy(c.outer));
    EXPECT_EQ(l.NSykdUchizei, Cy(c.inner));
    EXPECT_EQ(l.NSykdHasu, Cy(c.remainder));
  }
}

TEST_F(ShipmentArithmetic, ProfitRatesAreHeldWithinNineHundredNinetyNinePointNine) {
  // The rate is profit / amount * 100 to one decimal: 2 on 3 is 66.67, held as 66.7. 20 on 1 would
  // be 2,000 and is cut to 999.9, and -50 on 3 to -999.9. An amount of zero gives 0 instead of a
  // division by zero.
  const struct {
    const char* profit;
    const char* amount;
    const char* rate;
  } cases[] = {{"20", "1", "999.9"}, {"-50", "3", "-999.9"},    {"0", "3", "0"},
               {"5", "0", "0"},      {"1", "3", "33.3"},        {"2", "3", "66.7"},
               {"-2", "3", "-66.7"}, {"999.9", "100", "999.9"}, {"3000", "10000", "30"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.profit) + " on " + c.amount);
    EXPECT_EQ(j9460::SlipArithmetic::CalcProfitRate(Cy(c.profit), Cy(c.amount)), Cy(c.rate));
  }
}

TEST_F(ShipmentArithmetic, LineGrossProfitTakesTheCostsTaxOutOnlyForTaxIncludedGoods) {
  // Profit is the amount less its included tax less the cost, and the rate is taken on the amount
  // without tax. For "included cost" that is 2,200 - 200 - 1,100 / 1.1 = 1,000, or 50 % of 2,000.
  // With the exempt code or a slip without tax the cost counts in full: 2,000 - 1,100 = 900, or 45
  // %. A priced note ignores its cost, and a discount line yields 0 for both figures.
  const struct {
    const char* name;
    int16_t kind;
    int16_t slipTax;
    int16_t komi;
    const char* taxCode;
    const char* amount;
    const char* inner;
    const char* cost;
    const char* profit;
    const char* rate;
  } cases[] = {
      {"goods", 0, 1, 0, "14", "10000", "0", "7000", "3000", "30"},
      {"included cost", 0, 1, 1, "14", "2200", "200", "1100", "1000", "50"},
      {"exempt code", 0, 1, 1, "F0", "2200", "200", "1100", "900", "45"},
      {"slip without tax", 0, 0, 1, "14", "2200", "200", "1100", "900", "45"},
      {"service", 1, 1, 0, "14", "500", "0", "100", "400", "80"},
      {"priced note", 3, 1, 0, "14", "500", "0", "100", "500", "100"},
      {"discount", 2, 1, 0, "14", "-500", "0", "100", "0", "0"},
      {"no net amount", 0, 1, 0, "14", "0", "0", "100", "-100", "0"},
      {"profit beyond the rate", 0, 1, 0, "14", "1", "0", "-14", "15", "999.9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    slip.header().NSykhTax = c.slipTax;
    ShipmentSlipLine& l = slip.line(3);
    // Clears what the previous row left on the line, calculated profit included, before the row's
    // own values go in.
    l = {};
    l.NSykdMkbn = c.kind;
    l.NSykdKomi = c.komi;
    l.NSykdTaxCode.AssignUtf8(c.taxCode);
    l.NSykdKingaku = Cy(c.amount);
    l.NSykdUchizei = Cy(c.inner);
    l.NSykdGenka = Cy(c.cost);
    // The cost has a tax rate of its own: this 10 % is what turns 1,100 into 1,000, while the
    // line's selling rate stays cleared.
    l.NSykdTaxRateShi = Cy("0.1");
    EXPECT_EQ(a.CalcLineProfit(3), Cy(c.rate));
    EXPECT_EQ(l.NSykdArari, Cy(c.profit));
    // The cost without tax is used for the profit only; the line keeps the cost as entered, so a
    // second calculation doesn't take the tax out again.
    EXPECT_EQ(l.NSykdGenka, Cy(c.cost));
  }
}

TEST_F(ShipmentArithmetic, DiscountBackBringsTheChosenTotalToTheTarget) {
  j9460::ShipmentSlipHeader& h = slip.header();
  h.NSykhTax = 1;
  h.NSykhNTmsmHasu = 0;
  ShipmentSlipLine& other = Goods(0, "9000");
  other.NSykdGenka = Cy("6000");
  // This is the line being solved for. Its amount 1,000, tax 80 and profit 300 are first taken out
  // of the slip's figures, and what the other line leaves open up to the target becomes the new
  // value.
  ShipmentSlipLine& chosen = Goods(1, "1000");
  chosen.NSykdGenka = Cy("700");
  chosen.NSykdSotozei = Cy("80");
  chosen.NSykdArari = Cy("300");
  h.NSykhKingaku1 = Cy("10000");
  h.NSykhKingaku2 = Cy("800");
  // Mode 0: 9,000 - (10,000 - 1,000) = 0. Mode 1: the rest is 9,000 + 720 = 9,720, so 540 is open,
  // and 540 * 0.08 / 1.08 = 40 of it is tax. Mode 2: the other profit is 2,500 - 300 = 2,200, so
  // 2,000 needs -200. Mode 3: costs of 6,700 / 0.7 = 9,571.43, less 9,000, cut to 571.
  const struct {
    int mode;
    const char* target;
    const char* expected;
  } cases[] = {
      {0, "9000", "0"},     // the amount total
      {1, "10260", "500"},  // amount and outer tax: 540 less its tax 40
      {2, "2000", "-200"},  // gross profit against the total 2,500
      {3, "30", "571"},     // a profit rate of 30 %: 6,700 / 0.7 less the other amounts
      {5, "1234", "1234"},  // any other mode gives the target
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(a.CalcDiscountBack(Cy(c.target), c.mode, 1, Cy("2500")), Cy(c.expected));
  }
  // The gross value and tax that mode 1 worked out must outlast the calls with modes 2, 3 and 5
  // that follow it, because the correction below builds on them.
  EXPECT_EQ(a.discountGross(), Cy("540"));
  EXPECT_EQ(a.discountTax(), Cy("40"));
  // The correction after mode 1, once the totals are worked out again.
  const struct {
    const char* k1;
    const char* k2;
    const char* expected;
  } corrections[] = {{"9500", "760", "500"}, {"9501", "760", "499"}, {"9499", "760", "501"}};
  for (const auto& c : corrections) {
    SCOPED_TRACE(c.k1);
    h.NSykhKingaku1 = Cy(c.k1);
    h.NSykhKingaku2 = Cy(c.k2);
    EXPECT_EQ(a.CalcDiscountBack(Cy("10260"), 9, 1, Cy("0")), Cy(c.expected));
  }
  // A tax-included discount line, or a slip without tax, keeps the whole value.
  h.NSykhKingaku1 = Cy("10000");
  // The slip's first totals are put back because the corrections left 9,499 and 760 there, from
  // which mode 1 would give 1,081 instead of 540.
  h.NSykhKingaku2 = Cy("800");
  chosen.NSykdKomi = 1;
  EXPECT_EQ(a.CalcDiscountBack(Cy("10260"), 1, 1, Cy("0")), Cy("540"));
}

TEST_F(ShipmentArithmetic, RangeChecksRefuseFiguresOfTenBillionWithTheirMessages) {
  // A start value that no check below would produce, so the 335 must have been written by the
  // call.
  Currency out = Cy("-1");
  // The third argument is the fraction setting: 3.333 * 100.5 = 334.9665, which setting 2 rounds
  // to 335. The next product, 9,999,999,990, is already whole and lies just inside the limit.
  EXPECT_TRUE(a.CheckLineAmountRange(Cy("3.333"), Cy("100.5"), 2, out));
  EXPECT_EQ(out, Cy("335"));
  EXPECT_TRUE(a.CheckLineAmountRange(Cy("99999.9999"), Cy("100000"), 1, out));
  EXPECT_EQ(out, Cy("9999999990"));
  EXPECT_TRUE(warnings.empty());
  const struct {
    const char* name;
    // The three checks share one signature, so a member pointer lets the same body run them and
    // only the message number differs.
    bool (j9460::SlipArithmetic::*check)(Currency, Currency, int16_t, Currency&) const;
    int32_t message;
  } checks[] = {{"amount", &j9460::SlipArithmetic::CheckLineAmountRange, 1802},
                {"cost", &j9460::SlipArithmetic::CheckLineCostRange, 1803},
                {"selling price", &j9460::SlipArithmetic::CheckLineBaikaRange, 1804}};
  for (const auto& c : checks) {
    SCOPED_TRACE(c.name);
    // 100,000 * 100,000 is exactly 10^10, so the limit itself is already refused, on the negative
    // side as well.
    for (const char* quantity : {"100000", "-100000"}) {
      warnings.clear();
      out = Cy("7");
      EXPECT_FALSE((a.*c.check)(Cy(quantity), Cy("100000"), 0, out));
      // A refused check leaves the caller's value as it was, so a caller has to look at the
      // returned bool before using the result.
      EXPECT_EQ(out, Cy("7"));
      EXPECT_EQ(warnings, std::vector<int32_t>{c.message});
    }
    // Beyond the currency itself.
    warnings.clear();
    // The product, 8.1 * 10^23, must end in the same single message as a figure just past the
    // limit, not in a wrapped value that seems to fit.
    EXPECT_FALSE((a.*c.check)(Cy("900000000000"), Cy("900000000000"), 0, out));
    EXPECT_EQ(warnings, std::vector<int32_t>{c.message});
  }
}

TEST_F(ShipmentArithmetic, TotalsOfTenBillionAreRefusedWithMessage1805) {
  // Amounts, costs, and amounts plus outer tax are each held below 10^10 in size. 5,000,000,000 +
  // 4,999,999,999 = 9,999,999,999 still fits, but one more unit of tax brings it to the limit.
  const struct {
    const char* name;
    const char* amount0;
    const char* amount1;
    const char* cost;
    const char* outerTax;
    bool fits;
  } cases[] = {
      {"within", "5000000000", "4999999999", "0", "0", true},
      {"amounts of exactly 10^10", "5000000000", "5000000000", "0", "0", false},
      {"amounts of -10^10", "-5000000000", "-5000000000", "0", "0", false},
      {"costs of 10^10", "1", "1", "10000000000", "0", false},
      {"amounts with their tax", "5000000000", "4999999999", "0", "1", false},
      {"amounts with a negative tax", "-5000000000", "-4999999999", "0", "-1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Goods(0, c.amount0).NSykdGenka = Cy(c.cost);
    Goods(1, c.amount1);
    // The tax total is set straight in the header and CalcTotals isn't run, so the check has to
    // add up the lines itself and take the tax as it stands.
    slip.header().NSykhKingaku2 = Cy(c.outerTax);
    int32_t message = 0;
    EXPECT_EQ(a.CheckTotalsRange(message), c.fits);
    // The number comes back through the argument, and stays 0 when the totals fit.
    EXPECT_EQ(message, c.fits ? 0 : 1805);
  }
}

TEST_F(ShipmentArithmetic, TaxPerRateIsWorkedOutOnTheOuterTaxLinesOfEachRate) {
  // The rates the table gave: 8 % (kind 1) and 10 % (kind 2).
  ASSERT_TRUE(rates.Append({0, 1, Cy("0.08")}));
  ASSERT_TRUE(rates.Append({0, 2, Cy("0.1")}));
  slip.header().NSykhNTmsmHasu = 0;
  Goods(0, "1005");
  Goods(1, "1000");
  Goods(2, "3333", "0.1");
  Goods(3, "1080", "0.08", 1);    // tax included: not in the base
  Goods(4, "500", "0.08", 0, 0);  // not taxed: not in the base
  Goods(5, "777", "0.05");        // a rate the table lacks: listed
  // Modes 1 and 2 tax the sum per rate: (1,005 + 1,000) * 0.08 = 160.4, cut to 160. Mode 3 adds
  // the lines' own taxes, so the typed 1 counts: 80 + 1 = 81. Mode 0 is a slip without tax.
  const struct {
    int16_t mode;
    const char* tax8;
    const char* tax10;
    const char* tax5;
    const char* total;
  } cases[] = {{1, "160", "333", "38", "531"},  // 160.4, 333.3, 38.85 cut
               {2, "160", "333", "38", "531"},
               {3, "81", "333", "38", "452"},  // the lines' own tax: 80 + 1 + 333 + 38
               {0, "0", "0", "0", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    slip.header().NSykhTax = c.mode;
    // Line taxes depend on the slip's mode, so they are worked out anew before the totals. The
    // typed tax comes after this loop, as recalculating would turn it back into 80.
    for (int i = 0; i < 6; ++i)
      a.RecalcLineTax(slip.line(i).NSykdKingaku, slip.line(i).NSykdTaxRate, i);
    if (c.mode == 3)
      slip.line(1).NSykdSotozei = Cy("1");  // a line's tax the clerk typed
    ASSERT_TRUE(a.CalcTotals());
    // The 5 % rate joins the table in the first pass and must be found there in the later ones,
    // not listed again.
    ASSERT_EQ(rates.count(), 3);
    const j9460::ShipmentSlipBlock& b = slip.working();
    EXPECT_EQ(b.taxLines[0].NSykdSotozei, Cy(c.tax8));
    EXPECT_EQ(b.taxLines[1].NSykdSotozei, Cy(c.tax10));
    EXPECT_EQ(b.taxLines[2].NSykdSotozei, Cy(c.tax5));
    // The rate the lines brought has its tax line.
    EXPECT_EQ(b.taxLines[2].NSykdTaxRate, Cy("0.05"));
    // The kind comes from the line that brought the rate.
    EXPECT_EQ(b.taxLines[2].NSykdTaxCodeKbn, 1);
    EXPECT_EQ(b.header.NSykhKingaku2, Cy(c.total));
    if (c.mode == 1) {
      EXPECT_EQ(b.taxLines[0].NSykdHasu, Cy("0.4"));
    }
  }
  // The included tax of the listed rates.
  slip.header().NSykhTax = 1;
  // The last pass left the lines calculated for a slip without tax, so they are recalculated under
  // mode 1 before the included tax is summed: 1,080 * 0.08 / 1.08 = 80.
  a.RecalcAllLineTaxes();
  a.CalcTaxTotals();
  EXPECT_EQ(slip.header().NSykhKingaku3, Cy("80"));
}

TEST_F(ShipmentArithmetic, ALineThatWouldNeedATwentyFirstRateIsRefused) {
  // Fills the table to its last place with distinct rates: raw values count ten-thousandths, so
  // they run 0.0100, 0.0101 and on.
  for (int n = 0; n < j9460::TaxRates::kPlaces; ++n)
    ASSERT_TRUE(rates.Append({0, 1, Currency::FromRaw(100 + n)}));
  slip.header().NSykhTax = 1;
  Goods(0, "100", "0.0100");  // listed already
  EXPECT_TRUE(a.AdmitLineRate(0));
  // A full table alone is no reason to refuse; the totals still work while the lines use listed
  // rates.
  ASSERT_TRUE(a.CalcTotals());
  // A marker that no calculation on these lines would give, so it shows whether the refused
  // CalcTotals wrote to the header.
  slip.header().NSykhKingaku2 = Cy("12345");
  Goods(1, "100", "0.5");
  EXPECT_FALSE(a.AdmitLineRate(1));
  EXPECT_FALSE(a.CalcTotals());
  // One text from AdmitLineRate and one from CalcTotals; the two successful calls before them
  // added none.
  EXPECT_EQ(texts, std::vector<std::string>(2, j9460::SlipArithmetic::kTooManySlipRatesText));
  // Nothing changed: the totals the slip had stay.
  EXPECT_EQ(slip.header().NSykhKingaku2, Cy("12345"));
  EXPECT_EQ(rates.count(), j9460::TaxRates::kPlaces);
}

TEST(ShipmentDeliveryNoteForm, TheFormFollowsTheScreensChoiceThenTheCustomers) {
  // The first key is the screen's choice plus one, with 0 leaving it to the customer: 3 means form
  // 2, hence 2905. Forms 11 and 12 don't exist, so customer settings 11, 12 and 14 move up by two
  // while 15 stays 15. The second key picks the variant of form 0, the third the wide forms.
  // Output 15 goes before everything else, and 0 means that no form fits.
  const struct {
    const char* name;
    bool deliveryNote;
    j9460::DeliveryNoteKeys keys;
    int16_t customer;
    int32_t output;
    int32_t form;
  } cases[] = {
      {"slip list", false, {}, 5, 3, 2901},
      {"customer form 0", true, {}, 0, 3, 2902},
      {"form 0 variant", true, {0, 1, 0}, 0, 3, 2903},
      {"customer form 1", true, {}, 1, 3, 2904},
      {"customer form 10", true, {}, 10, 3, 2913},
      {"customer 11 is form 13", true, {}, 11, 3, 2914},
      {"customer 12 is form 14", true, {}, 12, 3, 2915},
      {"customer 14 is form 16", true, {}, 14, 3, 2917},
      {"wide variant", true, {0, 0, 1}, 12, 3, 2919},
      {"wide variant 16", true, {0, 0, 1}, 14, 3, 2921},
      {"chosen 3 whatever the customer", true, {3, 0, 0}, 12, 3, 2905},
      {"chosen 12 fits no form", true, {12, 0, 0}, 0, 3, 0},
      {"chosen 14 is form 13", true, {14, 0, 0}, 0, 3, 2914},
      {"customer 15 is form 15", true, {}, 15, 3, 2916},
      {"customer 17 fits no form", true, {}, 17, 3, 0},
      {"customer -1", true, {}, -1, 3, 0},
      {"special output", true, {12, 0, 0}, 0, 15, 2932},
      {"special output for the list too", true, {}, 4, 15, 2932},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(j9460::DeliveryNoteFormId(c.deliveryNote, c.keys, c.customer, c.output), c.form);
  }
}

}  // namespace
