// The two roads that write a whole order slip, inside the method's business call: InsertSlip
// registers a new order-received (80) or purchase-order (85, 86) slip, UpdateSlip replaces a
// stored one. Both check the client's recordsets and the pre-write check (not for kind 86), hold
// the slip family's program lock ("J5240T" for 80, "P5240T" otherwise) to their end, check the
// dates and masters, build the rows to store, write them and move the stock table. A kind-86 slip
// is written as 85 throughout, header and lines alike. Any failure leaves the call's transaction
// to be rolled back by the frame's vote.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

struct SlipWrite {
  int16_t slipKind = 0;  // as the client sent it: 80, 85 or 86
  ado::Recordset* header = nullptr;
  ado::Recordset* lines = nullptr;
  std::string_view programClass;
  int16_t vendorType = 0;
  std::string_view callerName;  // the caller's account: lock owner and input user
};

class StockRun;

// The stored header row (its new NJuchID and NJuchDenno) for the caller. With `run`, a kind-86
// slip's stock moves are kept in it (StockRun) instead of being handed over at once.
ado::RecordsetPtr InsertSlip(const OrderCall& call, const SlipWrite& slip, bool updateJournalNumber,
                             StockRun* run = nullptr);
void UpdateSlip(const OrderCall& call, int32_t slipId, const SlipWrite& slip);

}  // namespace nuvnjucregist::regist
