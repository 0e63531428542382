// Tables made by an earlier build keep the columns they were made with: CREATE TABLE IF NOT
// EXISTS leaves them as they are. The columns their definitions have gained since are added by
// ALTER TABLE, so that setting a site up again brings its database to the present schema and
// keeps every row it holds (a column added this way is empty in the rows already there).
#pragma once

#include <span>
#include <string>
#include <vector>

namespace database {

class Session;
struct TableDefinition;

// The ALTER TABLE statements that add to each of `tables` the columns the stored table lacks; none
// for a table not made yet or holding every column. Each table is probed with one query of its
// columns, and one that fails it column by column. Runs outside a transaction: a failing probe
// leaves nothing behind.
std::vector<std::string> MissingColumnStatements(Session& session,
                                                 std::span<const TableDefinition* const> tables);

// Whether `sql` runs on `session` (stepped once); false when the database refuses it.
bool StatementRuns(Session& session, const std::string& sql);

}  // namespace database
