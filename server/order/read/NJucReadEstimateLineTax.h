// The tax arithmetic of an order line built from an estimate line (its rates at the slip date are
// framework::ReadTaxRatePeriod's and RatesOfPeriod's): taking the tax out of the prices of a
// tax-inclusive line, and the line's own tax. Amounts, prices, quantities and rates (0.10 for ten
// per cent) are currency values.
//
// Rounding: a rounding mode (0 up, 1 down, 2 halves away from zero, as the company's setting
// reads through GetRoundingMode) rounds an amount made from a unit price; a fraction setting (0
// down, 1 up, 2 halves, the customer's NJuchNTmsmHasu) rounds a tax by its rounding code
// (framework::CCalcBaika::GetRoundMode).
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "server/framework/LineTax.h"

namespace nuvnjucregist::read {

// The amount of `quantity` at `unitPrice`, rounded to whole yen by the rounding mode.
com::Currency AmountAtPrice(com::Currency unitPrice, com::Currency quantity, int16_t roundingMode);

// A tax-inclusive `value` without the tax it contains: the tax (CalcTax of the tax kind, inclusive)
// rounded by the fraction setting to the places of a unit price of `priceDecimals` decimals (0,
// 1, or 2 for any other number), taken off the value.
com::Currency ExcludeTax(int16_t fractionSetting, int16_t taxKind, int16_t priceDecimals,
                         com::Currency rate, com::Currency value);

// The money of a line that taking the tax out of its prices changes.
struct LinePrices {
  com::Currency unitPrice;   // NJucdTanka
  com::Currency amount;      // NJucdKingaku
  com::Currency costPrice;   // NJucdGentan
  com::Currency cost;        // NJucdGenka
  com::Currency sellPrice;   // NJucdBaitan
  com::Currency sellAmount;  // NJucdBaika
  com::Currency listPrice;   // NJucdHyo
  com::Currency listPrice2;  // NJucdHyo2
};

// What taking the tax out needs of the line and the slip.
struct PriceTerms {
  com::Currency quantity;     // NJucdSuryo
  com::Currency rate;         // NJucdTaxRate: the sales side
  com::Currency costRate;     // NJucdTaxRateShi: the cost side
  int16_t taxKind = 0;        // NJucdTax
  int16_t priceDecimals = 0;  // NJucdTketa
  int16_t fractionSetting = 0;
  int16_t roundingMode = 0;
};

// Takes the tax out of the prices of a tax-inclusive line: each unit price that is not 0 loses
// its tax and its amount is made anew from it and the quantity; an amount without a unit price
// loses its tax as a whole-yen value. The cost side uses the cost rate.
void ExcludeTaxFromPrices(LinePrices& prices, const PriceTerms& terms);

// The tax fields of a line (framework::LineTax).
using framework::ComputeLineTax;
using framework::LineTax;

}  // namespace nuvnjucregist::read
