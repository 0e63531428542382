/*
 * Checks rounding, quantity precision, line amounts and basic arithmetic on currency values, which
 * carry four decimals. Most operations come in two forms: one whose name starts with Try returns
 * an HRESULT and fills an output argument, the other returns the value and throws a ComError. The
 * tests run tables of cases through them, with negative values, exact halves and the ends of the
 * range. Failing calls must also leave the output argument as it was.
 */
#include "platform/tools/Rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/tools/CurrencyMath.h"

namespace {

using com::Currency;

// Keeps the tables short. Values are given as text so that decimals such as 0.0005 are exact and
// do not pass through a binary floating-point number.
Currency Cy(const char* text) {
  return Currency::Text(text);
}

// The raw number counts ten-thousandths, so the largest value is 922337203685477.5807 and the
// smallest is -922337203685477.5808.
const Currency kMax = Currency::FromRaw(std::numeric_limits<int64_t>::max());
const Currency kMin = Currency::FromRaw(std::numeric_limits<int64_t>::min());

// The cases pair positive and negative values, since every mode works by distance from zero: in
// mode 3, 2.5 gives 3 and -2.5 gives -3, where rounding halves upward would give -2.
TEST(CurrencyRounding, RoundsByModeAtHalvesAndForNegatives) {
  struct Row {
    const char* value;
    int decimals;
    int mode;
    const char* expected;
  };
  const Row rows[] = {
      // Mode 2: toward zero.
      {"1.9999", 0, 2, "1"},
      {"-1.9999", 0, 2, "-1"},
      {"0.5", 0, 2, "0"},
      {"12.3456", 2, 2, "12.34"},
      {"-12.3456", 2, 2, "-12.34"},
      // Mode 3: halves away from zero.
      {"1.5", 0, 3, "2"},
      {"2.5", 0, 3, "3"},
      {"1.4999", 0, 3, "1"},
      {"-1.5", 0, 3, "-2"},
      {"-2.5", 0, 3, "-3"},
      {"-1.4999", 0, 3, "-1"},
      {"0.125", 2, 3, "0.13"},
      {"-0.125", 2, 3, "-0.13"},
      {"0.1249", 2, 3, "0.12"},
      {"1.0005", 3, 3, "1.001"},
      {"-1.0005", 3, 3, "-1.001"},
      // Mode 4: away from zero.
      {"1.0001", 0, 4, "2"},
      {"-1.0001", 0, 4, "-2"},
      {"3", 0, 4, "3"},
      {"-3", 0, 4, "-3"},
      {"0.001", 2, 4, "0.01"},
      // Values already at the precision, and four or more decimals.
      {"100", 0, 3, "100"},
      {"1.2345", 4, 4, "1.2345"},
      {"1.2345", 9, 2, "1.2345"},
      {"0", 0, 4, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.value) + " to " + std::to_string(row.decimals) + " in mode " +
                 std::to_string(row.mode));
    Currency out;
    ASSERT_EQ(nuvtools::TryRoundCurrency(Cy(row.value), row.decimals, row.mode, out), com::S_OK);
    EXPECT_EQ(out, Cy(row.expected));
    // The throwing form must give the same result as the form that returns a code.
    EXPECT_EQ(nuvtools::RoundCurrency(Cy(row.value), row.decimals, row.mode), Cy(row.expected));
  }
}

