// The slip kinds (NDfhDkbn, and the kind columns of the linked order and shipment slips) and line
// kinds the sales slip server's steps tell apart, named once.
#pragma once

#include <cstdint>

namespace nuvndfregist {

inline constexpr int16_t kPurchaseSlip = 10;           // purchase (supplier side)
inline constexpr int16_t kShipmentSlip = 25;           // shipment (NSykhDkbn, NsykdDkbn)
inline constexpr int16_t kSalesSlip = 50;              // sales (customer side)
inline constexpr int16_t kTransferSlip = 70;           // transfer between warehouses
inline constexpr int16_t kTransferReceivingLine = 71;  // a transfer slip's own lines
inline constexpr int16_t kTransferIssuingLine = 72;    // the issuing lines made from them
inline constexpr int16_t kOrderReceivedSlip = 80;      // order received (NJuchDkbn, NJucdDkbn)
inline constexpr int16_t kPurchaseOrderSlip = 85;      // purchase order

// The order kind a purchase or sales slip is made from.
constexpr int16_t OrderKindOf(int16_t slipKind) {
  return slipKind == kPurchaseSlip ? kPurchaseOrderSlip : kOrderReceivedSlip;
}

}  // namespace nuvndfregist
