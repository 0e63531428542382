#include "platform/database/SqliteConnection.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteCursor.h"
#include "platform/database/SqliteWriterWakeups.h"
#include "platform/win/SiteFiles.h"

namespace database {

DatabaseErrorKind SqliteConnection::ErrorKind(int rc) {
  // A snapshot that another session's commit has overtaken cannot take the write lock however
  // long it waits: the whole transaction must start again.
  if (rc == SQLITE_BUSY_SNAPSHOT)
    return DatabaseErrorKind::Conflict;
  if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
    return DatabaseErrorKind::Duplicate;
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DatabaseErrorKind::Busy;
    case SQLITE_CONSTRAINT:
      return DatabaseErrorKind::Constraint;
    case SQLITE_FULL:
      return DatabaseErrorKind::DiskFull;
    case SQLITE_NOTADB:
      return DatabaseErrorKind::NotADatabase;
    case SQLITE_CANTOPEN:
      return DatabaseErrorKind::CannotOpen;
    case SQLITE_MISUSE:
    case SQLITE_RANGE:
      return DatabaseErrorKind::Misuse;
    default:
      return DatabaseErrorKind::Other;
  }
}

namespace {

constexpr std::string_view kHeader{"SQLite format 3\0", 16};

// True when the file is missing or empty (SQLite makes a new database of it) or starts with
// SQLite's header; false for anything else, which must not be written to. The size comes from
// stat and the header through the descriptor SQLite opened for the connection: opening and
// closing one of our own would drop every POSIX lock this process holds on the file, among them
// the lock its other connections rely on to keep another process from deleting the write-ahead
// log under them. (SQLite's own file size cannot serve: it reports a file of one byte as empty.)
bool MayHoldDatabase(sqlite3* db, const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size == 0)
    return true;  // missing (or unreadable: SQLite reports it)
  std::array<char, 16> head{};
  if (size < head.size())
    return false;
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      file == nullptr || file->pMethods == nullptr)
    return true;  // nothing to read through: SQLite's own checks decide
  const int rc = file->pMethods->xRead(file, head.data(), static_cast<int>(head.size()), 0);
  if (rc != SQLITE_OK)
    return rc != SQLITE_IOERR_SHORT_READ;
  return std::string_view(head.data(), head.size()) == kHeader;
}

std::atomic<int64_t> busyTimeoutMs{SqliteConnection::kDefaultBusyTimeout.count()};

// A waiter rechecks at least this often, in case it missed a wake-up.
constexpr std::chrono::microseconds kWaitCap{2000};

[[noreturn]] void ThrowNotADatabase(const std::string& path) {
  throw DatabaseError(DatabaseErrorKind::NotADatabase,
                      "The file \"" + path + "\" is not a database.");
}

}  // namespace

void SqliteConnection::SetBusyTimeout(std::chrono::milliseconds timeout) {
  busyTimeoutMs.store(std::max<int64_t>(0, timeout.count()));
}

std::chrono::milliseconds SqliteConnection::BusyTimeout() {
  return std::chrono::milliseconds(busyTimeoutMs.load());
}

int SqliteConnection::OnBusy(void* connection, int attempts) {
  auto* self = static_cast<SqliteConnection*>(connection);
  SqliteTransactionState& transaction = *self->transaction_;
  if (!transaction.waits())
    return 0;
  SqliteWriterFigures& figures = transaction.wakeups().figures();
  const auto now = std::chrono::steady_clock::now();
  // A writer's wait began when it arrived, and its turn in the line took part of it already; a
  // statement outside a transaction waits on its own.
  std::optional<std::chrono::steady_clock::time_point> deadline = transaction.LockWaitDeadline();
  if (!deadline) {
    if (attempts == 0) {
      self->busySince_ = now;
      figures.LockWaited();
    }
    deadline = self->busySince_ + BusyTimeout();
  }
  if (now >= *deadline) {
    figures.LockWaitRanOut();
    return 0;
  }
  figures.Busy();
  const auto left = std::chrono::duration_cast<std::chrono::microseconds>(*deadline - now);
  SqliteWriterWakeups& wakeups = transaction.wakeups();
  wakeups.Wait(wakeups.Generation(), std::min(left, kWaitCap));
  return 1;
}

DatabaseErrorKind SqliteConnection::ErrorKind(int rc, std::string_view message) {
  // SQLite names a missing table or column in its message alone.
  if ((rc & 0xff) == SQLITE_ERROR &&
      (message.starts_with("no such table:") || message.starts_with("no such column:")))
    return DatabaseErrorKind::OlderSite;
  return ErrorKind(rc);
}

DatabaseError SqliteConnection::Error(sqlite3* db, int rc, std::string_view what) {
  const std::string said = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return DatabaseError(ErrorKind(rc, said), std::string(what) + ": " + said);
}

