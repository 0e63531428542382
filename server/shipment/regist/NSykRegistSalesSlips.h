// The sales slips made from a shipment slip (NDfhNSykhID), unreflected or reflected, in the sales
// slip table `table` (the current NDfh or the archived OldNDfh): the query the approval
// withdrawal and the update ask, for the caller to order and open. A refusal because of such
// slips names their numbers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

framework::ComponentQuery SalesSlipsOfShipment(components::ITableQueryFactory& sales, int32_t table,
                                               int32_t shipmentId);

// Adds the slip numbers (NDfhDenno, trimmed) of `rows` to `list`, comma-separated, three in all
// at the most: a fourth row ends the list with ",…". `listed` counts the rows over calls, so that
// one list can run over the current and the archived table.
void ListSalesNumbers(ado::Recordset& rows, std::string& list, int& listed);

// The numbers of the sales slips made from shipment `shipmentId`, current and archived, listed as
// ListSalesNumbers does; empty when there are none.
std::string SalesNumbersOfShipment(const ShipmentCall& call, int32_t shipmentId);

}  // namespace nuvnsykregist::regist
