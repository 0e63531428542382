// An approval that turns a shipment reflected books its lines into the order-received slip it
// ships from; a withdrawal that turns it unreflected takes them out again. The received backlog
// follows the order's lines, and the slip's own lines go to the stock before and after the class
// change.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/shipment/common/ShipmentFwd.h"
#include "server/shipment/regist/NSykRegistOrderOnInsert.h"

namespace nuvnsykregist::regist {

// Direction of a class change: -1 the slip becomes reflected, 0 it becomes unreflected.
inline constexpr int16_t kBecomesReflected = -1;
inline constexpr int16_t kBecomesUnreflected = 0;

// Whether the order allows the change: empty when it does, else the refusal's text
// (NSYKREG_E_DITL_INFO): a cancelled order, a finished order line shipped again, or an approved
// order whose goods line would be over-delivered or is shipped with instruction 3.
std::string CheckOrderForApproval(const ShipmentCall& call, ado::Recordset& header,
                                  ado::Recordset& lines, int16_t direction);

struct ApprovalOrder {
  ado::RecordsetPtr header;  // the order header as written back; null without order data
  ado::RecordsetPtr lines;   // the order lines as read
};

// Under the program lock "J5240T". Becoming reflected: each shipment line's quantity (in its
// order line's digits) moves onto its order line, which is finished or left open, or whose
// quantity follows an over-delivery (or an instruction 3), and what that changed beyond the
// quantities is kept under the shipment. Becoming unreflected: the shipment's quantities go back
// (ReturnShipmentToOrder) and what its approval changed is put back. Then the order header is
// written back and the received backlog follows the order's lines (kind 80), whose code it
// answers; `order` receives the header as written back and the order lines as read.
com::HRESULT UpdateOrderOnApproval(const ShipmentCall& call, const OrderBooking& booking,
                                   ado::Recordset& header, ado::Recordset& lines, int16_t direction,
                                   ApprovalOrder& order);

// The shipment's own stock around the class change (`secondCall` false before it, true after);
// with order data the lines take their order lines' warehouses in the call whose mode is not
// the direction. Answers the stock update's code, or S_OK with order data.
com::HRESULT PostApprovalStock(const ShipmentCall& call, const OrderBooking& booking,
                               int16_t slipKind, ado::Recordset& header, ado::Recordset& lines,
                               const ApprovalOrder& order, int16_t newClass, int16_t direction,
                               bool secondCall);

}  // namespace nuvnsykregist::regist
