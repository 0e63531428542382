// A connection to an SQLite database file, set up the way the system relies on:
//
//   journal_mode=WAL     readers never wait for the writer, the writer never waits for readers
//   synchronous=NORMAL   SQLite writes a commit to the log without waiting for the disk; the
//                        transaction then waits for it once it has given up the write lock
//                        (SqliteTransactionState.h), so a commit that returned is on disk, also
//                        after a power loss, and the next writer need not wait through the
//                        disk's flush too. A session whose commits need only last as long as
//                        the processes does not wait (Durability.h)
//   wal hook             the checkpoint SQLite's own hook would run, timed for the writers'
//                        figures (SqliteWriterFigures)
//   busy handler         a session waits up to the busy timeout for another session's write
//                        lock, woken as soon as it is released (SqliteWriterWakeups)
//   foreign_keys=ON      declared references hold
//
// Opening never writes to a file that is not an SQLite database: the header is checked first
// (SQLite itself would take a file of a few bytes for an empty database and overwrite it).
//
// The process never opens the database file, its -wal or its -shm by a descriptor of its own:
// closing any descriptor of a file drops every POSIX lock the process holds on it, and SQLite's
// connections rely on theirs (in WAL mode, the lock that keeps the last process to close from
// checkpointing and deleting the log that open connections still write to). The header is read
// through the descriptor SQLite opened.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteDialect.h"
#include "platform/database/SqliteTransactionState.h"

namespace database {

class SqliteConnection : public Connection {
 public:
  static constexpr std::chrono::milliseconds kDefaultBusyTimeout{30000};

  // How long a session waits for another session's write lock before it fails with Busy, for
  // every connection of the process from their next wait on. Tests shorten it.
  static void SetBusyTimeout(std::chrono::milliseconds timeout);
  static std::chrono::milliseconds BusyTimeout();

  // Opens the file, creating an empty database when it does not exist. Throws DatabaseError:
  // NotADatabase (the file is something else; it is left untouched), CannotOpen.
  static std::unique_ptr<SqliteConnection> Open(const std::string& path);

  const Dialect& dialect() const override { return dialect_; }
  const std::string& location() const override { return path_; }
  std::unique_ptr<Cursor> Prepare(std::string_view sql) override;

  void Begin(TransactionMode mode) override;
  void Commit() override;
  void Rollback() override;
  void BeginSavepoint(int level) override;
  void ReleaseSavepoint(int level) override;
  void RollbackToSavepoint(int level) override;
  // SQLite writes in memory until the commit: nothing to gain.
  void QueueWritesUntilCommit() override {}
  void BeforeTakingWriteLock(std::function<void()> prepare) override {
    transaction_->BeforeTakingWriteLock(std::move(prepare));
  }
  void ReserveWrites() override;
  bool ReleaseForWait(bool savepointsOpen) override;
  bool HoldsWriteLock() const override;
  bool StartNow(bool wait) override;
  bool StartWithin(std::chrono::milliseconds limit) override;
  const DatabaseError* LostRace() const override;
  // Writers run one at a time: a row read to be rewritten, and a key, need no lock of their own,
  // only the write lock, which a LateWrite transaction takes then if it has not yet.
  bool LocksReadRows() const override { return false; }
  void LockKey(std::string_view, bool) override { transaction_->LockForWrites(); }
  void BeforeReadToRewrite() override { transaction_->LockForWrites(); }
  bool HoldKey(std::string_view) override { return true; }
  bool KeyHeld(std::string_view) override { return false; }
  bool Broken() override { return false; }
  // Disk: a commit that wrote flushes the log before it returns, the write lock already free;
  // Processes: the log is flushed only before a checkpoint copies it into the database.
  void SetDurability(Durability durability) override;

  int64_t ChangedRows() const override;
  int64_t LastInsertId() const override;

  // The DatabaseError for an SQLite result code, with the connection's message; Throw throws it.
  static DatabaseError Error(sqlite3* db, int rc, std::string_view what);
  [[noreturn]] static void Throw(sqlite3* db, int rc, std::string_view what);
  static DatabaseErrorKind ErrorKind(int rc);
  // The same, for a failure whose message SQLite gave: a missing table or column is OlderSite.
  static DatabaseErrorKind ErrorKind(int rc, std::string_view message);

 private:
  struct Close {
    // close_v2: statements still open keep the handle alive until they are finalized.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using PreparedStatement = std::unique_ptr<sqlite3_stmt, Finalize>;

  SqliteConnection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  void Exec(const std::string& sql);
  // Exec for the savepoint statements a business call runs around each of its writes: prepared
  // once per connection and level, not parsed on every write.
  void ExecSavepointStatement(std::vector<PreparedStatement>& prepared, std::string_view verb,
                              int level);
  void UseWriteAheadLog();
  // SQLite's busy handler: waits for the write lock until the busy timeout.
  static int OnBusy(void* connection, int attempts);

  std::unique_ptr<sqlite3, Close> db_;
  std::string path_;
  std::vector<PreparedStatement> releases_;  // RELEASE s<level>, by level
  // The open transaction, shared with this connection's cursors, which start it at their first
  // step and refuse to run once SQLite has rolled it back on its own.
  std::shared_ptr<SqliteTransactionState> transaction_;
  std::chrono::steady_clock::time_point busySince_;
  SqliteDialect dialect_;
};

}  // namespace database
