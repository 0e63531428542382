/*
 * Works out a tax, rounds it once and then adds or subtracts it, so the rounding falls on the tax
 * and not on the resulting price.
 */
#include "client/slipkit/PriceTax.h"

#include "server/framework/FractionRounding.h"

namespace slipkit {
namespace {

using com::Currency;

Currency Rounded(Currency tax, int16_t fraction, int digits) {
  return RoundedTax(tax, fraction, framework::PriceDecimals(static_cast<int16_t>(digits)));
}

}  // namespace

Currency RoundedTax(Currency tax, int16_t fraction, int places) {
  return framework::RoundByFraction(tax, places, fraction);
}

Currency WithTaxAdded(Currency rate, Currency value, int16_t fraction, int digits) {
  return value + Rounded(value * rate, fraction, digits);
}

// With rate 0.08, fraction 0 and digits 0, a value of 106 holds 7.85 of tax, rounded down to 7,
// which leaves 99; WithTaxAdded turns 99 back into 106 (7.92 down to 7).
Currency WithTaxRemoved(Currency rate, Currency value, int16_t fraction, int digits) {
  return value - Rounded(value * rate / (Currency::Int(1) + rate), fraction, digits);
}

}  // namespace slipkit
