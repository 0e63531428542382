// The tax steps of the lines of a shipment slip taken over from an order or an estimate:
//
//   base date   the company's tax-rate base date setting: 1 keeps the source's rates and codes
//               and the source's date in NSykhMotoDenpYmd; 0 takes the rates at the shipment date
//               and clears NSykhMotoDenpYmd; another value takes the rates at the shipment date
//               and leaves NSykhMotoDenpYmd
//   rates       the rate period of the line's tax kind at the shipment date: the sales rate is
//               the reduced one when the period has one (flag not 0) and the product is sold at
//               it; the purchase rate only under flag 1 and a product bought at it; a line of
//               kind 4 buys at 0
//   line tax    the tax of the line's amount rounded to whole units by the customer's fraction
//               setting: outside tax and its fraction for prices without tax, inside tax for
//               prices with it; none under shipment tax kind 0
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/shipment/common/NSykMasterRows.h"

namespace nuvnsykregist {

struct ShipmentCall;

namespace read {

inline constexpr int16_t kSourceRates = 1;

// Writes NSykhMotoDenpYmd of `header`'s current row for `setting` and updates the row.
void PutOriginalSlipDate(ado::Recordset& header, int16_t setting, int32_t sourceDate);

struct LineRates {
  com::Currency sales;     // NSykdTaxRate
  com::Currency purchase;  // NSykdTaxRateShi
};

// The rates of a line of tax kind `taxKind` and line kind `lineKind` selling `product` at `date`,
// read through the rate period component `rates`. A tax kind without a period at the date is
// NSYKREG_E_MST_NOT_EXIST, its message naming the tax kind and the date.
LineRates RatesAtDate(const ShipmentCall& call, components::ITableQueryFactory& rates,
                      int16_t taxKind, int16_t lineKind, const ProductRow& product, int32_t date);

struct LineTax {
  com::Currency outside;   // NSykdSotozei
  com::Currency inside;    // NSykdUchizei
  com::Currency fraction;  // NSykdHasu
};

// The tax of a line: tax kind `taxKind` (NSykdTax), prices with tax when `included` is not 0
// (NSykdKomi), its `amount` at `rate`, on a slip of tax kind `slipTax` for a customer of fraction
// setting `fractionSetting`.
LineTax ComputeLineTax(int16_t taxKind, int16_t included, com::Currency amount, com::Currency rate,
                       int16_t slipTax, int16_t fractionSetting);

}  // namespace read
}  // namespace nuvnsykregist