TEST(CurrencyRounding, RefusesUnknownModesAndNegativeDecimalsAndReportsOverflow) {
  struct Row {
    const char* name;
    Currency value;
    int decimals;
    int mode;
    com::HRESULT expected;
  };
  // Rounding the largest value up, or the smallest one at the half, needs a whole number ending in
  // 478, which is beyond the range. Cutting the largest value gives one ending in 477, which fits.
  const Row rows[] = {
      {"mode 1", Cy("1.5"), 0, 1, com::E_INVALIDARG},
      {"mode 5", Cy("1.5"), 0, 5, com::E_INVALIDARG},
      {"negative decimals", Cy("15"), -1, 3, com::E_INVALIDARG},
      {"up past the largest value", kMax, 0, 4, com::DISP_E_OVERFLOW},
      {"half up past the smallest value", kMin, 0, 3, com::DISP_E_OVERFLOW},
      {"down from the largest value fits", kMax, 0, 2, com::S_OK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A value that none of the cases would produce, so that a failed call which writes to it is
    // noticed.
    Currency out = Cy("7");
    EXPECT_EQ(nuvtools::TryRoundCurrency(row.value, row.decimals, row.mode, out), row.expected);
    if (com::FAILED(row.expected)) {
      EXPECT_EQ(out, Cy("7")) << "out is left alone on failure";
      try {
        nuvtools::RoundCurrency(row.value, row.decimals, row.mode);
        ADD_FAILURE() << "no exception";
      } catch (const com::ComError& e) {
        EXPECT_EQ(e.hr(), row.expected);
      }
    }
  }
}

// Settings 0, 1 and 2 each have their own mode. A setting outside that range, such as -1 or 9, is
// not refused but rounds at the half.
TEST(CurrencyRounding, FractionSettingsChooseTheirModes) {
  EXPECT_EQ(nuvtools::RoundModeForFraction(0), nuvtools::kRoundDown);
  EXPECT_EQ(nuvtools::RoundModeForFraction(1), nuvtools::kRoundUp);
  EXPECT_EQ(nuvtools::RoundModeForFraction(2), nuvtools::kRoundHalfUp);
  EXPECT_EQ(nuvtools::RoundModeForFraction(-1), nuvtools::kRoundHalfUp);
  EXPECT_EQ(nuvtools::RoundModeForFraction(9), nuvtools::kRoundHalfUp);
}

TEST(QuantityPrecision, RoundsOnlyWhenTheTargetKeepsFewerDecimals) {
  struct Row {
    const char* quantity;
    int source;
    int target;
    int mode;
    const char* expected;
  };
  // The stated source decimals are compared with the target, not the digits in the value: 1.25
  // with source 1 and target 2 stays 1.25. When the target is smaller, the value is rounded to it,
  // so 1.2345 from 4 to 2 with code 6 gives 1.23.
  const Row rows[] = {
      {"1.25", 2, 1, 7, "1.3"},  // precision code 7: halves away from zero
      {"-1.25", 2, 1, 7, "-1.3"},  {"1.24", 2, 1, 7, "1.2"},      {"2.5", 1, 0, 8, "3"},
      {"2.4999", 4, 0, 8, "2"},    {"1.2345", 4, 2, 6, "1.23"},   {"1.2345", 4, 3, 5, "1.235"},
      {"1.25", 2, 1, 2, "1.2"},  // a rounding mode may be passed as well
      {"1.21", 2, 1, 4, "1.3"},    {"1.25", 1, 2, 6, "1.25"},  // target keeps more: unchanged
      {"1.25", 2, 2, 6, "1.25"},   {"1.2345", 4, 4, 5, "1.2345"}, {"120.5", 1, 0, 9, "121"},
      {"-120.5", 1, 0, 9, "-121"},  // a unit price's code 9
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.quantity) + " from " + std::to_string(row.source) + " to " +
                 std::to_string(row.target) + " mode " + std::to_string(row.mode));
    EXPECT_EQ(
        nuvtools::ConvertQuantityPrecision(Cy(row.quantity), row.source, row.target, row.mode),
        Cy(row.expected));
  }
  Currency out;
  // Code 10 and a negative number of target decimals are both refused as invalid arguments.
  EXPECT_EQ(nuvtools::TryConvertQuantityPrecision(Cy("1"), 2, 1, 10, out), com::E_INVALIDARG);
  EXPECT_EQ(nuvtools::TryConvertQuantityPrecision(Cy("1"), 2, -1, 8, out), com::E_INVALIDARG);
}

