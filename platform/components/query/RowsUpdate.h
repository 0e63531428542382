// Setting a few columns on every row a query selects, in one statement: a slip's lines retired,
// stamped or moved together, without reading their keys and rewriting them one by one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/components/query/RowWriter.h"

namespace components {

// Sets `sets` on every row that `which` (a query on `table`) selects and stamps the table's
// update-time column, as RowWriter::UpdateWhere does; returns how many rows changed. Each value
// is converted to its column first: one that does not fit (a text longer than its column) throws
// the recordset's ComError unless no row is selected. Throws E_INVALIDARG for a table without a
// key or a column it does not have.
int64_t UpdateRowsWhere(database::Session& session, const database::TableDefinition& table,
                        const database::TableQuery& which,
                        const std::vector<RowWriter::ColumnValue>& sets);

}  // namespace components
