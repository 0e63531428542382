// The amounts, quantities and unit prices of the client's order slip held against what a slip
// may carry (framework/SlipFigureLimits.h), before a road reads or writes anything: a header
// total beyond ten digits is refused with NJUCREG_E_HEAD_INFO, a line figure beyond its limit with
// NJUCREG_E_DITL_INFO, each with the screens' text for it (1801 to 1805).
#pragma once

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// Checks the header's current row and every line (`lines` left on its first row). Throws the
// refusal.
void CheckClientFigures(const OrderCall& call, const ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvnjucregist::regist
