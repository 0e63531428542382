// Whether lines of a stored shipment slip may still be deleted: not once an unreflected sales
// slip line was made from one of them, nor while the order-received slip they ship from is
// closed. Asked through the sales and order-received slip tables' count queries (2004, 2010); a
// table that cannot be created is NSYKREG_E_CREATE_IF, a failing query its COM error.
#pragma once

#include <cstdint>

#include "platform/com/SafeArray.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

// True unless a sales line of kind 50 and condition class 0 refers (NDfNSykdID) to one of the
// non-zero ids of `lineIds`, or `orderId` is not 0 and names a closed order-received slip of kind
// 80 (NJuchCloseDate not 0). A null array, or one of zeros only, runs no query and answers true
// (the sales slip table is still created).
bool LinesMayBeDeleted(const ShipmentCall& call, int32_t orderId, const com::SafeArray* lineIds);

}  // namespace nuvnsykregist::read
