// CCalcBaika: the sales-amount calculations the servers share: the consumption tax of an
// amount, the rounding mode of a fraction-handling setting, and the cases a quantity makes.
// Amounts, rates (fractions: 0.08 for eight per cent) and quantities are currency values.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"

namespace framework {

class CCalcBaika {
 public:
  virtual ~CCalcBaika() = default;

  // The tax, unrounded (the caller rounds with GetRoundMode's mode): 0 when the amount, the tax
  // switch or the rate is 0; amount × (1 + rate) − amount when taxIncluded is 0 (the amount is
  // without tax); amount × rate ÷ (1 + rate) otherwise (the amount contains the tax). Throws
  // ComError(DISP_E_OVERFLOW) when a step leaves the currency range.
  static com::Currency CalcTax(int16_t taxSwitch, int16_t taxIncluded, com::Currency amount,
                               com::Currency rate);

  // The tools library's rounding mode of a fraction-handling setting: 0 → 2, 1 → 4, else 3.
  static int16_t GetRoundMode(int16_t fractionSetting);

  // The number of whole cases the quantity makes: 0 when unitsPerCase or caseSwitch is 0, when
  // the quantity is not an exact multiple of unitsPerCase (fractions included), or when the
  // cases are not below 10000.
  static int16_t CalcCaseCount(int16_t unitsPerCase, int16_t caseSwitch, com::Currency quantity);
};

}  // namespace framework
