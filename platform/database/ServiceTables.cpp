#include "platform/database/ServiceTables.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/MissingColumns.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"

namespace database {
namespace {

TableDefinition Define(std::string name, std::vector<Column> columns, std::string identity,
                       std::vector<Index> indexes = {}) {
  TableDefinition table;
  table.name = std::move(name);
  table.columns = std::move(columns);
  table.keys = {identity};
  table.identity = std::move(identity);
  table.indexes = std::move(indexes);
  table.IndexColumns();
  return table;
}

// The program locks' index by program id, made only where writers run side by side
// (PostgreSQL): there a deleted lock's row stays in the table's pages until a vacuum, which a
// lookup would read through. Where they run one at a time (SQLite) the table holds the locks held
// now, a page or two that a lookup reads whole for less than what writing the index's page costs
// every lock's commit and every release; a store an older build made drops it.
constexpr const char* kProgramIndex = "ProgramLock_Program";

bool WritersOneAtATime(const Dialect& dialect) {
  return dialect.LockRowsClause().empty();
}

// `table` as `dialect`'s backend makes it (see kProgramIndex).
TableDefinition MadeOn(const Dialect& dialect, const TableDefinition& table) {
  TableDefinition made = table;
  if (WritersOneAtATime(dialect))
    std::erase_if(made.indexes, [](const Index& index) { return index.name == kProgramIndex; });
  return made;
}

// A query of every column of `table` that reads no row: it fails when a column or the table is
// missing.
std::string Probe(const Dialect& dialect, const TableDefinition& table) {
  return "SELECT " + dialect.ColumnList(table) + " FROM " + dialect.QuoteIdentifier(table.name) +
         " WHERE 1 = 0";
}

}  // namespace

const TableDefinition& ServiceTables::ProgramLocks() {
  static const TableDefinition table = Define("ProgramLock",
                                              {{"PlockID", ColumnType::Int()},
                                               {"PlockProgramID", ColumnType::NVarChar(32)},
                                               {"PlockUserKey", ColumnType::Int()},
                                               {"PlockComputerName", ColumnType::NVarChar(64)},
                                               {"PlockBootID", ColumnType::NVarChar(40)},
                                               {"PlockProcessID", ColumnType::Int()},
                                               {"PlockStartToken", ColumnType::NVarChar(24)},
                                               {"PlockOwner", ColumnType::NVarChar(40)},
                                               {"PlockTime", ColumnType::DateTime()},
                                               {"PlockLeaseUntil", ColumnType::DateTime()},
                                               {"PlockShared", ColumnType::SmallInt()},
                                               {"PlockConnection", ColumnType::NVarChar(40)}},
                                              "PlockID", {{kProgramIndex, {"PlockProgramID"}}});
  return table;
}

const TableDefinition& ServiceTables::RecordLocks() {
  static const TableDefinition table =
      Define("RecordLock",
             {{"RlockNo", ColumnType::Int()},
              {"RlockTable", ColumnType::NVarChar(32)},
              {"RlockRecordID", ColumnType::Int()},
              {"RlockProgramID", ColumnType::NVarChar(32)},
              {"RlockComputerName", ColumnType::NVarChar(64)},
              {"RlockHost", ColumnType::NVarChar(64)},
              {"RlockBootID", ColumnType::NVarChar(40)},
              {"RlockProcessID", ColumnType::Int()},
              {"RlockStartToken", ColumnType::NVarChar(24)},
              {"RlockOwner", ColumnType::NVarChar(40)},
              {"RlockTime", ColumnType::DateTime()},
              {"RlockLeaseUntil", ColumnType::DateTime()},
              {"RlockConnection", ColumnType::NVarChar(40)}},
             "RlockNo", {{"RecordLock_Record", {"RlockTable", "RlockRecordID"}}});
  return table;
}

const TableDefinition& ServiceTables::ErrorLog() {
  static const TableDefinition table =
      Define("ErrorLog",
             {{"ErrorLogID", ColumnType::Int()},
              {"ErrorLogTime", ColumnType::DateTime()},
              {"ErrorLogHResult", ColumnType::Int()},
              {"ErrorLogSource", ColumnType::NVarChar(256)},
              {"ErrorLogSystemMessage", ColumnType::NVarChar(1024)},
              {"ErrorLogDescription", ColumnType::NVarChar(4000)},
              {"ErrorLogContext", ColumnType::NVarChar(1024)},
              {"ErrorLogProcessID", ColumnType::Int()},
              {"ErrorLogComputerName", ColumnType::NVarChar(64)}},
             "ErrorLogID");
  return table;
}

std::array<const TableDefinition*, 3> ServiceTables::All() {
  return {&ProgramLocks(), &RecordLocks(), &ErrorLog()};
}

bool ServiceTables::Present(Session& session) {
  std::string probe;
  for (const TableDefinition* table : All()) {
    probe += probe.empty() ? "" : " UNION ALL ";
    probe += "SELECT 1 FROM (" + Probe(session.dialect(), *table) + ") " +
             session.dialect().QuoteIdentifier(table->name + "_probe");
  }
  return StatementRuns(session, probe);
}

void ServiceTables::Create(Session& session) {
  const Dialect& dialect = session.dialect();
  // Dropping an index that is not there writes nothing and takes no lock.
  if (WritersOneAtATime(dialect))
    session.Execute("DROP INDEX IF EXISTS " + dialect.QuoteIdentifier(kProgramIndex));
  if (Present(session))
    return;
  const auto tables = All();
  const std::vector<std::string> added = MissingColumnStatements(session, tables);
  Transaction transaction(session);
  // Two processes' first use of a store may make the tables at once. A site's schema being made
  // beside it takes its key in the site's own lock namespace; the types both create are left to
  // their creation, which skips a type another session made first.
  session.LockKey(SchemaCatalogue::kCatalogueKey);
  for (const TableDefinition* table : All()) {
    for (const std::string& sql : dialect.CreateTable(MadeOn(dialect, *table)))
      session.Execute(sql);
  }
  for (const std::string& sql : added)
    session.Execute(sql);
  transaction.Commit();
}

}  // namespace database
