// The price calculations of the shipment server: the edge cases of each operation as rows of one
// table, and the amount of a line under the company's fraction setting as the base reads it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../ShipmentFixture.h"
#include "ShipmentProbe.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "tests/support/PriceTaxCases.h"

namespace {

using com::Currency;
using nsyk_test::I2;
using nsyk_test::I4;
using nuvnsykregist::CCalcBaika;
using nuvnsykregist::ShipmentCall;

// Prices, rates and quantities are written as text, so a value such as 0.1 or 33.3333 is not
// passed through a binary floating-point literal on its way into the calculation.
Currency C(const char* text) {
  return Currency::Text(text);
}

// The price the server takes the tax out of is the one every slip screen's form shows.
TEST(ShipmentCalcBaika, ATaxIncludedPriceConvertsAsTheScreensShowIt) {
  for (const nuvo_test::PriceTaxCase& c : nuvo_test::kPriceTaxCases) {
    SCOPED_TRACE(std::to_string(c.fraction) + " " + std::to_string(c.digits) + " " + c.price);
    // The tax kind is fixed at 1, the kind whose tax is taken out; with kind 0 the price comes
    // back as given (1100 stays 1100 in the next test).
    EXPECT_EQ(CCalcBaika::CalcRoundedTax(c.fraction, 1, static_cast<int16_t>(c.digits), C(c.rate),
                                         C(c.price)),
              C(c.removed));
  }
}

// The rows pin that rounding applies to the tax and not to the price left over: 1,000 at 8% holds
// 74.07 of tax, so "down" removes 74 and leaves 926, while "up" removes 75 and leaves 925. A case
// count exists only for whole cases up to 9,999: 24 of 12 gives 2, whereas 25 or 24.5 of 12 and
// 10,000 cases give 0.
TEST(ShipmentCalcBaika, EveryOperationOnItsEdgeCases) {
  const struct {
    const char* name;
    // Results are compared as text so that operations returning integers and operations returning
    // Currency fit one table. The call is wrapped in a function so that it runs inside the loop,
    // under the trace that names its row.
    std::function<std::string()> compute;
    const char* expected;
  } cases[] = {
      {"round mode of 0", [] { return std::to_string(CCalcBaika::GetRoundMode(0)); }, "2"},
      {"round mode of 1", [] { return std::to_string(CCalcBaika::GetRoundMode(1)); }, "4"},
      {"round mode of 2", [] { return std::to_string(CCalcBaika::GetRoundMode(2)); }, "3"},
      {"round mode of -1", [] { return std::to_string(CCalcBaika::GetRoundMode(-1)); }, "3"},
      {"invert 0", [] { return std::to_string(CCalcBaika::InvertTaxKind(0)); }, "1"},
      {"invert 1", [] { return std::to_string(CCalcBaika::InvertTaxKind(1)); }, "0"},
      {"invert 5", [] { return std::to_string(CCalcBaika::InvertTaxKind(5)); }, "2"},
      {"cases 24 of 12", [] { return std::to_string(CCalcBaika::CalcCaseCount(12, 1, C("24"))); },
       "2"},
      {"cases 25 of 12", [] { return std::to_string(CCalcBaika::CalcCaseCount(12, 1, C("25"))); },
       "0"},
      {"cases 24.5 of 12",
       [] { return std::to_string(CCalcBaika::CalcCaseCount(12, 1, C("24.5"))); }, "0"},
      {"no case count kept",
       [] { return std::to_string(CCalcBaika::CalcCaseCount(12, 0, C("24"))); }, "0"},
      {"10,000 cases", [] { return std::to_string(CCalcBaika::CalcCaseCount(1, 1, C("10000"))); },
       "0"},
      {"9,999 cases", [] { return std::to_string(CCalcBaika::CalcCaseCount(1, 1, C("9999"))); },
       "9999"},
      {"cases of a return",
       [] { return std::to_string(CCalcBaika::CalcCaseCount(12, 1, C("-24"))); }, "-2"},
      {"tax in 1,100 at 10%",
       [] { return CCalcBaika::CalcTax(1, 1, C("1100"), C("0.1")).ToText(); }, "100"},
      {"tax on 1,000 at 10%",
       [] { return CCalcBaika::CalcTax(1, 0, C("1000"), C("0.1")).ToText(); }, "100"},
      {"tax at rate 0", [] { return CCalcBaika::CalcTax(1, 0, C("1000"), C("0")).ToText(); }, "0"},
      {"tax of tax kind 0", [] { return CCalcBaika::CalcTax(0, 0, C("1000"), C("0.1")).ToText(); },
       "0"},
      {"tax removed, kind 0",
       [] { return CCalcBaika::CalcRoundedTax(0, 0, 0, C("0.1"), C("1100")).ToText(); }, "1100"},
      {"tax removed from 1,100 at 10%",
       [] { return CCalcBaika::CalcRoundedTax(0, 1, 0, C("0.1"), C("1100")).ToText(); }, "1000"},
      {"tax removed from 1,000 at 8%, down",
       [] { return CCalcBaika::CalcRoundedTax(0, 1, 0, C("0.08"), C("1000")).ToText(); }, "926"},
      {"tax removed from 1,000 at 8%, up",
       [] { return CCalcBaika::CalcRoundedTax(1, 1, 0, C("0.08"), C("1000")).ToText(); }, "925"},
      {"tax removed from 1,000 at 8%, one decimal half up",
       [] { return CCalcBaika::CalcRoundedTax(2, 1, 1, C("0.08"), C("1000")).ToText(); }, "925.9"},
      {"amount prorated 1,000 × 4 ÷ 10",
       [] { return CCalcBaika::CalcAmountFor(0, C("4"), C("0"), C("10"), C("1000")).ToText(); },
       "400"},
      {"amount prorated, down",
       [] { return CCalcBaika::CalcAmountFor(0, C("2"), C("0"), C("3"), C("100")).ToText(); },
       "66"},
      {"amount prorated, up",
       [] { return CCalcBaika::CalcAmountFor(1, C("1"), C("0"), C("3"), C("100")).ToText(); },
       "34"},
      {"no unit price, no base quantity: the base amount",
       [] { return CCalcBaika::CalcAmountFor(0, C("4"), C("0"), C("0"), C("1234.5")).ToText(); },
       "1234"},
      {"by unit price, down",
       [] { return CCalcBaika::CalcAmountFor(0, C("3"), C("33.3333"), C("1"), C("1")).ToText(); },
       "99"},
      {"by unit price, half up",
       [] { return CCalcBaika::CalcAmountFor(2, C("3"), C("33.3333"), C("1"), C("1")).ToText(); },
       "100"},
      {"an amount of exactly 10,000,000,000",
       [] {
         // The arguments after the fraction are quantity, unit price, base quantity and base
         // amount. A unit price other than 0 wins over prorating: 3 × 33.3333 is cut to 99 above,
         // though base 1 and amount 1 would prorate to 3. Here 10,000 × 1,000,000 is one more than
         // the largest amount of ten digits, so the result stops at 9,999,999,999.
         return CCalcBaika::CalcAmountFor(0, C("10000"), C("1000000"), C("0"), C("0")).ToText();
       },
       "9999999999"},
      {"a negative amount beyond the cap",
       [] {
         // The limit holds on both sides of zero and keeps the sign: -20,000 × 1,000,000 is
         // -20,000,000,000 and comes back as -9,999,999,999.
         return CCalcBaika::CalcAmountFor(0, C("-20000"), C("1000000"), C("0"), C("0")).ToText();
       },
       "-9999999999"},
      {"a prorated amount beyond the cap",
       [] {
         // With a unit price of 0 the amount is prorated, 5,000,000,000 × 3 ÷ 1 = 15,000,000,000,
         // and this path ends at the same limit as the unit price path.
         return CCalcBaika::CalcAmountFor(2, C("3"), C("0"), C("1"), C("5000000000")).ToText();
       },
       "9999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.compute(), c.expected);
  }
}

// The tests above call static functions and need no fixture; this one needs the database, because
// the fraction setting comes from the company row.
class ShipmentCompanyAmount : public nsyk_test::ShipmentTest {};

TEST_F(ShipmentCompanyAmount, ALinesAmountFollowsTheCompanysFractionSetting) {
  // The company stores its setting the other way round from the partners (0 up, 1 down).
  const struct {
    int16_t stored;
    // The exact product is 3 × 33.3333 = 99.9999, so rounding down gives 99 and rounding up or
    // half up gives 100.
    const char* amount;
  } cases[] = {{0, "100"}, {1, "99"}, {2, "100"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The row is replaced under the same id, so each pass sees one company row with its own
    // setting. This has to happen before Run, since the settings are read within the call.
    Execute("DELETE FROM CompLast");
    Insert("CompLast", {{"CompLastID", I4(1)}, {"CompLastHasuuWayHanbai", I2(c.stored)}});
    std::string amount;
    EXPECT_EQ(com::MakeObject<nsyk_test::ShipmentProbe>()->Run(
                  "m",
                  [&](const ShipmentCall& call) {
                    // The amount is carried out as text and compared after the call. A call that
                    // fails before this point leaves it empty, which cannot match an expected
                    // amount.
                    amount =
                        call.base.CalcAmount(25, C("3"), C("33.3333"), C("3"), C("99")).ToText();
                    return com::S_OK;
                  }),
              com::S_OK);
    EXPECT_EQ(amount, c.amount);
  }
}

}  // namespace
