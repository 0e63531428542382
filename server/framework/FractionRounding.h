// An amount rounded as a partner's or the company's fraction-handling setting asks.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"

namespace framework {

// `value` rounded to `decimals` places in the mode of `fractionSetting` (CCalcBaika::GetRoundMode).
// Throws ComError as nuvtools::RoundCurrency does.
com::Currency RoundByFraction(com::Currency value, int decimals, int16_t fractionSetting);

// The places an amount of a unit price kept with `digits` decimals is rounded to: 0, 1, or 2 for
// any other setting.
int PriceDecimals(int16_t digits);

}  // namespace framework