void SqliteConnection::Throw(sqlite3* db, int rc, std::string_view what) {
  throw Error(db, rc, what);
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path) {
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  struct stat before {};
  const bool made = ::stat(path.c_str(), &before) != 0 && errno == ENOENT;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  // A database a clerk's program makes (a companion store) is the site's, whatever the umask:
  // its journal files take its mode. By its name: a descriptor of ours would drop the locks.
  if (made && rc == SQLITE_OK)
    ::chmod(path.c_str(), win::SiteFileMode());
  // From here the handle is owned, also when opening failed (it carries the message).
  std::unique_ptr<SqliteConnection> connection(new SqliteConnection(raw, path));
  if (rc != SQLITE_OK) {
    throw DatabaseError(DatabaseErrorKind::CannotOpen,
                        "Cannot open the database \"" + path +
                            "\": " + (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  sqlite3_extended_result_codes(raw, 1);
  // A double-quoted name that names no column is an error, as on every other database: SQLite
  // would otherwise read it as a text literal, so a misspelt or missing column would select
  // its own name instead of failing.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  if (!MayHoldDatabase(raw, path))
    ThrowNotADatabase(path);
  connection->transaction_ =
      std::make_shared<SqliteTransactionState>(raw, SqliteWriterWakeups::For(path));
  sqlite3_busy_handler(raw, &SqliteConnection::OnBusy, connection.get());
  sqlite3_wal_hook(raw, &SqliteTransactionState::OnLogCommitted, connection->transaction_.get());

  // Read before anything writes: a damaged or foreign file fails here, unchanged.
  const int check =
      sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if ((check & 0xff) == SQLITE_NOTADB)
    ThrowNotADatabase(path);
  if (check != SQLITE_OK)
    Throw(raw, check, "Cannot read the database \"" + path + "\"");

  connection->UseWriteAheadLog();
  connection->Exec("PRAGMA synchronous=NORMAL");
  connection->Exec("PRAGMA foreign_keys=ON");
  return connection;
}

void SqliteConnection::UseWriteAheadLog() {
  // Turning a new file to the log waits for the file to itself, and SQLite answers busy at once
  // rather than asking the busy handler while another process opens or closes the same file:
  // the change is asked for again until the busy timeout.
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    const int rc = sqlite3_exec(db_.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
      return;
    if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() - start >= BusyTimeout())
      Throw(db_.get(), rc, "PRAGMA journal_mode=WAL");
    SqliteWriterWakeups& wakeups = transaction_->wakeups();
    wakeups.Wait(wakeups.Generation(), kWaitCap);
  }
}

void SqliteConnection::Exec(const std::string& sql) {
  const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK)
    Throw(db_.get(), rc, sql);
}

std::unique_ptr<Cursor> SqliteConnection::Prepare(std::string_view sql) {
  return SqliteCursor::Prepare(db_.get(), sql, transaction_);
}

void SqliteConnection::Begin(TransactionMode mode) {
  transaction_->Open(mode);
}

void SqliteConnection::Commit() {
  transaction_->Commit();
}

void SqliteConnection::Rollback() {
  transaction_->Rollback();
}

void SqliteConnection::ReserveWrites() {
  transaction_->ReserveWrites();
}

bool SqliteConnection::ReleaseForWait(bool savepointsOpen) {
  return transaction_->ReleaseForWait(savepointsOpen);
}

bool SqliteConnection::HoldsWriteLock() const {
  return transaction_->HoldsWriteLock();
}

bool SqliteConnection::StartNow(bool wait) {
  return transaction_->StartNow(wait);
}

bool SqliteConnection::StartWithin(std::chrono::milliseconds limit) {
  return transaction_->StartWithin(limit);
}

const DatabaseError* SqliteConnection::LostRace() const {
  return transaction_->lostRace();
}

// Sent with the first statement inside it (SqliteTransactionState), the transaction started
// first: outside one SAVEPOINT would begin a new one of its own.
void SqliteConnection::BeginSavepoint(int level) {
  if (level <= 0)
    throw DatabaseError(DatabaseErrorKind::Misuse, "A savepoint is opened inside a transaction");
  transaction_->OpenSavepointLater();
}

void SqliteConnection::ReleaseSavepoint(int level) {
  if (transaction_->ForgetUnsentSavepoint(level))
    return;
  transaction_->BeforeStatement();
  ExecSavepointStatement(releases_, "RELEASE ", level);
  transaction_->SavepointClosed(level);
}

void SqliteConnection::ExecSavepointStatement(std::vector<PreparedStatement>& prepared,
                                              std::string_view verb, int level) {
  const auto at = static_cast<size_t>(std::max(level, 0));
  if (prepared.size() <= at)
    prepared.resize(at + 1);
  if (!prepared[at]) {
    const std::string sql = std::string(verb) + SqliteTransactionState::SavepointName(level);
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(statement);
      Throw(db_.get(), rc, sql);
    }
    prepared[at].reset(statement);
  }
  sqlite3_stmt* statement = prepared[at].get();
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    const DatabaseError error = Error(db_.get(), rc, sqlite3_sql(statement));
    sqlite3_reset(statement);
    throw error;
  }
  sqlite3_reset(statement);
}

void SqliteConnection::RollbackToSavepoint(int level) {
  // One never sent has nothing to undo.
  if (transaction_->ForgetUnsentSavepoint(level) || sqlite3_get_autocommit(db_.get()) != 0)
    return;
  const std::string name = SqliteTransactionState::SavepointName(level);
  Exec("ROLLBACK TO " + name);
  Exec("RELEASE " + name);
  transaction_->SavepointClosed(level);
}

void SqliteConnection::SetDurability(Durability durability) {
  const bool waits = durability == Durability::Disk;
  if (waits == transaction_->WaitsForDisk())
    return;
  // A transaction keeps what it began with: the choice changes between transactions only, also
  // before a transaction has started.
  if (transaction_->phase() != SqliteTransactionState::Phase::None) {
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "How long commits must last is set outside a transaction");
  }
  transaction_->SetWaitsForDisk(waits);
}

int64_t SqliteConnection::ChangedRows() const {
  return sqlite3_changes64(db_.get());
}

int64_t SqliteConnection::LastInsertId() const {
  return sqlite3_last_insert_rowid(db_.get());
}

}  // namespace database
