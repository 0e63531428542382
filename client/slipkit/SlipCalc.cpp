#include "client/slipkit/SlipCalc.h"

#include <algorithm>

#include "platform/com/HResult.h"

namespace slipkit {
namespace {

using com::Currency;

constexpr int64_t kAmountBound = 10'000'000'000;

}  // namespace

bool InAmountBounds(Currency value) {
  const Currency bound = Currency::Int(kAmountBound);
  return -bound < value && value < bound;
}

bool AmountInBounds(Currency quantity, Currency price, int16_t rounding, Currency& out) {
  return com::SUCCEEDED(nuvtools::TryAmountOfQuantity(quantity, price, rounding, out)) &&
         InAmountBounds(out);
}

bool TotalsInBounds(Currency amounts, Currency costs, Currency outerTax, bool costsBounded) {
  Currency gross;
  return InAmountBounds(amounts) && (!costsBounded || InAmountBounds(costs)) &&
         com::SUCCEEDED(nuvtools::TryCurrencyAdd(amounts, outerTax, gross)) &&
         InAmountBounds(gross);
}

Currency ProfitRate(Currency profit, Currency amount) {
  if (profit == Currency() || amount == Currency())
    return {};
  const Currency limit = Currency::Text("999.9");
  const bool negative = (profit < Currency()) != (amount < Currency());
  // The product first: dividing first would drop the digits a rate of one decimal needs. A
  // figure beyond the currency is far beyond the limit too.
  Currency scaled, rate;
  if (com::FAILED(nuvtools::TryCurrencyMultiply(profit, Currency::Int(100), scaled)) ||
      com::FAILED(nuvtools::TryCurrencyDivide(scaled, amount, rate)))
    return negative ? -limit : limit;
  return std::clamp(nuvtools::RoundCurrency(rate, 1, nuvtools::kRoundHalfUp), -limit, limit);
}

}  // namespace slipkit
