// Kind 0 of the statement query: the billing parties of a run with their balances and the sums
// of their slips (interfaces/StatementInterfaces.h), as the statement head text of the query
// generator selects them.
#pragma once

#include "platform/ado/Recordset.h"

namespace components::statement {

// Reads the condition row and answers the party list in a new recordset the caller owns.
ado::RecordsetPtr ReadStatementPartyList(const ado::Recordset& condition);

}  // namespace components::statement
