// The order lines of a slip built from an estimate: one line per estimate line in NMitdEda order,
// the estimate's tax lines (line kind 7) left out (the slip's tax lines are made anew), filled
// from the estimate line and from the product, warehouse and tax rate valid at the slip date.
//
// The company's tax-rate base date setting CompLastTaxRateBaseDateHan decides where the rates
// come from and what the header's source slip date NJuchMotoDenpYmd says:
//
//   setting  NJuchMotoDenpYmd    line rates and tax codes
//   0        0                   the rate period valid at the slip date; code made for the date
//   1        the estimate date   the estimate line's (NMitdTaxRate, NMitdTaxRateShi, NMitdTaxCode)
//   other    left as it was      as for 0
//
// The build stops at the first line it cannot take over: a product the master does not hold at
// the slip date or whose class periods do not hold it (products of kind 4 are exempt), a line
// project not valid at the slip date, or a line beyond the 200 that one slip holds. A stop is no
// failure: the header's NJuchResult becomes 1 and the lines built so far stay.
//
// Line kinds: 0 goods (the only kind with a warehouse and a mark), 4 without tax (tax code "00",
// rates 0 and no tax), 7 tax line.
#pragma once

#include <cstdint>

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

// The most lines one order slip holds.
inline constexpr int32_t kMaxSlipLines = 200;

// Appends to `lines` (layout "NJucdID") the lines built from `estimateLines` (NMitd rows in line
// order) for the header's current row (layout "NJuchResult", built from the estimate header's
// current row), and sets the header's NJuchMotoDenpYmd (and NJuchResult on a stop), updating it.
// `estimateKind` chooses the side of the company's rounding. `projects` holds the estimate's
// projects.
//
// Refusals: NJUCREG_E_CREATE_IF when a component cannot be created (the tax code master fails as
// its own COM error); NJUCREG_E_MST_NOT_EXIST when no rate period of a line's tax kind is valid
// at the slip date (rates taken at the slip date), or no warehouse "0000" is when a goods line's
// warehouses are not. Components' and recordsets' failures are raised as COM errors.
void BuildLinesFromEstimate(const OrderCall& call, const framework::CPJManager& projects,
                            int16_t estimateKind, ado::Recordset& header,
                            ado::Recordset& estimateHeader, ado::Recordset& estimateLines,
                            ado::Recordset& lines);

}  // namespace nuvnjucregist::read
