// The largest unit price and quantity a slip line takes, by the decimals it keeps them with:
// a unit price of 0, 1 or 2 decimals below 10^9, 10^7 or 10^6, a quantity of 0 to 3 decimals
// below 10^7 to 10^4. The screens compare a typed value with them.
#pragma once

#include <cstdint>

namespace slipkit {

// A count of decimals outside the table leaves that limit as the caller set it.
void LineValueLimits(int16_t priceDecimals, int16_t quantityDecimals, double& priceLimit,
                     double& quantityLimit);

}  // namespace slipkit
