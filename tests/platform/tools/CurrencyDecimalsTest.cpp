// The decimal places a currency value carries, as the stock figures' display digits need them.
#include <gtest/gtest.h>

#include "platform/com/Currency.h"
#include "platform/tools/CurrencyMath.h"

namespace {

TEST(CurrencyDecimals, PlacesAreTheFractionsSignificantDigits) {
  struct Row {
    const char* value;
    int places;
  };
  const Row rows[] = {{"0", 0},       {"12", 0},     {"12.5", 1},
                      {"-0.25", 2},   {"1.125", 3},  {"0.0005", 4},
                      {"-3.0001", 4}, {"100.10", 1}, {"922337203685477.5807", 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(nuvtools::CurrencyDecimalPlaces(com::Currency::Text(row.value)), row.places);
  }
}

}  // namespace
