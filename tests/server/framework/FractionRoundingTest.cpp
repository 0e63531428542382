#include <gtest/gtest.h>

#include "server/framework/FractionRounding.h"

namespace {

using com::Currency;

TEST(FractionRounding, AmountRoundedAsTheSettingAsks) {
  struct Row {
    const char* name;
    const char* value;
    int decimals;
    int16_t setting;
    const char* rounded;
  };
  const Row rows[] = {
      {"0 rounds down", "12.5", 0, 0, "12"},
      {"1 rounds up", "12.1", 0, 1, "13"},
      {"2 rounds halves away", "12.5", 0, 2, "13"},
      {"any other setting as 2", "12.45", 1, 7, "12.5"},
      {"a negative amount mirrors a positive one", "-12.1", 0, 1, "-13"},
      {"down to one place", "12.19", 1, 0, "12.1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(framework::RoundByFraction(Currency::Text(row.value), row.decimals, row.setting),
              Currency::Text(row.rounded));
  }
}

TEST(FractionRounding, PlacesOfAUnitPricesDigits) {
  EXPECT_EQ(framework::PriceDecimals(0), 0);
  EXPECT_EQ(framework::PriceDecimals(1), 1);
  EXPECT_EQ(framework::PriceDecimals(2), 2);
  EXPECT_EQ(framework::PriceDecimals(3), 2);
  EXPECT_EQ(framework::PriceDecimals(-1), 2);
}

}  // namespace
