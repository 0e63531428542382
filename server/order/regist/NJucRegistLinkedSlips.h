// The slips made from an order slip: the sales (for an order received) or purchase slips whose
// NDfhNJuchID names it, current and past, and for an order received the sales shipment slips
// (kind 25) whose NSykhNJuchID names it, of condition class 0 or 1.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// The refusal text that lists the first three slip numbers made from the slip (", …" after them)
// for a change back to unreflected; empty when none refers to it.
std::string LinkedSlipsRefusal(const OrderCall& call, int16_t slipKind, int32_t slipId);

// The current sales slips (`orderReceived`) or purchase slips of condition class
// `conditionClass` (0 unreflected, 1 reflected) made from the slip, as the sales slip table
// answers them.
ado::RecordsetPtr SlipsMadeFrom(const OrderCall& call, bool orderReceived, int32_t slipId,
                                int16_t conditionClass);
inline ado::RecordsetPtr UnreflectedSlipsMadeFrom(const OrderCall& call, bool orderReceived,
                                                  int32_t slipId) {
  return SlipsMadeFrom(call, orderReceived, slipId, 0);
}

// The sales shipment slips (kind 25) of condition class 0 or 1 made from order received `slipId`.
ado::RecordsetPtr ShipmentsMadeFrom(const OrderCall& call, int32_t slipId);

}  // namespace nuvnjucregist::regist
