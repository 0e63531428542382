// Moving between the stored shipment slips of a kind, and the slip-number check, through the
// shipment slip table (its navigation and its header query 2043). A table that cannot be
// created is NSYKREG_E_CREATE_IF; its failures are raised as its COM errors.
//
//   Slips(call).LastId(kind)                 the id of the last slip of `kind`; 0 without one
//   Slips(call).PreviousId(kind, conditions) the nearest slip before (after) the condition row's
//   Slips(call).NextId(kind, conditions)     slip (a row of the layout "NSykhID", passed to the
//                                            table as it is); 0 without one
//   Slips(call).LastDate(kind, kShipmentSlip) NSykhYmd1 of the last slip of `kind`, read as a
//                                            slip of kind 25 (a last slip of another kind gives
//                                            none); -1 without one
//   Slips(call).NumberTaken(kind, number)    whether a stored slip of `kind` carries `number`
#pragma once

#include "platform/components/interfaces/SlipInterfaces.h"
#include "server/framework/SlipTableReads.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::read {

using SlipReads = framework::SlipTableReads<components::IShipmentSlipNavigation, ShipmentCall>;

SlipReads Slips(const ShipmentCall& call);

}  // namespace nuvnsykregist::read
