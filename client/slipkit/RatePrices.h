// The prices a unit-price rate calculation starts from, alike on the order and shipment lines:
// the product's standard price, its five selling prices and its cost at the slip date (the
// master code query's price-list row), each turned to the line's tax inclusion and rounded to
// the line's price decimals as prices are.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/com/Currency.h"

namespace nuvrs {
class CWrapRs;
}

namespace slipkit {

struct RatePrices {
  int16_t customerRateClass = 0;  // the partner's rate in tenths of a per cent (NTmsmKake)
  com::Currency standardPrice;    // NSmsmHyo
  std::array<com::Currency, 5> sellingPrices{};
  com::Currency cost;         // NSmsmGen
  int16_t priceDecimals = 0;  // the line's
};

// A price turned to the line's tax inclusion in place; `cost` says it is the cost, which the
// order screens tax at the purchase rate.
using RatePriceConversion = std::function<void(com::Currency& price, bool cost)>;

// The current row of `rows` (NSmsmHyo, NSmsmBai1 to 5, NSmsmGen, NSmsmKomi) for a line of
// `priceDecimals` decimals and the partner's `rateClass`: a price taxed the other way than the
// line (`lineKomi` against the product's NSmsmKomi) is converted by `addTax` (the line includes
// tax, the product does not) or `removeTax`, then rounded at 0 to 2 decimals.
RatePrices ReadRatePrices(const nuvrs::CWrapRs& rows, int16_t rateClass, int16_t priceDecimals,
                          int16_t lineKomi, const RatePriceConversion& addTax,
                          const RatePriceConversion& removeTax);

}  // namespace slipkit
