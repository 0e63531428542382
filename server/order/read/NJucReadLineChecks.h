// Whether stored order lines may be deleted: not while an unreflected line (condition class 0)
// of the linked sales-side slips refers to one of them (sales slips 50 for order-received slips,
// purchase slips 10 for purchase orders, slip kind 0 for any other kind), nor, for an
// order-received slip, an unreflected shipment line (kind 25).
#pragma once

#include <cstdint>

#include "platform/com/SafeArray.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

// The line ids are the elements of `lineIds` that are not 0; with none (or no array) the answer
// is yes without a query. Counting queries 2004 (sales lines by NDfNJucdID) and 2044 (shipment
// lines by NSykdNJucdID) of the sales and shipment slip tables; NJUCREG_E_CREATE_IF when one
// cannot be created.
bool LinesMayBeDeleted(const OrderCall& call, int16_t kind, const com::SafeArray* lineIds);

}  // namespace nuvnjucregist::read
