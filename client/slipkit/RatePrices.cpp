/*
 * Reads a price-list row into RatePrices and passes the standard, selling and cost prices through
 * one conversion. The caller supplies the tax arithmetic; the code here decides whether it applies
 * and in which direction.
 */
#include "client/slipkit/RatePrices.h"

#include <string>

#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"

namespace slipkit {

RatePrices ReadRatePrices(const nuvrs::CWrapRs& rows, int16_t rateClass, int16_t priceDecimals,
                          int16_t lineKomi, const RatePriceConversion& addTax,
                          const RatePriceConversion& removeTax) {
  RatePrices read;
  read.customerRateClass = rateClass;
  read.standardPrice = nuvtools::AmountValue(rows.get_value("NSmsmHyo"));
  // The array counts from 0 and the columns from 1, so sellingPrices[0] comes from NSmsmBai1.
  for (size_t n = 0; n < read.sellingPrices.size(); ++n)
    read.sellingPrices[n] =
        nuvtools::AmountValue(rows.get_value("NSmsmBai" + std::to_string(n + 1)));
  read.cost = nuvtools::AmountValue(rows.get_value("NSmsmGen"));
  read.priceDecimals = priceDecimals;
  const int16_t productKomi = nuvtools::ShortValue(rows.get_value("NSmsmKomi"));
  const auto convert = [&](com::Currency& price, bool cost) {
    // Equal settings, or a value other than 0 and 1 on either side, leave the tax as it is. The
    // tax step comes before the rounding, so the final price has the line's decimals.
    if (lineKomi == 1 && productKomi == 0)
      addTax(price, cost);
    else if (lineKomi == 0 && productKomi == 1)
      removeTax(price, cost);
    // Prices of 0 to 2 decimals are rounded as prices are; more decimals are left.
    if (priceDecimals >= 0 && priceDecimals <= 2)
      price =
          nuvtools::ConvertQuantityPrecision(price, 4, priceDecimals, priceDecimals == 0 ? 9 : 6);
  };
  convert(read.standardPrice, false);
  for (com::Currency& price : read.sellingPrices)
    convert(price, false);
  convert(read.cost, true);
  return read;
}

}  // namespace slipkit
