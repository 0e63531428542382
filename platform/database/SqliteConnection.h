// A connection to an SQLite database file, set up the way the system relies on:
//
//   journal_mode=WAL     readers never wait for the writer, the writer never waits for readers
//   synchronous=FULL     a commit that returned is on disk, also after a power loss
//   busy timeout         a session waits up to kBusyTimeoutMs for another session's write lock
//   foreign_keys=ON      declared references hold
//
// Opening never writes to a file that is not an SQLite database: the header is checked first
// (SQLite itself would take a file of a few bytes for an empty database and overwrite it).
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteDialect.h"

namespace database {

class SqliteConnection : public Connection {
 public:
  static constexpr int kBusyTimeoutMs = 30000;

  // Opens the file, creating an empty database when it does not exist. Throws DatabaseError:
  // NotADatabase (the file is something else; it is left untouched), CannotOpen.
  static std::unique_ptr<SqliteConnection> Open(const std::string& path);

  const Dialect& dialect() const override { return dialect_; }
  const std::string& location() const override { return path_; }
  std::unique_ptr<Cursor> Prepare(std::string_view sql) override;

  void Begin() override;
  void Commit() override;
  void Rollback() override;
  void BeginSavepoint(int level) override;
  void ReleaseSavepoint(int level) override;
  void RollbackToSavepoint(int level) override;

  int64_t ChangedRows() const override;
  int64_t LastInsertId() const override;

  // Throws when a transaction was begun here but SQLite has rolled it back on its own (after
  // a disk-full or I/O error): a statement run now would commit by itself, outside the call's
  // transaction, so nothing more may run until the transaction is ended.
  static void CheckTransactionAlive(sqlite3* db, bool inTransaction);

  // Throws the DatabaseError for an SQLite result code, with the connection's message.
  [[noreturn]] static void Throw(sqlite3* db, int rc, std::string_view what);
  static DatabaseErrorKind ErrorKind(int rc);

 private:
  struct Close {
    // close_v2: statements still open keep the handle alive until they are finalized.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };

  SqliteConnection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  void Exec(const std::string& sql);

  std::unique_ptr<sqlite3, Close> db_;
  // Whether a transaction was begun and not yet ended here; shared with this connection's
  // cursors, which refuse to run once SQLite has rolled that transaction back on its own.
  std::shared_ptr<bool> inTransaction_ = std::make_shared<bool>(false);
  std::string path_;
  SqliteDialect dialect_;
};

}  // namespace database
