// Kind 1 of the statement query: the tax rows of the period's lines billed to the chosen billing
// parties (interfaces/StatementInterfaces.h), as the line-sums text of the query generator groups
// them: each of the two slip tables (current, archived) grouped by itself.
#pragma once

#include "platform/ado/Recordset.h"

namespace components::statement {

// Reads the condition row and answers the tax rows in a new recordset the caller owns.
ado::RecordsetPtr ReadStatementTaxRows(const ado::Recordset& condition);

}  // namespace components::statement
