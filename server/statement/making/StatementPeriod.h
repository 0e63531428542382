// The period a registration stores its statements under (SH_Kikan_Start to SH_Kikan_End). The
// writer replaces a party's statement of the same period end, and the billed marks go to the
// slips dated in the period, so a period that is no period would replace stored statements with
// ones that bill nothing, or mark slips of a period nobody asked for. It is checked before
// anything is computed or written.
#pragma once

#include "platform/ado/Recordset.h"
#include "server/statement/common/StatementCall.h"

namespace nsst {

// Refuses with NSST_E_BAD_CONDITION a start or end that is no calendar day (20241301, 0, -1,
// 99999999: "不正な日付が使用されています") and a start after the end (message 859). A value that
// does not convert raises its code.
void CheckStatementPeriod(const StatementCall& call, const ado::Recordset& condition);

}  // namespace nsst
