// The order-received slip of a shipment whose in-transit remainder is cancelled takes the
// remainder back onto its lines' open quantities; a restore books it again.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/shipment/common/ShipmentFwd.h"
#include "server/shipment/regist/NSykRegistOrderOnInsert.h"

namespace nuvnsykregist::regist {

// Under the program lock "J5240T": per stored line, its unsold quantity (NSykdSuryo -
// NSykdRuikei, in the order line's digits) leaves (cancel) or joins (restore) its order line's
// NJucdHaraiRuikei, which is reopened or finished accordingly; the header is written back with
// its totals, and the received backlog follows the order's lines (kind 80), whose code it
// answers.
com::HRESULT UpdateOrderOnClose(const ShipmentCall& call, const OrderBooking& booking,
                                ado::Recordset& header, ado::Recordset& lines, bool cancel);

}  // namespace nuvnsykregist::regist
