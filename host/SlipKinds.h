// The slip kinds (NDfhDkbn, NJuchDkbn, NSykhDkbn) the host's jobs write and its book check tells
// apart.
#pragma once

#include <cstdint>

namespace host {

inline constexpr int16_t kPurchaseSlip = 10;
inline constexpr int16_t kPaymentSlip = 20;
inline constexpr int16_t kShipmentSlip = 25;
inline constexpr int16_t kGoodsIssueSlip = 30;
inline constexpr int16_t kSalesSlip = 50;
inline constexpr int16_t kDepositSlip = 60;
inline constexpr int16_t kOrderReceived = 80;
inline constexpr int16_t kPurchaseOrder = 85;

}  // namespace host
