/*
 * Tables of cases pin down the CCalcBaika arithmetic: tax on an amount, the rounding code for a
 * fraction setting, and whole cases in a quantity. Amounts in the tables are decimal text turned
 * into Currency values, so results are compared exactly, with no floating-point tolerance.
 */
#include <gtest/gtest.h>

#include "server/framework/CalcBaika.h"

namespace {

using com::Currency;
using framework::CCalcBaika;

TEST(CalcBaika, TaxAddedToOrContainedInAnAmount) {
  struct Row {
    const char* name;
    int16_t taxSwitch;
    int16_t taxIncluded;
    const char* amount;
    const char* rate;
    const char* tax;
  };
  // Contained tax is taken out of the gross amount: 1000 * 0.08 / 1.08 = 74.07407..., kept to
  // Currency's four decimals as 74.0741.
  const Row rows[] = {
      {"added", 1, 0, "1000", "0.08", "80"},
      {"contained, unrounded", 1, 1, "1000", "0.08", "74.0741"},
      {"negative amount", 1, 0, "-1000", "0.1", "-100"},
      {"fractional amount", 1, 0, "123.45", "0.1", "12.345"},
      {"rate 0", 1, 0, "1000", "0", "0"},
      {"tax switch 0", 0, 1, "1000", "0.08", "0"},
      {"amount 0", 1, 0, "0", "0.08", "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CCalcBaika::CalcTax(row.taxSwitch, row.taxIncluded, Currency::Text(row.amount),
                                  Currency::Text(row.rate)),
              Currency::Text(row.tax));
  }
}

TEST(CalcBaika, TaxBeyondTheCurrencyRangeRaises) {
  // Half the largest raw value times 3 is about 1.5 times what 64 bits can hold, so the product
  // must raise and not wrap.
  EXPECT_THROW(CCalcBaika::CalcTax(1, 0, Currency::FromRaw(INT64_MAX / 2), Currency::Text("3")),
               com::ComError);
}

TEST(CalcBaika, RoundModeOfFractionSetting) {
  EXPECT_EQ(CCalcBaika::GetRoundMode(0), 2);
  EXPECT_EQ(CCalcBaika::GetRoundMode(1), 4);
  EXPECT_EQ(CCalcBaika::GetRoundMode(2), 3);
  EXPECT_EQ(CCalcBaika::GetRoundMode(-1), 3);
}

TEST(CalcBaika, CasesOfAQuantity) {
  struct Row {
    int16_t unitsPerCase;
    int16_t caseSwitch;
    const char* quantity;
    int16_t cases;
  };
  // A quantity that is not a whole number of cases gives 0: 24 / 12 = 2, but 25 leaves a
  // remainder.
  const Row rows[] = {
      {12, 1, "24", 2},        {12, 1, "25", 0},   {12, 1, "24.5", 0},
      {12, 1, "120000", 0},  // 10000 cases is not below 10000
      {12, 1, "119988", 9999}, {12, 1, "-24", -2}, {12, 1, "0", 0},
      {0, 1, "24", 0},         {12, 0, "24", 0},   {1, 1, "-40000", 0},  // beyond a 16-bit count
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.quantity);
    SCOPED_TRACE(row.unitsPerCase);
    EXPECT_EQ(
        CCalcBaika::CalcCaseCount(row.unitsPerCase, row.caseSwitch, Currency::Text(row.quantity)),
        row.cases);
  }
}

}  // namespace
