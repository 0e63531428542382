#include "platform/database/SqliteTransactionState.h"

#include <string>
#include <utility>

#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteConnection.h"
#include "platform/database/SqliteWriterWakeups.h"

namespace database {

SqliteTransactionState::SqliteTransactionState(sqlite3* db,
                                               std::shared_ptr<SqliteWriterWakeups> wakeups)
    : db_(db), wakeups_(std::move(wakeups)) {}

void SqliteTransactionState::Open(TransactionMode mode) {
  if (phase_ != Phase::None)
    throw DatabaseError(DatabaseErrorKind::Misuse, "A transaction is already open");
  mode_ = mode;
  phase_ = Phase::Pending;
  lostRace_.reset();
}

void SqliteTransactionState::Failed(const DatabaseError& error) {
  const bool lost =
      error.kind() == DatabaseErrorKind::Busy || error.kind() == DatabaseErrorKind::Conflict;
  if (lost && phase_ != Phase::None && !lostRace_)
    lostRace_ = error;
}

int SqliteTransactionState::Begin() {
  // A writer waits in line for its turn, then takes the lock, which the one before has just
  // released (SqliteWriterQueue.h).
  if (mode_ == TransactionMode::Write && !turn_) {
    turn_ = wakeups_->queue().Enter(waits_ ? SqliteConnection::BusyTimeout()
                                           : std::chrono::milliseconds(0));
  }
  const int rc = sqlite3_exec(db_, mode_ == TransactionMode::Write ? "BEGIN IMMEDIATE" : "BEGIN",
                              nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    changesAtStart_ = sqlite3_total_changes64(db_);
    phase_ = Phase::Open;
  } else {
    LeaveLine();
  }
  return rc;
}

void SqliteTransactionState::LeaveLine() {
  if (turn_)
    wakeups_->queue().Leave(*std::exchange(turn_, std::nullopt));
}

void SqliteTransactionState::BeforeStatement() {
  if (lostRace_)
    throw *lostRace_;
  if (phase_ == Phase::Pending) {
    if (const int rc = Begin(); rc != SQLITE_OK) {
      const DatabaseError error = SqliteConnection::Error(db_, rc, "BEGIN");
      Failed(error);
      throw error;
    }
    return;
  }
  if (phase_ == Phase::Open && sqlite3_get_autocommit(db_) != 0) {
    throw DatabaseError(DatabaseErrorKind::Other,
                        "The transaction was rolled back by the database after an earlier "
                        "failure; nothing more is written in it");
  }
}

int SqliteTransactionState::End(const char* sql) {
  const bool heldWriteLock = HoldsWriteLock();
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (sqlite3_get_autocommit(db_) != 0) {
    LeaveLine();
    if (heldWriteLock)
      wakeups_->Notify();
  }
  return rc;
}

SqliteTransactionState::~SqliteTransactionState() {
  LeaveLine();
}

void SqliteTransactionState::Commit() {
  // The transaction ends here whatever the outcome, and its turn with it.
  const TurnEnd turnEnd{*this};
  const Phase phase = std::exchange(phase_, Phase::None);
  if (std::optional<DatabaseError> lost = std::exchange(lostRace_, std::nullopt)) {
    if (phase == Phase::Open && sqlite3_get_autocommit(db_) == 0)
      End("ROLLBACK");
    throw *lost;
  }
  if (phase != Phase::Open)
    return;
  if (sqlite3_get_autocommit(db_) != 0) {
    throw DatabaseError(DatabaseErrorKind::Other,
                        "The transaction was rolled back by the database after an earlier "
                        "failure; nothing more is written in it");
  }
  const int rc = End("COMMIT");
  if (rc == SQLITE_OK)
    return;
  // A failed COMMIT can leave the transaction open; end it so the session is usable again and
  // the caller sees the failure, never a half-made commit.
  std::string message = "COMMIT: ";
  message += sqlite3_errmsg(db_);
  if (sqlite3_get_autocommit(db_) == 0)
    End("ROLLBACK");
  throw DatabaseError(SqliteConnection::ErrorKind(rc), message);
}

void SqliteTransactionState::Rollback() {
  const TurnEnd turnEnd{*this};
  const Phase phase = std::exchange(phase_, Phase::None);
  lostRace_.reset();
  // Some failures (disk full, I/O errors) already rolled the transaction back.
  if (phase != Phase::Open || sqlite3_get_autocommit(db_) != 0)
    return;
  const int rc = End("ROLLBACK");
  if (rc != SQLITE_OK)
    SqliteConnection::Throw(db_, rc, "ROLLBACK");
}

bool SqliteTransactionState::StartNow(bool wait) {
  if (lostRace_)
    throw *lostRace_;
  if (phase_ != Phase::Pending)
    return true;
  if (wait) {
    BeforeStatement();
    return true;
  }
  waits_ = false;
  const int rc = Begin();
  waits_ = true;
  if ((rc & 0xff) == SQLITE_BUSY)
    return false;
  if (rc != SQLITE_OK)
    SqliteConnection::Throw(db_, rc, "BEGIN");
  return true;
}

void SqliteTransactionState::ReserveWrites() {
  // A started Read transaction keeps its snapshot: its first write takes the lock, and fails
  // with Conflict when the snapshot is stale, which is exactly the protection a read-then-write
  // step needs.
  if (phase_ == Phase::Pending)
    mode_ = TransactionMode::Write;
}

bool SqliteTransactionState::ReleaseForWait(bool savepointsOpen) {
  if (phase_ != Phase::Open || sqlite3_get_autocommit(db_) != 0)
    return true;
  const bool unwritten = sqlite3_total_changes64(db_) == changesAtStart_;
  if (unwritten && !savepointsOpen) {
    const int rc = End("ROLLBACK");
    if (rc != SQLITE_OK)
      SqliteConnection::Throw(db_, rc, "ROLLBACK");
    phase_ = Phase::Pending;
    return true;
  }
  return !HoldsWriteLock();
}

bool SqliteTransactionState::HoldsWriteLock() const {
  return sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE;
}

}  // namespace database
