/*
 * Learns which columns a stored table lacks from whether the database accepts queries that match
 * no row, and returns the ALTER TABLE texts without running them.
 */
#include "platform/database/MissingColumns.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace database {

bool StatementRuns(Session& session, const std::string& sql) {
  try {
    session.Prepare(sql).Step();
    // Only a DatabaseError counts as a refusal; any other exception passes through to the caller.
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

std::vector<std::string> MissingColumnStatements(Session& session,
                                                 std::span<const TableDefinition* const> tables) {
  const Dialect& dialect = session.dialect();
  std::vector<std::string> added;
  for (const TableDefinition* table : tables) {
    const std::string name = dialect.QuoteIdentifier(table->name);
    // The second probe runs only after the first fails, and tells an absent table from one short
    // of columns: defined a, b, c but stored a, b, it fails, then succeeds, and the loop adds c
    // alone.
    if (StatementRuns(session,
                      "SELECT " + dialect.ColumnList(*table) + " FROM " + name + " WHERE 1 = 0") ||
        !StatementRuns(session, "SELECT 1 FROM " + name + " WHERE 1 = 0"))
      continue;
    for (size_t c = 0; c < table->columns.size(); ++c) {
      const std::string column = dialect.QuoteIdentifier(table->columns[c].name);
      if (!StatementRuns(session, "SELECT " + column + " FROM " + name + " WHERE 1 = 0"))
        added.push_back("ALTER TABLE " + name + " ADD COLUMN " + column + " " +
                        dialect.ColumnDeclaration(*table, c));
    }
  }
  return added;
}

}  // namespace database
