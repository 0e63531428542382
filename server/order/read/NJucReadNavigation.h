// Moving between the stored order slips of a kind, and the slip-number check, through the order
// slip table (its navigation and its header query 2010). A table that cannot be created is
// NJUCREG_E_CREATE_IF; its failures are raised as its COM errors.
//
//   Slips(call).LastId(kind)                 the id of the last slip of `kind`; 0 without one
//   Slips(call).PreviousId(kind, conditions) the nearest slip before (after) the condition row's
//   Slips(call).NextId(kind, conditions)     slip (a row of the layout "NJuchID"); 0 without one
//   Slips(call).LastDate(kind, kind)         NJuchYmd1 of the last slip of `kind`; -1 without one
//   Slips(call).NumberTaken(kind, number)    whether a stored slip of `kind` carries `number`
#pragma once

#include "platform/components/interfaces/SlipInterfaces.h"
#include "server/framework/SlipTableReads.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::read {

using SlipReads = framework::SlipTableReads<components::IOrderSlipNavigation, OrderCall>;

SlipReads Slips(const OrderCall& call);

}  // namespace nuvnjucregist::read
