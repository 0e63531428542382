// CCalcBaika of the shipment server: the framework's price calculations (tax, rounding mode,
// case count) and the ones the shipment slips add. Amounts, rates (fractions: 0.1 for ten per
// cent) and quantities are currency values; the arithmetic is the tools library's.
//
// The two that depend on the company's fraction setting (the company rounding and the amount of
// a line) are members of CNSykRegistBase, which keeps the company settings of the call, and
// reach the setting-free CalcAmountFor below.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "server/framework/CalcBaika.h"

namespace nuvnsykregist {

class CCalcBaika : public framework::CCalcBaika {
 public:
  // Amounts are held within ± this: a line is never stored with an amount the slip totals
  // cannot carry, on either side.
  static constexpr int64_t kMaxAmount = 9'999'999'999;

  // 0 → 1, 1 → 0, any other value → 2.
  static int16_t InvertTaxKind(int16_t kind);

  // The amount without the tax it contains: amount − CalcTax(taxKind, 1, amount, rate) rounded
  // to 0, 1 or 2 decimals (digits 0, 1, other) by GetRoundMode(fractionSetting). A tax kind, rate
  // or amount of 0 leaves the amount as it is.
  static com::Currency CalcRoundedTax(int16_t fractionSetting, int16_t taxKind, int16_t digits,
                                      com::Currency rate, com::Currency amount);

  // The amount of `quantity` under the fraction setting `fractionSetting`: by the unit price
  // when it is not 0 (the tools library's amount of a quantity); without one, the base amount
  // prorated from the base quantity to `quantity` (baseAmount × quantity ÷ baseQuantity), or the
  // base amount as it is when the base quantity is 0 (nothing to prorate by). Rounded to whole
  // units by GetRoundMode(fractionSetting), then held within ±kMaxAmount. Throws
  // ComError(DISP_E_OVERFLOW) when a step leaves the currency range.
  static com::Currency CalcAmountFor(int16_t fractionSetting, com::Currency quantity,
                                     com::Currency unitPrice, com::Currency baseQuantity,
                                     com::Currency baseAmount);
};

}  // namespace nuvnsykregist
