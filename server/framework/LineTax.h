// The tax fields of a slip line taken over from a source slip (an estimate's line into an order
// slip, an order's line into a shipment slip): the tax of the line's amount at its rate, rounded
// to whole yen by the party's fraction setting (CCalcBaika::GetRoundMode).
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"

namespace framework {

struct LineTax {
  com::Currency outside;   // …Sotozei
  com::Currency included;  // …Uchizei
  com::Currency fraction;  // …Hasu
};

// The tax of `amount` at `rate` for tax kind `taxKind` (prices with tax when `included` is not
// 0): a tax-exclusive line keeps it outside with its fraction, a tax-inclusive line as included
// tax; on a slip of tax kind `slipTax` 0 the line keeps neither.
LineTax ComputeLineTax(int16_t taxKind, int16_t included, com::Currency amount, com::Currency rate,
                       int16_t slipTax, int16_t fractionSetting);

}  // namespace framework
