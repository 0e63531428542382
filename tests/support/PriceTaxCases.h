// A rate's tax added to a price and taken out of one, as the slip servers convert a price: the
// one table every slip screen's arithmetic and the server's conversion run.
#pragma once

#include <cstdint>

namespace nuvo_test {

struct PriceTaxCase {
  int16_t fraction;  // the partner's fraction setting
  int digits;        // the price's decimals
  const char* rate;
  const char* price;
  const char* added;    // price + round(price × rate)
  const char* removed;  // price − round(price × rate ÷ (1 + rate))
};

inline constexpr PriceTaxCase kPriceTaxCases[] = {
    {0, 0, "0.08", "1007", "1087", "933"},     // down
    {1, 0, "0.08", "1005", "1086", "930"},     // up
    {2, 0, "0.08", "1007", "1088", "932"},     // halves away from zero
    {2, 0, "0.08", "-1007", "-1088", "-932"},  // a return mirrors the sale
    {7, 0, "0.08", "1007", "1088", "932"},     // a code the servers do not know
    {-1, 0, "0.08", "1007", "1088", "932"},    // the same below 0
    {2, 2, "0.08", "10.05", "10.85", "9.31"},  // at the price's decimals
    {1, 1, "0.08", "10.07", "10.97", "9.27"},
    {0, 3, "0.08", "10.07", "10.87", "9.33"},  // more than 2 decimals round at 2
    {9, 2, "0.1", "0.05", "0.06", "0.05"},     // 0.005 up, 0.0045 down
    {2, 0, "0", "1000", "1000", "1000"},       // no rate
};

}  // namespace nuvo_test
