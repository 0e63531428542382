/*
 * Rounds amounts under a fraction setting, which GetRoundMode turns into a rounding mode, and maps
 * a price's digit setting to decimal places.
 */
#include "server/framework/FractionRounding.h"

#include "platform/tools/Rounding.h"
#include "server/framework/CalcBaika.h"

namespace framework {

com::Currency RoundByFraction(com::Currency value, int decimals, int16_t fractionSetting) {
  return nuvtools::RoundCurrency(value, decimals, CCalcBaika::GetRoundMode(fractionSetting));
}

// A negative setting also gives 2.
int PriceDecimals(int16_t digits) {
  return digits == 0 ? 0 : digits == 1 ? 1 : 2;
}

}  // namespace framework
