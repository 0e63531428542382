// The sales slips made from a shipment slip (NDfhNSykhID), unreflected or reflected, in the sales
// slip table `table` (the current NDfh or the archived OldNDfh): the query the approval
// withdrawal and the update ask, for the caller to order and open.
#pragma once

#include <cstdint>

#include "server/framework/ComponentQuery.h"

namespace nuvnsykregist::regist {

framework::ComponentQuery SalesSlipsOfShipment(components::ITableQueryFactory& sales, int32_t table,
                                               int32_t shipmentId);

}  // namespace nuvnsykregist::regist
