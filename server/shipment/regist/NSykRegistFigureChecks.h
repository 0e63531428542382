// The amounts, quantities and unit prices of the client's shipment slip held against what a slip
// may carry (framework/SlipFigureLimits.h), before a road reads or writes anything: a header
// total beyond ten digits is refused with NSYKREG_E_HEAD_INFO, a line figure beyond its limit with
// NSYKREG_E_DITL_INFO, each with the screens' text for it (1801 to 1805).
#pragma once

#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// Checks the header's current row and every line (`lines` left on its first row). Throws the
// refusal.
void RequireFiguresWithinLimits(const ShipmentCall& call, const ado::Recordset& header,
                                ado::Recordset& lines);

}  // namespace nuvnsykregist::regist
