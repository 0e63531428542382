/*
 * Two independent switches map a count of decimals to an upper limit.
 */
#include "client/slipkit/LineValueLimits.h"

namespace slipkit {

// With 3 decimals for both, quantityLimit becomes 10,000 but priceLimit is not written, so the
// caller must initialise both.
void LineValueLimits(int16_t priceDecimals, int16_t quantityDecimals, double& priceLimit,
                     double& quantityLimit) {
  switch (priceDecimals) {
    case 0:
      priceLimit = 1'000'000'000;
      break;
    case 1:
      priceLimit = 10'000'000;
      break;
    case 2:
      priceLimit = 1'000'000;
      break;
    default:
      break;
  }
  switch (quantityDecimals) {
    case 0:
      quantityLimit = 10'000'000;
      break;
    case 1:
      quantityLimit = 1'000'000;
      break;
    case 2:
      quantityLimit = 100'000;
      break;
    case 3:
      quantityLimit = 10'000;
      break;
    default:
      break;
  }
}

}  // namespace slipkit
