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
#include "platform/database/ServiceTables.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

// Which file a store path names now: a file deleted or replaced under a kept session gets
// another identity (the kept session holds the old file open, so its inode is not reused). A
// PostgreSQL store, and a missing file, have none (all zero).
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;

  static FileIdentity Of(const std::string& path) {
    struct stat status {};
    if (database::IsPostgresUri(path) || ::stat(path.c_str(), &status) != 0)
      return {};
    return {status.st_dev, status.st_ino};
  }
  bool operator==(const FileIdentity&) const = default;
  std::string ToText() const { return std::to_string(device) + ":" + std::to_string(inode); }
};

struct KeptSession {
  std::string path;
  FileIdentity identity;
  uint64_t checkedInCall = 0;  // the business call that last compared the identity, 0: none
  std::shared_ptr<database::Session> session;
};

}  // namespace

std::string ServiceStore::Path() {
  return database::Database::CompanionPath("service");
}

const database::TableDefinition& ServiceStore::ProgramLocks() {
  return database::ServiceTables::ProgramLocks();
}

const database::TableDefinition& ServiceStore::RecordLocks() {
  return database::ServiceTables::RecordLocks();
}

const database::TableDefinition& ServiceStore::ErrorLog() {
  return database::ServiceTables::ErrorLog();
}

bool ServiceStore::CallHoldsWriteLock() {
  const std::shared_ptr<database::Session> call = complus::CallScope::CurrentSession();
  return call && call->HoldsWriteLock();
}

bool ServiceStore::WritesAlone(database::Session& store, Reach reach) {
  if (store.InTransaction())
    return false;
  if (reach == Reach::CheckedRows && !store.dialect().LockRowsClause().empty())
    return false;
  if (CallHoldsWriteLock())
    complus::CallScope::ReleaseForWait();
  return !CallHoldsWriteLock();
}

bool ServiceStore::Start(database::Session& store, WhenBusy whenBusy) {
  // A call that holds the database's write lock for its reads only gives it up before the
  // store is written (it takes it again at its next statement): other writers of the database
  // go on meanwhile instead of waiting through the store's transaction too.
  if (CallHoldsWriteLock())
    complus::CallScope::ReleaseForWait();
  if (store.StartNow(false))
    return true;
  if (complus::CallScope::ReleaseForWait())
    return store.StartNow(true);
  if (whenBusy == WhenBusy::Defer)
    return false;
  if (store.StartWithin(kWaitHoldingWrites))
    return true;
  throw database::DatabaseError(database::DatabaseErrorKind::Busy,
                                "The lock store is busy and the call holds writes of its own");
}

ServiceStore::DurableCommits::DurableCommits(database::Session& store) : store_(store) {
  store_.SetDurability(database::Durability::Disk);
}

ServiceStore::DurableCommits::~DurableCommits() {
  try {
    store_.SetDurability(database::Durability::Processes);
  } catch (const database::DatabaseError&) {
    // The session stays durable: slower lock commits, nothing lost.
  }
}

std::shared_ptr<database::Session> ServiceStore::Open() {
  return OpenAt(Path());
}

std::shared_ptr<database::Session> ServiceStore::OpenAt(const std::string& path) {
  std::shared_ptr<database::Session> session = database::Database::Open(path);
  // A lock lives no longer than its holder's process: one that a power cut takes back named a
  // holder the power cut ended too, so a lock's commit need not wait for the disk. On
  // PostgreSQL a lock lives no longer than the connection its holder keeps its locks on
  // (LockConnection.h) either: a server that stops before its log reaches the disk ends every
  // connection, and every lock the lost log held was gone with them; a release it loses gives
  // back a lock whose connection is gone. A durable commit of a slip flushes the log up to
  // itself, the locks taken before it included. A log entry must survive: its writer asks for
  // Durability::Disk (DurableCommits).
  session->SetDurability(database::Durability::Processes);

  // The tables are looked for once per process and file, and made when missing (a new SQLite
  // store; on PostgreSQL setup makes them, as the schema's owner). The set names the file, not
  // only the path: a store deleted and made anew gets its tables again.
  const std::string file = path + "|" + FileIdentity::Of(path).ToText();
  static std::mutex mutex;
  static std::set<std::string> created;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (created.count(file) != 0)
      return session;
  }
  database::ServiceTables::Create(*session);
  std::lock_guard<std::mutex> lock(mutex);
  created.insert(file);
  return session;
}

std::shared_ptr<database::Session> ServiceStore::ThreadSession() {
  thread_local KeptSession kept;
  // Held by someone besides this slot: a request is running on it on this thread.
  if (kept.session && kept.session.use_count() > 1)
    return OpenAt(Path());
  // A business call looks at the store once, its tasks for the end included: its requests and
  // releases go on with the store it started on.
  uint64_t call = complus::CallScope::CurrentCallId();
  if (call == 0)
    call = complus::CallScope::EndingCallId();
  if (call != 0 && kept.checkedInCall == call && kept.session && !kept.session->InTransaction() &&
      !kept.session->Broken())
    return kept.session;
  std::string path = Path();
  const FileIdentity identity = FileIdentity::Of(path);
  if (!kept.session || kept.session->InTransaction() || kept.path != path ||
      kept.identity != identity || kept.session->Broken()) {
    kept.session.reset();  // close the old one before opening
    kept.session = OpenAt(path);
    kept.path = std::move(path);
    // A store made by this opening has the identity of the file made.
    kept.identity = identity == FileIdentity{} ? FileIdentity::Of(kept.path) : identity;
  }
  kept.checkedInCall = call;
  return kept.session;
}

}  // namespace components
