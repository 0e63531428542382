// Giving a shipment's quantities back to the order-received slip it shipped from, when the slip
// is deleted, its approval is withdrawn or an update makes a reflected slip unreflected: each
// stored line's unsold quantity leaves its order line's NJucdHaraiRuikei, the line opens again
// when something is open, and what the shipment changed beyond that is put back.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/shipment/common/ShipmentFwd.h"
#include "server/shipment/regist/NSykRegistOrderOnInsert.h"

namespace nuvnsykregist::regist {

// Under the program lock "J5240T" (taken after any shipment lock): ReturnShipmentToOrder, what
// the shipment kept of the order's lines put back (RestoreOrderImages), the order header written
// back (its totals recomputed when lines were put back), and the received backlog moved by what
// the order's lines count now (kind 80), whose code it answers.
// `stored`, when given, holds the shipment's stored lines as the caller read them (all of them),
// which are then not read again.
com::HRESULT UpdateOrderOnDelete(const ShipmentCall& call, const OrderBooking& booking,
                                 int32_t shipmentId, int32_t orderId,
                                 ado::Recordset* stored = nullptr);

// The stored lines of shipment `shipmentId` given back to order `orderId`: each line's quantity
// not yet invoiced leaves its order line's NJucdHaraiRuikei, a raised line gives back what is no
// longer delivered of it (framework::OrderLineRaises), and the order line opens again when
// something is open. NSYKREG_E_DITL_INFO when the order was cancelled (NJuchCloseDate set).
// Answers whether a raise was given back (a line's quantity or amounts changed).
bool ReturnShipmentToOrder(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId,
                           int32_t shipmentId, ado::Recordset* stored = nullptr);

// ReturnShipmentToOrder, then what the shipment kept of the order's lines put back
// (RestoreOrderImages); where a raise was given back or taken again on the way, or a later
// slip's tax lines stand over what was put back, the order's tax lines follow its lines, each
// keeping its id (RewriteOrderTaxLines). Answers whether the order's totals must be recomputed.
bool TakeShipmentBackFromOrder(const ShipmentCall& call, const OrderBooking& booking,
                               int32_t orderId, int32_t shipmentId,
                               ado::Recordset* stored = nullptr);

}  // namespace nuvnsykregist::regist
