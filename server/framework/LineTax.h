// The tax fields of a slip line taken over from a source slip (an estimate's line into an order
// slip, an order's line into a shipment slip): the line's rates at the new slip's date, from the
// rate period of its tax kind, and the tax of the line's amount at its rate, rounded to whole yen
// by the party's fraction setting (CCalcBaika::GetRoundMode).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/Currency.h"

namespace components {
class ITableQueryFactory;
}

namespace framework {

// One rate period of a tax kind (the tax rate period table NTaxRate).
struct TaxRatePeriod {
  com::Currency rate;         // NTaxRateRate
  com::Currency reducedRate;  // NTaxRateReducedTaxRate
  int16_t reducedFlag = 0;    // NTaxRateReducedTaxFlg
};

// The period of `taxKind` valid at `date`, read through the rate period component `rates`;
// nullopt when none is. Its failures are raised as its COM errors.
std::optional<TaxRatePeriod> ReadTaxRatePeriod(components::ITableQueryFactory& rates,
                                               const std::string& userContext, int16_t taxKind,
                                               int32_t date);

struct LineRates {
  com::Currency sales;     // …TaxRate
  com::Currency purchase;  // …TaxRateShi
};

// The rates of a line of a product sold (`reducedSales` 1) or bought (`reducedPurchase` 1) at the
// reduced rate: the sales rate is the reduced one when the period has one (flag not 0) and the
// product is sold at it; the purchase rate only under flag 1 and a product bought at it.
LineRates RatesOfPeriod(const TaxRatePeriod& period, int16_t reducedSales, int16_t reducedPurchase);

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
