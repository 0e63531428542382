// A reflected shipment changed and still reflected: its order-received lines follow the change.
// Per order line, what the slip's goods lines ship of it now (in the order line's digits) less
// what its stored lines shipped moves onto the line's NJucdHaraiRuikei; a link the update drops
// gives its quantity back, a new link books its quantity; the line is reopened, finished, or its
// order quantity follows an over-delivery.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/shipment/common/ShipmentFwd.h"
#include "server/shipment/regist/NSykRegistOrderOnInsert.h"

namespace nuvnsykregist::regist {

// Under the program lock "J5240T" (taken after the shipment's lock): ReapplyShipmentToOrder for
// order `orderId`, the order header written back, what the change did to the order beyond what
// it ships kept under the shipment with what it kept before (OrderFollow), and the received
// backlog moved by what the order's lines count now (kind 80), whose code it answers.
// `storedLines`: the shipment's stored lines as the caller read them to rewrite them, used while
// the call keeps the database's write lock over the order's lock (else, or without them, they are
// read).
com::HRESULT UpdateOrderOnUpdate(const ShipmentCall& call, const OrderBooking& booking,
                                 int32_t shipmentId, int32_t orderId, ado::Recordset& lines,
                                 ado::Recordset* storedLines = nullptr);

// The rules: each order line moves by what the new lines ship of it less what the stored lines
// shipped (a link the update drops gives its quantity back, a new link books its quantity); a
// goods line is then reopened, finished, or its quantity follows an over-delivery. Answers
// whether the order's totals must be recomputed. NSYKREG_E_DITL_INFO: a quantity moved on a
// cancelled order, or more than ordered on an approved one.
// `storedLines`: the shipment's stored lines, when the caller holds them as they are (else they
// are read).
bool ReapplyShipmentToOrder(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId,
                            int32_t shipmentId, ado::Recordset& lines,
                            ado::Recordset* storedLines = nullptr);

}  // namespace nuvnsykregist::regist
