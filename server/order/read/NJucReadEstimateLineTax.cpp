#include "server/order/read/NJucReadEstimateLineTax.h"

#include "platform/tools/Rounding.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/FractionRounding.h"

namespace nuvnjucregist::read {
namespace {

using com::Currency;
using framework::CCalcBaika;

// The fraction setting that rounds as a rounding mode does: the modes name down and up the other
// way round (mode 1 down, 0 up).
int16_t FractionSettingOfMode(int16_t roundingMode) {
  if (roundingMode == 1)
    return 0;
  if (roundingMode == 0)
    return 1;
  return 2;
}

}  // namespace

Currency AmountAtPrice(Currency unitPrice, Currency quantity, int16_t roundingMode) {
  return nuvtools::AmountOfQuantity(quantity, unitPrice, FractionSettingOfMode(roundingMode));
}

Currency ExcludeTax(int16_t fractionSetting, int16_t taxKind, int16_t priceDecimals, Currency rate,
                    Currency value) {
  const Currency tax = CCalcBaika::CalcTax(taxKind, 1, value, rate);
  return value -
         framework::RoundByFraction(tax, framework::PriceDecimals(priceDecimals), fractionSetting);
}

void ExcludeTaxFromPrices(LinePrices& prices, const PriceTerms& terms) {
  const auto exclude = [&](Currency rate, int16_t decimals, Currency value) {
    return ExcludeTax(terms.fractionSetting, terms.taxKind, decimals, rate, value);
  };
  // A unit price loses its tax and makes its amount anew; an amount alone loses its tax.
  const auto convert = [&](Currency rate, Currency& price, Currency& amount) {
    if (price != Currency()) {
      price = exclude(rate, terms.priceDecimals, price);
      amount = AmountAtPrice(price, terms.quantity, terms.roundingMode);
    } else {
      amount = exclude(rate, 0, amount);
    }
  };
  convert(terms.rate, prices.unitPrice, prices.amount);
  convert(terms.costRate, prices.costPrice, prices.cost);
  convert(terms.rate, prices.sellPrice, prices.sellAmount);
  prices.listPrice = exclude(terms.rate, terms.priceDecimals, prices.listPrice);
  prices.listPrice2 = exclude(terms.rate, terms.priceDecimals, prices.listPrice2);
}

}  // namespace nuvnjucregist::read
