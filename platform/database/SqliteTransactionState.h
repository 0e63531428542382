// The transaction of one SQLite connection, as the connection and its cursors share it.
//
// A transaction is opened Pending and started by the first statement that runs in it (BEGIN for
// Read, BEGIN IMMEDIATE for Write; see TransactionMode.h), so a business call holds no snapshot
// and no lock while it only prepares, and waits for the write lock holding nothing.
//
// A transaction that lost a race (the write lock busy past the timeout, its snapshot overtaken)
// is done: every later statement of it fails at once with the same error, and its commit too.
// Its caller may have swallowed the failure and gone on (a lookup that answers "none"), and must
// neither wait a second time nor commit what it did after.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/database/DatabaseError.h"
#include "platform/database/TransactionMode.h"

namespace database {

class SqliteWriterWakeups;

class SqliteTransactionState {
 public:
  enum class Phase { None, Pending, Open };

  SqliteTransactionState(sqlite3* db, std::shared_ptr<SqliteWriterWakeups> wakeups);
  ~SqliteTransactionState();
  SqliteTransactionState(const SqliteTransactionState&) = delete;
  SqliteTransactionState& operator=(const SqliteTransactionState&) = delete;

  Phase phase() const { return phase_; }
  TransactionMode mode() const { return mode_; }

  // Opens a transaction that starts at its first statement.
  void Open(TransactionMode mode);
  // Before any statement of the connection: starts a pending transaction; refuses to run in a
  // started one that SQLite has rolled back on its own (after a disk-full or I/O error), where a
  // statement would commit by itself, outside the caller's transaction.
  void BeforeStatement();
  // Ends the transaction: a pending one ends with nothing to do. Throws DatabaseError when the
  // commit fails, or the transaction lost a race (it is then rolled back and ended).
  void Commit();
  void Rollback();

  // Connection::StartNow.
  bool StartNow(bool wait);
  // Whether a statement now waits for a lock another session holds (the busy handler asks).
  bool waits() const { return waits_; }

  void ReserveWrites();
  bool ReleaseForWait(bool savepointsOpen);
  bool HoldsWriteLock() const;

  // A statement of the connection failed with `error`: a lost race inside a transaction is
  // kept, and ends it (see above).
  void Failed(const DatabaseError& error);
  // The race the open transaction lost; nullptr when it lost none.
  const DatabaseError* lostRace() const { return lostRace_ ? &*lostRace_ : nullptr; }

  SqliteWriterWakeups& wakeups() const { return *wakeups_; }

 private:
  // Starts the pending transaction (BEGIN in its mode); SQLite's result.
  int Begin();
  // Ends a started transaction with `sql` (COMMIT or ROLLBACK), waking waiting writers when it
  // held the write lock.
  int End(const char* sql);
  // Gives up the turn in the line of writers, if it holds one: the next writer's turn comes.
  void LeaveLine();
  // Gives up the turn when a transaction's end leaves the scope, however it leaves.
  struct TurnEnd {
    SqliteTransactionState& state;
    ~TurnEnd() { state.LeaveLine(); }
  };

  sqlite3* db_;  // the connection's handle (not owned)
  std::shared_ptr<SqliteWriterWakeups> wakeups_;
  Phase phase_ = Phase::None;
  TransactionMode mode_ = TransactionMode::Write;
  int64_t changesAtStart_ = 0;
  bool waits_ = true;
  std::optional<DatabaseError> lostRace_;
  std::optional<uint32_t> turn_;  // the ticket whose turn this transaction holds
};

}  // namespace database
