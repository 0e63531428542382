// The amounts, quantities and unit prices of the client's slip held against what a slip may carry
// (framework/SlipFigureLimits.h), before a saving road reads or writes anything: a header total
// beyond ten digits is refused with NDFREG_E_HEAD_INFO, a line figure beyond its limit with
// NDFREG_E_DITL_INFO, each with the screens' text for it (1801 to 1805).
#pragma once

#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Checks the header's current row and every line (`lines` left on its first row). Throws the
// refusal.
void CheckClientFigures(const RegistCall& call, const ado::Recordset& header,
                        ado::Recordset& lines);

}  // namespace nuvndfregist::regist
