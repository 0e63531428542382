// What every shipment road that moves quantities on an order-received slip (NJuch, NJucd; slip
// kind 80) shares: the open amount of an order line, its amounts after its quantity changed, the
// header totals, and the header written back after its lines.
//
// Order line quantities: NJucdSuryo ordered; NJucdRuikei delivered by sales slips (read, never
// changed here); NJucdHaraiRuikei delivered by shipments; open = NJucdSuryo − NJucdRuikei −
// NJucdHaraiRuikei. Order rows are never written as built: the changed row and the row as read go
// through the field-table update, so only the columns that differ are written.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "server/shipment/common/ShipmentFwd.h"
#include "server/shipment/regist/NSykRegistOrderLineColumns.h"

namespace nuvnsykregist::regist {

// The open amount (NJucdZan) of the order line at the current row: its whole amount while
// nothing is delivered and it is open; 0 once it is finished; otherwise its open quantity priced
// at its unit price, or its amount prorated to the open quantity without a unit price (rounded by
// the company's fraction setting; an ordered quantity of 0 keeps the whole amount). Changes
// nothing.
com::Currency CalcOrderRemainder(const ShipmentCall& call, const ado::Recordset& line);
// The same, the line's columns found before (OrderLineColumns::Of of `line`).
com::Currency CalcOrderRemainder(const ShipmentCall& call, const ado::Recordset& line,
                                 const OrderLineColumns::Found& columns);

// The current order line's quantity changed from `oldQuantity` to its NJucdSuryo: its amount,
// cost amount and selling-price amount priced (or, without a unit value, prorated from the old
// quantity; an old quantity of 0 keeps them) and capped, its tax split by the customer's fraction
// setting (the customer of `orderHeader`'s current row at `referenceDate`) and its gross profit.
// The row is updated.
void RecalcOrderAmounts(const ShipmentCall& call, com::Currency oldQuantity, int32_t referenceDate,
                        const ado::Recordset& orderHeader, ado::Recordset& line);

// The header totals NJuchKingaku1 (amounts), NJuchKingaku2 (outside tax) and NJuchKingaku3
// (inside tax) of the order at `orderHeader`'s current row from `orderLines`, as every order's
// are (framework/OrderTotals.h); a total whose amounts and outside tax pass ±9,999,999,999 is
// written as that limit with the sign of the total and both taxes 0. The header row is updated;
// the lines' cursor stays.
void RecalcOrderTotals(const ShipmentCall& call, ado::Recordset& orderHeader,
                       ado::Recordset& orderLines);

// Writes the order header `orderId` back after its lines were written: its NJuchDenku (1 when
// every line but tax lines is finished, else 0), program class and vendor type and, with
// `recomputeTotals`, its totals. A row holding the header as written back is appended to
// `headerOut` (in the header's layout) and is its current row. An order without its header
// changes nothing (headerOut untouched); an order without lines loses its header.
// NSYKREG_E_CREATE_IF without the order component, NSYKREG_E_CREATE_SCHEMA without a layout; the
// component's failures are raised as COM errors.
void UpdateOrderSlip(const ShipmentCall& call, std::string_view programClass, int16_t vendorType,
                     bool recomputeTotals, int32_t orderId, ado::Recordset& headerOut);

}  // namespace nuvnsykregist::regist
