// Giving a shipment's quantities back to the order-received slip it shipped from, when the slip
// is deleted or an update makes a reflected slip unreflected: each stored line's unsold quantity
// leaves its order line's NJucdHaraiRuikei, and the line opens again when something is open.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/shipment/common/ShipmentFwd.h"
#include "server/shipment/regist/NSykRegistOrderOnInsert.h"

namespace nuvnsykregist::regist {

// Under the program lock "J5240T" (taken after any shipment lock): ReturnShipmentToOrder, the
// order header written back, and when a line moved the stock update of the change rows (kind 80,
// mode -1), whose code it answers; S_OK otherwise.
com::HRESULT UpdateOrderOnDelete(const ShipmentCall& call, const OrderBooking& booking,
                                 int32_t shipmentId, int32_t orderId);

// The stored lines of shipment `shipmentId` given back to order `orderId`; the changed order
// lines are appended to `changes` with the quantity given back. NSYKREG_E_DITL_INFO when the
// order was cancelled (NJuchCloseDate set).
void ReturnShipmentToOrder(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId,
                           int32_t shipmentId, ado::Recordset& changes);

}  // namespace nuvnsykregist::regist
