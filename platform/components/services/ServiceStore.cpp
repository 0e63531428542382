#include "platform/components/services/ServiceStore.h"

#include <mutex>
#include <set>

#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

using database::ColumnType;
using database::TableDefinition;

TableDefinition Define(std::string name, std::vector<database::Column> columns,
                       std::string identity, std::vector<database::Index> indexes = {}) {
  TableDefinition table;
  table.name = std::move(name);
  table.columns = std::move(columns);
  table.keys = {identity};
  table.identity = std::move(identity);
  table.indexes = std::move(indexes);
  return table;
}

}  // namespace

std::string ServiceStore::Path() {
  return database::Database::CompanionPath("service");
}

const TableDefinition& ServiceStore::ProgramLocks() {
  static const TableDefinition table =
      Define("ProgramLock",
             {{"PlockID", ColumnType::Int()},
              {"PlockProgramID", ColumnType::NVarChar(32)},
              {"PlockUserKey", ColumnType::Int()},
              {"PlockComputerName", ColumnType::NVarChar(64)},
              {"PlockBootID", ColumnType::NVarChar(40)},
              {"PlockProcessID", ColumnType::Int()},
              {"PlockStartToken", ColumnType::NVarChar(24)},
              {"PlockOwner", ColumnType::NVarChar(40)},
              {"PlockTime", ColumnType::DateTime()},
              {"PlockLeaseUntil", ColumnType::DateTime()}},
             "PlockID", {{"ProgramLock_Program", {"PlockProgramID"}}});
  return table;
}

const TableDefinition& ServiceStore::RecordLocks() {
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
              {"RlockLeaseUntil", ColumnType::DateTime()}},
             "RlockNo", {{"RecordLock_Record", {"RlockTable", "RlockRecordID"}}});
  return table;
}

const TableDefinition& ServiceStore::ErrorLog() {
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

std::shared_ptr<database::Session> ServiceStore::Open() {
  const std::string path = Path();
  std::shared_ptr<database::Session> session = database::Database::Open(path);

  // Creating the tables is idempotent; the set only spares repeating it on every request.
  static std::mutex mutex;
  static std::set<std::string> created;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (created.count(path) != 0)
      return session;
  }
  database::Transaction transaction(*session);
  for (const TableDefinition* table : {&ProgramLocks(), &RecordLocks(), &ErrorLog()}) {
    for (const std::string& sql : session->dialect().CreateTable(*table))
      session->Execute(sql);
  }
  transaction.Commit();
  std::lock_guard<std::mutex> lock(mutex);
  created.insert(path);
  return session;
}

}  // namespace components
