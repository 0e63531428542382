// Booking a shipment into the order-received slip it ships from: each line's instruction
// (NsykdSiji) moves its quantity onto its order line (NJucdHaraiRuikei) and decides whether the
// line is finished; on an insert the open order lines the slip left out are closed at what was
// delivered, or deleted when nothing was; then the order's amounts, tax lines and header follow,
// and the received backlog follows the order's lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

class OrderLines;

struct OrderBooking {
  std::string_view programClass;
  int16_t vendorType = 0;
  bool fromUpdate = false;  // an update books: left-out order lines are not touched
  bool newSlip = false;     // the call wrote the shipment: it has kept nothing of the order yet
};

// Under the program lock "J5240T" (taken after the shipment's own lock, never before it):
// ApplyShipmentToOrder, the order header written back, what the booking changed beyond what it
// shipped kept under the shipment `header` names (OrderFollow, NSykRegistOrderLines.h), and the
// received backlog moved by what the order's lines count now (kind 80), whose code it answers.
// REQUIRES: the header is written (NSykhID set).
com::HRESULT UpdateOrderOnInsert(const ShipmentCall& call, const OrderBooking& booking,
                                 ado::Recordset& header, ado::Recordset& lines);

// The rules of the booking for order `orderId` of a shipment of `conditionClass`: each line that
// names an open order line books it by its instruction (a line of instruction 0 books nothing and
// leaves its order line open); on an insert the open lines no line names are left out. Answers
// whether the order's totals must be recomputed (an order quantity or the set of its lines
// changed). Every quantity moved is first converted to the order line's digits. Refusals:
// NSYKREG_E_DITL_INFO for more than ordered on an approved order, for a left-out line on an
// approved order (a reflected shipment), and for a left-out line other unreflected slips use.
bool ApplyShipmentToOrder(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId,
                          int16_t conditionClass, ado::Recordset& lines);

// The order's tax lines made again from its lines as they now stand: the tax lines among `all`
// (the order's lines as read) deleted, the rest read again and handed to
// RegenerateOrderTaxLines with the booking's program class and vendor type. Nothing for an
// order without lines.
void RemakeOrderTaxLines(const ShipmentCall& call, const OrderBooking& booking, OrderLines& all,
                         int32_t orderId, ado::Recordset& orderHeader);

}  // namespace nuvnsykregist::regist
