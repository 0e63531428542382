/*
 * Works out net amounts and line amounts from nothing but its arguments; the class keeps no state
 * here, so the caller supplies the fraction setting each time. Both calculations leave the
 * rounding to the framework's RoundByFraction.
 */
#include "server/shipment/common/NSykCalcBaika.h"

#include <algorithm>

#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "server/framework/FractionRounding.h"

namespace nuvnsykregist {
namespace {

using com::Currency;

}  // namespace

int16_t CCalcBaika::InvertTaxKind(int16_t kind) {
  if (kind == 0)
    return 1;
  if (kind == 1)
    return 0;
  return 2;
}

Currency CCalcBaika::CalcRoundedTax(int16_t fractionSetting, int16_t taxKind, int16_t digits,
                                    Currency rate, Currency amount) {
  const Currency tax = CalcTax(taxKind, 1, amount, rate);
  // Only the tax is rounded, so net and tax add up to the amount exactly: 1,100 containing a tax
  // of 100 gives 1,000.
  return nuvtools::CurrencySubtract(
      amount, framework::RoundByFraction(tax, framework::PriceDecimals(digits), fractionSetting));
}

Currency CCalcBaika::CalcAmountFor(int16_t fractionSetting, Currency quantity, Currency unitPrice,
                                   Currency baseQuantity, Currency baseAmount) {
  Currency amount = baseAmount;
  if (unitPrice != Currency()) {
    amount = nuvtools::AmountOfQuantity(quantity, unitPrice, fractionSetting);
  } else if (baseQuantity != Currency()) {
    // The product is formed first, so it must itself fit the currency range: 900 for 3 pieces,
    // prorated to 2, is 1,800 ÷ 3 = 600.
    amount =
        nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(baseAmount, quantity), baseQuantity);
  }
  const Currency rounded = framework::RoundByFraction(amount, 0, fractionSetting);
  // The limit comes after the rounding because rounding up can cross it: 9,999,999,999.5 becomes
  // 10,000,000,000 and is then cut to 9,999,999,999.
  const Currency cap = Currency::Int(kMaxAmount);
  return std::clamp(rounded, -cap, cap);
}

}  // namespace nuvnsykregist
