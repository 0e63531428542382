// The slip kinds (NDfhDkbn, and the kind columns of the linked order and shipment slips) and line
// kinds the sales slip server's steps tell apart, named once.
#pragma once

#include <cstdint>

namespace nuvndfregist {

inline constexpr int16_t kPurchaseSlip = 10;           // purchase (supplier side)
inline constexpr int16_t kPaymentSlip = 20;            // payment (supplier side)
inline constexpr int16_t kShipmentSlip = 25;           // shipment (NSykhDkbn, NsykdDkbn)
inline constexpr int16_t kGoodsIssueSlip = 30;         // goods issue (customer side)
inline constexpr int16_t kSalesSlip = 50;              // sales (customer side)
inline constexpr int16_t kDepositSlip = 60;            // deposit (customer side)
inline constexpr int16_t kTransferSlip = 70;           // transfer between warehouses
inline constexpr int16_t kTransferReceivingLine = 71;  // a transfer slip's own lines
inline constexpr int16_t kTransferIssuingLine = 72;    // the issuing lines made from them
inline constexpr int16_t kOrderReceivedSlip = 80;      // order received (NJuchDkbn, NJucdDkbn)
inline constexpr int16_t kPurchaseOrderSlip = 85;      // purchase order

// The line kind (NDfMkbn, NJucdMkbn) of a consumption-tax line.
inline constexpr int16_t kConsumptionTaxLine = 7;

// The slip class (NDfhDenku) of a tax adjustment slip, which keeps the client's number, input
// user and reflected flags.
inline constexpr int16_t kOwnNumberClass = 7;
// The line class (NDfKu) of a line that offsets the other side.
inline constexpr int16_t kOffsetLine = 4;
// The order taking (NDfSiji) of a line that takes its order line whole.
inline constexpr int16_t kWholeQuantity = 1;

// The order kind a purchase or sales slip is made from.
constexpr int16_t OrderKindOf(int16_t slipKind) {
  return slipKind == kPurchaseSlip ? kPurchaseOrderSlip : kOrderReceivedSlip;
}

}  // namespace nuvndfregist
