/*
 * Rounds decimal amounts from tables and compares exact results: input and expectation are both
 * built by Currency::Text. The setting picks the direction, and the unlisted values tried (7, 3
 * and -1) round as 2 does. The last test first passes a stored setting through
 * PartnerRoundingCoding, then rounds with what comes back.
 */
#include <gtest/gtest.h>

#include "server/framework/FractionRounding.h"
#include "server/framework/PartnerRoundingCoding.h"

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
  // Rounding up works on the magnitude: -12.1 goes to -13, away from zero, not to -12.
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

// Here 3 and -1 both give two places, so neither reaches the rounding as a count of decimals.
TEST(FractionRounding, PlacesOfAUnitPricesDigits) {
  EXPECT_EQ(framework::PriceDecimals(0), 0);
  EXPECT_EQ(framework::PriceDecimals(1), 1);
  EXPECT_EQ(framework::PriceDecimals(2), 2);
  EXPECT_EQ(framework::PriceDecimals(3), 2);
  EXPECT_EQ(framework::PriceDecimals(-1), 2);
}

}  // namespace

// The company's stored setting in the partners' coding: down and up change places, and a value
// the servers do not know rounds halves away from zero, as a stored 2 does.
TEST(FractionRounding, CompanySettingInThePartnersCoding) {
  struct Row {
    int16_t stored;
    int16_t coding;
    const char* rounded;  // 12.5 to 0 decimals
  };
  // Stored 0 becomes coding 1, which lifts 12.5 to 13; stored 1 becomes 0, which cuts it to 12.
  const Row rows[] = {{0, 1, "13"}, {1, 0, "12"}, {2, 2, "13"}, {3, 3, "13"}, {-1, -1, "13"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    EXPECT_EQ(framework::PartnerRoundingCoding(row.stored), row.coding);
    EXPECT_EQ(framework::RoundByFraction(Currency::Text("12.5"), 0,
                                         framework::PartnerRoundingCoding(row.stored)),
              Currency::Text(row.rounded));
  }
}