TEST(LineAmount, RoundsTheExactProductToYenBySetting) {
  struct Row {
    const char* name;
    const char* quantity;
    const char* price;
    int16_t setting;
    const char* expected;
  };
  // The setting decides what happens to the fraction of yen. 3 x 33.3333 is 99.9999, which setting
  // 0 cuts to 99 and setting 1 raises to 100; 1.5 x 3 is 4.5, which setting 2 rounds to 5. In the
  // last two cases the product is 999999999800.00000001, and even that tiny rest makes setting 1
  // go up to the next yen.
  const Row rows[] = {
      {"whole", "3", "100", 0, "300"},
      {"truncated", "3", "33.3333", 0, "99"},
      {"rounded up", "3", "33.3333", 1, "100"},
      {"half rounded", "1.5", "3", 2, "5"},
      {"half of a return rounded away from zero", "-1.5", "3", 2, "-5"},
      {"a return truncated toward zero", "-3", "33.3333", 0, "-99"},
      {"a return rounded up away from zero", "-3", "33.3333", 1, "-100"},
      // 0.5 x 24.9999 = 12.49995 exactly: a four-decimal intermediate rounded half to even
      // would be 12.5000 and round up; the exact product stays below the half.
      {"exact product just below a half", "0.5", "24.9999", 2, "12"},
      {"exact product at a half", "0.5", "25", 2, "13"},
      {"zero price", "5", "0", 1, "0"},
      // Exact products beyond 64 bits whose amounts fit.
      {"a large product whole", "1000000", "1000000.5", 2, "1000000500000"},
      {"a large product truncated", "999999.9999", "999999.9999", 0, "999999999800"},
      {"a large product rounded up", "999999.9999", "999999.9999", 1, "999999999801"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(nuvtools::AmountOfQuantity(Cy(row.quantity), Cy(row.price), row.setting),
              Cy(row.expected));
  }
  Currency out = Cy("7");
  // The product is 10 to the 16th, more than the largest currency value of about 9.2 x 10 to the
  // 14th, so the amount itself does not fit.
  EXPECT_EQ(nuvtools::TryAmountOfQuantity(Cy("100000000"), Cy("100000000"), 0, out),
            com::DISP_E_OVERFLOW);
  EXPECT_EQ(out, Cy("7"));
}

TEST(CurrencyArithmetic, ReportsOverflowAndDivisionByZero) {
  Currency out = Cy("7");
  // The smallest possible step past either end of the range must be reported and must not wrap to
  // the other sign.
  EXPECT_EQ(nuvtools::TryCurrencyAdd(kMax, Cy("0.0001"), out), com::DISP_E_OVERFLOW);
  EXPECT_EQ(nuvtools::TryCurrencySubtract(kMin, Cy("0.0001"), out), com::DISP_E_OVERFLOW);
  EXPECT_EQ(nuvtools::TryCurrencyMultiply(kMax, Cy("2"), out), com::DISP_E_OVERFLOW);
  EXPECT_EQ(nuvtools::TryCurrencyDivide(Cy("1"), Cy("0"), out), com::DISP_E_DIVBYZERO);
  // One check covers all four failed calls above, because they share the same output argument.
  EXPECT_EQ(out, Cy("7")) << "out is left alone on failure";

  EXPECT_EQ(nuvtools::CurrencyAdd(Cy("1.5"), Cy("2.25")), Cy("3.75"));
  EXPECT_EQ(nuvtools::CurrencySubtract(Cy("1.5"), Cy("2.25")), Cy("-0.75"));
  EXPECT_EQ(nuvtools::CurrencyMultiply(Cy("1100"), Cy("0.1")), Cy("110"));
  // 110 / 1.1 as the included tax of 1,100 at 10 %: exactly 100.
  EXPECT_EQ(nuvtools::CurrencyDivide(Cy("110"), Cy("1.1")), Cy("100"));
  // Quotients round to four decimals, halves to even.
  EXPECT_EQ(nuvtools::CurrencyDivide(Cy("2"), Cy("3")), Cy("0.6667"));

  // The plus sign turns each lambda into a plain function pointer. Two lambdas have different
  // types, and the list in the loop needs a single one.
  for (auto call : {+[] { nuvtools::CurrencyAdd(kMax, Currency::FromRaw(1)); },
                    +[] { nuvtools::CurrencyDivide(Currency::FromRaw(1), Currency()); }}) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const com::ComError& e) {
      // The loop serves both calls, so either code is accepted; the exact code for each kind of
      // failure is checked above with the Try forms.
      EXPECT_TRUE(e.hr() == com::DISP_E_OVERFLOW || e.hr() == com::DISP_E_DIVBYZERO);
    }
  }
}

}  // namespace
