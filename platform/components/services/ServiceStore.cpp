#include "platform/components/services/ServiceStore.h"

#include <sys/stat.h>

#include <mutex>
#include <set>

#include "platform/complus/CallScope.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/PostgresUri.h"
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

// Which file a store path names now: a file deleted or replaced under a kept session gets
// another identity (the kept session holds the old file open, so its inode is not reused). A
// PostgreSQL store, and a missing file, have none ("").
std::string FileIdentity(const std::string& path) {
  struct stat status {};
  if (database::IsPostgresUri(path) || ::stat(path.c_str(), &status) != 0)
    return {};
  return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

struct KeptSession {
  std::string path;
  std::string identity;
  std::shared_ptr<database::Session> session;
};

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

bool ServiceStore::Start(database::Session& store, WhenBusy whenBusy) {
  if (store.StartNow(false))
    return true;
  if (complus::CallScope::ReleaseForWait())
    return store.StartNow(true);
  if (whenBusy == WhenBusy::Defer)
    return false;
  throw database::DatabaseError(database::DatabaseErrorKind::Busy,
                                "The lock store is busy and the call holds writes of its own");
}

std::shared_ptr<database::Session> ServiceStore::Open() {
  return OpenAt(Path());
}

std::shared_ptr<database::Session> ServiceStore::OpenAt(const std::string& path) {
  std::shared_ptr<database::Session> session = database::Database::Open(path);

  // Creating the tables is idempotent; the set only spares repeating it on every request. It
  // names the file, not only the path: a store deleted and made anew gets its tables again.
  const std::string file = path + "|" + FileIdentity(path);
  static std::mutex mutex;
  static std::set<std::string> created;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (created.count(file) != 0)
      return session;
  }
  database::Transaction transaction(*session);
  Start(*session, WhenBusy::Fail);
  for (const TableDefinition* table : {&ProgramLocks(), &RecordLocks(), &ErrorLog()}) {
    for (const std::string& sql : session->dialect().CreateTable(*table))
      session->Execute(sql);
  }
  transaction.Commit();
  std::lock_guard<std::mutex> lock(mutex);
  created.insert(file);
  return session;
}

std::shared_ptr<database::Session> ServiceStore::ThreadSession() {
  thread_local KeptSession kept;
  const std::string path = Path();
  // Held by someone besides this slot: a request is running on it on this thread.
  if (kept.session && kept.session.use_count() > 1)
    return OpenAt(path);
  if (!kept.session || kept.session->InTransaction() || kept.path != path ||
      kept.identity != FileIdentity(path)) {
    kept.session.reset();  // close the old one before opening
    kept.session = OpenAt(path);
    kept.path = path;
    kept.identity = FileIdentity(path);
  }
  return kept.session;
}

}  // namespace components
