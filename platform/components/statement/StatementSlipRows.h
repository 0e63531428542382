// The slip rows of the statement query (IStatementQuery::OpenSlipRows): the lines the chosen
// billing parties' statements list, as the query generator's statement lines text selects and
// orders them (interfaces/StatementInterfaces.h), read with bound values and joined here: the
// billing parties, the parties billed to them, the slip headers of each table half, their lines
// and the lines' products, each one query.
#pragma once

#include "platform/ado/Recordset.h"

namespace components::statement {

// Reads the condition row and answers the slip rows in a new recordset the caller owns, on its
// first row.
ado::RecordsetPtr ReadStatementSlipRows(const ado::Recordset& condition);

}  // namespace components::statement
