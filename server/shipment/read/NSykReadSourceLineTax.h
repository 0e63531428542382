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
#include "server/framework/LineTax.h"
#include "server/shipment/common/NSykMasterRows.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

inline constexpr int16_t kSourceRates = 1;

// Writes NSykhMotoDenpYmd of `header`'s current row for `setting` and updates the row.
void PutOriginalSlipDate(ado::Recordset& header, int16_t setting, int32_t sourceDate);

// The sales rate (NSykdTaxRate) and the purchase rate (NSykdTaxRateShi) of a line.
using framework::LineRates;

// The rates of a line of tax kind `taxKind` and line kind `lineKind` selling `product` at `date`,
// read through the rate period component `rates`. A tax kind without a period at the date is
// NSYKREG_E_MST_NOT_EXIST, its message naming the tax kind and the date.
LineRates RatesAtDate(const ShipmentCall& call, components::ITableQueryFactory& rates,
                      int16_t taxKind, int16_t lineKind, const ProductRow& product, int32_t date);

// The tax fields of a line (framework::LineTax).
using framework::ComputeLineTax;
using framework::LineTax;

}  // namespace nuvnsykregist::read
