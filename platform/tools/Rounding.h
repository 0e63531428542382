// The tools library's rounding of amounts and quantities.
//
// Rounding modes (what the servers pass; a company's or partner's fraction setting becomes a mode
// through RoundModeForFraction):
//
//   mode  rounding                         fraction setting  example to 0 decimals
//   2     down, toward zero (切り捨て)       0                 1.9 -> 1,   -1.9 -> -1
//   3     halves away from zero (四捨五入)   2 (any other)     1.5 -> 2,   -1.5 -> -2,  1.49 -> 1
//   4     up, away from zero (切り上げ)      1                 1.1 -> 2,   -1.1 -> -2
//
// Negative amounts (returns, discounts) round as the mirror image of positive ones, so a return
// slip takes back exactly what the sale added. Any other mode is refused with E_INVALIDARG.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "platform/com/HResult.h"

namespace nuvtools {

constexpr int kRoundDown = 2;
constexpr int kRoundHalfUp = 3;
constexpr int kRoundUp = 4;

// The rounding mode of a fraction setting: 0 -> 2, 1 -> 4, any other value -> 3.
int RoundModeForFraction(int16_t fractionSetting);

// Rounds `value` to `decimals` places (0 to 4; more than 4 leaves the value as it is) by `mode`.
// E_INVALIDARG for negative decimals or an unknown mode, DISP_E_OVERFLOW when rounding away from
// zero leaves the currency range; `out` untouched on failure.
com::HRESULT TryRoundCurrency(com::Currency value, int decimals, int mode, com::Currency& out);
// The same, throwing com::ComError with the code.
com::Currency RoundCurrency(com::Currency value, int decimals, int mode);

// Brings a quantity kept with `sourceDecimals` places to a line that keeps `targetDecimals`.
// When the target keeps as many places as the source or more (or 4 or more) the quantity comes
// back unchanged; otherwise it is rounded to the target's places. `mode` is one of the rounding
// modes above, or one of the precision codes the servers pass (8, 7, 6, 5 for a quantity with a
// target of 0, 1, 2 or more places; 9 and 6 for a unit price of 0 or more places), which round
// halves away from zero: a quantity or price is never silently cut.
// E_INVALIDARG for negative decimals or an unknown mode; DISP_E_OVERFLOW as TryRoundCurrency.
com::HRESULT TryConvertQuantityPrecision(com::Currency quantity, int sourceDecimals,
                                         int targetDecimals, int mode, com::Currency& out);
com::Currency ConvertQuantityPrecision(com::Currency quantity, int sourceDecimals,
                                       int targetDecimals, int mode);

// The amount of `quantity` at `unitPrice` under a fraction setting: the exact product rounded to
// whole yen by the setting's mode (RoundModeForFraction). The product is rounded once, from its
// exact value, never from a four-decimal intermediate. DISP_E_OVERFLOW when the amount leaves the
// currency range.
com::HRESULT TryAmountOfQuantity(com::Currency quantity, com::Currency unitPrice,
                                 int16_t fractionSetting, com::Currency& amount);
com::Currency AmountOfQuantity(com::Currency quantity, com::Currency unitPrice,
                               int16_t fractionSetting);

}  // namespace nuvtools
