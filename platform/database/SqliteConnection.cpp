#include "platform/database/SqliteConnection.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteCursor.h"

namespace database {

DatabaseErrorKind SqliteConnection::ErrorKind(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DatabaseErrorKind::Busy;
    case SQLITE_CONSTRAINT:
      return DatabaseErrorKind::Constraint;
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
// SQLite's header; false for anything else, which must not be opened for writing.
bool MayHoldDatabase(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size == 0)
    return true;  // missing (or unreadable: sqlite3_open reports it)
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return true;
  std::array<char, 16> head{};
  in.read(head.data(), head.size());
  return in.gcount() == static_cast<std::streamsize>(head.size()) &&
         std::string_view(head.data(), head.size()) == kHeader;
}

[[noreturn]] void ThrowNotADatabase(const std::string& path) {
  throw DatabaseError(DatabaseErrorKind::NotADatabase,
                      "The file \"" + path + "\" is not a database.");
}

}  // namespace

void SqliteConnection::Throw(sqlite3* db, int rc, std::string_view what) {
  std::string message(what);
  message += ": ";
  message += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  throw DatabaseError(ErrorKind(rc), message);
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path) {
  if (!MayHoldDatabase(path))
    ThrowNotADatabase(path);

  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  // From here the handle is owned, also when opening failed (it carries the message).
  std::unique_ptr<SqliteConnection> connection(new SqliteConnection(raw, path));
  if (rc != SQLITE_OK) {
    throw DatabaseError(DatabaseErrorKind::CannotOpen,
                        "Cannot open the database \"" + path +
                            "\": " + (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);

  // Read before anything writes: a damaged or foreign file fails here, unchanged.
  const int check =
      sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if ((check & 0xff) == SQLITE_NOTADB)
    ThrowNotADatabase(path);
  if (check != SQLITE_OK)
    Throw(raw, check, "Cannot read the database \"" + path + "\"");

  connection->Exec("PRAGMA journal_mode=WAL");
  connection->Exec("PRAGMA synchronous=FULL");
  connection->Exec("PRAGMA foreign_keys=ON");
  return connection;
}

void SqliteConnection::Exec(const std::string& sql) {
  const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK)
    Throw(db_.get(), rc, sql);
}

std::unique_ptr<Cursor> SqliteConnection::Prepare(std::string_view sql) {
  return SqliteCursor::Prepare(db_.get(), sql, inTransaction_);
}

void SqliteConnection::CheckTransactionAlive(sqlite3* db, bool inTransaction) {
  if (inTransaction && sqlite3_get_autocommit(db) != 0) {
    throw DatabaseError(DatabaseErrorKind::Other,
                        "The transaction was rolled back by the database after an earlier "
                        "failure; nothing more is written in it");
  }
}

// IMMEDIATE takes the write lock at the start. A deferred transaction that reads and then writes
// can find another session's commit in between and fail without waiting (SQLite cannot upgrade
// its snapshot); taking the lock first makes concurrent business calls queue on the busy
// timeout instead.
void SqliteConnection::Begin() {
  Exec("BEGIN IMMEDIATE");
  *inTransaction_ = true;
}

void SqliteConnection::Commit() {
  // The transaction ends here whatever the outcome.
  const bool wasOpen = std::exchange(*inTransaction_, false);
  CheckTransactionAlive(db_.get(), wasOpen);
  const int rc = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK)
    return;
  // A failed COMMIT can leave the transaction open; end it so the session is usable again and
  // the caller sees the failure, never a half-made commit.
  std::string message = "COMMIT: ";
  message += sqlite3_errmsg(db_.get());
  if (sqlite3_get_autocommit(db_.get()) == 0)
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  throw DatabaseError(ErrorKind(rc), message);
}

void SqliteConnection::Rollback() {
  *inTransaction_ = false;
  // Some failures (disk full, I/O errors) already rolled the transaction back.
  if (sqlite3_get_autocommit(db_.get()) != 0)
    return;
  Exec("ROLLBACK");
}

namespace {

std::string SavepointName(int level) {
  std::string name(1, 's');
  name += std::to_string(level);
  return name;
}

}  // namespace

// Outside a transaction SAVEPOINT would begin a new one of its own, so a transaction SQLite
// has dropped is refused first.
void SqliteConnection::BeginSavepoint(int level) {
  CheckTransactionAlive(db_.get(), *inTransaction_);
  Exec("SAVEPOINT " + SavepointName(level));
}

void SqliteConnection::ReleaseSavepoint(int level) {
  CheckTransactionAlive(db_.get(), *inTransaction_);
  Exec("RELEASE " + SavepointName(level));
}

void SqliteConnection::RollbackToSavepoint(int level) {
  if (sqlite3_get_autocommit(db_.get()) != 0)
    return;
  const std::string name = SavepointName(level);
  Exec("ROLLBACK TO " + name);
  Exec("RELEASE " + name);
}

int64_t SqliteConnection::ChangedRows() const {
  return sqlite3_changes64(db_.get());
}

int64_t SqliteConnection::LastInsertId() const {
  return sqlite3_last_insert_rowid(db_.get());
}

}  // namespace database
