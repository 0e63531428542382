// The transaction of one SQLite connection, as the connection and its cursors share it.
//
// A transaction is opened Pending and started by the first statement that runs in it (BEGIN for
// Read, BEGIN IMMEDIATE for Write; see TransactionMode.h), so a business call holds no snapshot
// and no lock while it only prepares, and waits for the write lock holding nothing.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>

#include "platform/database/TransactionMode.h"

namespace database {

class SqliteWriterWakeups;

class SqliteTransactionState {
 public:
  enum class Phase { None, Pending, Open };

  SqliteTransactionState(sqlite3* db, std::shared_ptr<SqliteWriterWakeups> wakeups);

  Phase phase() const { return phase_; }
  TransactionMode mode() const { return mode_; }

  // Opens a transaction that starts at its first statement.
  void Open(TransactionMode mode);
  // Before any statement of the connection: starts a pending transaction; refuses to run in a
  // started one that SQLite has rolled back on its own (after a disk-full or I/O error), where a
  // statement would commit by itself, outside the caller's transaction.
  void BeforeStatement();
  // Ends the transaction: a pending one ends with nothing to do. Throws DatabaseError when the
  // commit fails (the transaction is then rolled back and ended).
  void Commit();
  void Rollback();

  void ReserveWrites();
  bool ReleaseForWait(bool savepointsOpen);
  bool HoldsWriteLock() const;

  SqliteWriterWakeups& wakeups() const { return *wakeups_; }

 private:
  // Ends a started transaction with `sql` (COMMIT or ROLLBACK), waking waiting writers when it
  // held the write lock.
  int End(const char* sql);

  sqlite3* db_;  // the connection's handle (not owned)
  std::shared_ptr<SqliteWriterWakeups> wakeups_;
  Phase phase_ = Phase::None;
  TransactionMode mode_ = TransactionMode::Write;
  int64_t changesAtStart_ = 0;
};

}  // namespace database
