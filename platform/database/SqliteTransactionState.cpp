#include "platform/database/SqliteTransactionState.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteConnection.h"
#include "platform/database/SqliteWriterWakeups.h"

namespace database {
namespace {

[[noreturn]] void ThrowRolledBack() {
  throw DatabaseError(DatabaseErrorKind::Other,
                      "The transaction was rolled back by the database after an earlier "
                      "failure; nothing more is written in it");
}

}  // namespace

SqliteTransactionState::SqliteTransactionState(sqlite3* db,
                                               std::shared_ptr<SqliteWriterWakeups> wakeups)
    : db_(db), wakeups_(std::move(wakeups)) {}

std::string SqliteTransactionState::SavepointName(int level) {
  std::string name(1, 's');
  name += std::to_string(level);
  return name;
}

void SqliteTransactionState::Open(TransactionMode mode) {
  if (phase_ != Phase::None)
    throw DatabaseError(DatabaseErrorKind::Misuse, "A transaction is already open");
  mode_ = mode;
  phase_ = Phase::Pending;
  readingAhead_ = false;
  onSnapshot_.reset();
  waited_.reset();
  savepoints_ = 0;
  unsent_ = 0;
  lostRace_.reset();
  lockWait_.reset();
}

void SqliteTransactionState::Failed(const DatabaseError& error) {
  const bool lost =
      error.kind() == DatabaseErrorKind::Busy || error.kind() == DatabaseErrorKind::Conflict;
  if (lost && phase_ != Phase::None && !lostRace_)
    lostRace_ = error;
}

std::pair<int64_t, int64_t> SqliteTransactionState::PageCounts() const {
  int read = 0;
  int cached = 0;
  int highest = 0;
  sqlite3_db_status(db_, SQLITE_DBSTATUS_CACHE_MISS, &read, &highest, 0);
  sqlite3_db_status(db_, SQLITE_DBSTATUS_CACHE_HIT, &cached, &highest, 0);
  return {read, cached};
}

void SqliteTransactionState::TookLock(int64_t arrived, int64_t turned) {
  held_ = {};
  held_.took = SqliteWriterFigures::Now();
  held_.cpuNs = SqliteWriterFigures::ThreadCpu();
  std::tie(held_.pagesRead, held_.pagesCached) = PageCounts();
  wakeups_->figures().Took(arrived, turned, held_.took, wakeups_->LastRelease());
}

int SqliteTransactionState::Run(Control control) {
  static constexpr const char* kTexts[] = {"BEGIN", "BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"};
  const auto which = static_cast<size_t>(control);
  std::unique_ptr<sqlite3_stmt, Finalize>& statement = controls_[which];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    if (const int rc = sqlite3_prepare_v2(db_, kTexts[which], -1, &prepared, nullptr);
        rc != SQLITE_OK) {
      sqlite3_finalize(prepared);
      return rc;
    }
    statement.reset(prepared);
  }
  const int rc = sqlite3_step(statement.get());
  // Reset keeps the error of a failed step for sqlite3_errmsg, as the end of sqlite3_exec does.
  sqlite3_reset(statement.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqliteTransactionState::Begin(bool lock) {
  const bool write =
      mode_ == TransactionMode::Write || (mode_ == TransactionMode::LateWrite && lock);
  if (write && !turn_)
    BeforeWriteLock();
  // After a lock tried on the snapshot, the wait counts from the writer's arrival before it.
  const std::optional<std::pair<int64_t, int64_t>> waited = std::exchange(waited_, std::nullopt);
  const int64_t arrived = waited ? waited->first : write ? SqliteWriterFigures::Now() : 0;
  // A writer waits in line for its turn, then takes the lock, which the one before has just
  // released (SqliteWriterQueue.h).
  if (write && !turn_)
    turn_ = wakeups_->queue().Enter(waits_ ? BeginLockWait() : std::chrono::milliseconds(0));
  const int64_t turned = waited ? waited->second : write ? SqliteWriterFigures::Now() : 0;
  const int rc = Run(write ? Control::BeginImmediate : Control::Begin);
  if (write)
    EndLockWait();
  if (rc == SQLITE_OK) {
    changesAtStart_ = sqlite3_total_changes64(db_);
    phase_ = Phase::Open;
    readingAhead_ = !write && mode_ == TransactionMode::LateWrite;
    if (write)
      TookLock(arrived, turned);
  } else {
    LeaveLine();
  }
  return rc;
}

void SqliteTransactionState::BeginOrThrow(bool lock) {
  if (const int rc = Begin(lock); rc != SQLITE_OK) {
    const DatabaseError error = SqliteConnection::Error(db_, rc, "BEGIN");
    Failed(error);
    throw error;
  }
}

bool SqliteTransactionState::StatementsRunning() const {
  for (sqlite3_stmt* statement = sqlite3_next_stmt(db_, nullptr); statement != nullptr;
       statement = sqlite3_next_stmt(db_, statement)) {
    if (sqlite3_stmt_busy(statement) != 0)
      return true;
  }
  return false;
}

void SqliteTransactionState::TakeWriteLock(bool onSnapshot) {
  readingAhead_ = false;
  const bool running = StatementsRunning();
  // With other writers in line the snapshot is overtaken before this turn comes; ended now, it
  // does not hold the log's older frames while it waits, so checkpoints can finish.
  if (onSnapshot && !running && !turn_ && wakeups_->queue().Length() > 0)
    onSnapshot = false;
  if (onSnapshot || running) {
    // The writing statement takes the lock on the snapshot, in this transaction's turn. With a
    // statement still reading the snapshot, that is the only way, and fails with Conflict if it
    // is stale.
    if (!turn_)
      BeforeWriteLock();
    const int64_t arrived = SqliteWriterFigures::Now();
    if (!turn_)
      turn_ = wakeups_->queue().Enter(BeginLockWait());
    if (onSnapshot && !running) {
      onSnapshot_.emplace(arrived, SqliteWriterFigures::Now());
      return;
    }
    EndLockWait();
    TookLock(arrived, SqliteWriterFigures::Now());
    return;
  }
  TakeLockAnew();
}

void SqliteTransactionState::TakeLockAnew() {
  // Nothing was written on the snapshot: ending it loses nothing.
  if (const int rc = Run(Control::Commit); rc != SQLITE_OK)
    SqliteConnection::Throw(db_, rc, "COMMIT");
  phase_ = Phase::Pending;
  BeginOrThrow(true);
  for (int level = 1; level <= savepoints_; ++level) {
    const std::string sql = "SAVEPOINT " + SavepointName(level);
    if (const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
      SqliteConnection::Throw(db_, rc, sql);
  }
}

void SqliteTransactionState::TookLockOnSnapshot() {
  EndLockWait();
  const std::optional<std::pair<int64_t, int64_t>> times = std::exchange(onSnapshot_, std::nullopt);
  if (!times)
    return;
  if (HoldsWriteLock())
    TookLock(times->first, times->second);
  else
    readingAhead_ = true;
}

void SqliteTransactionState::FallBackToNewTransaction() {
  // The wait begun for the lock on the snapshot goes on: BEGIN IMMEDIATE has what is left of it.
  waited_ = std::exchange(onSnapshot_, std::nullopt);
  TakeLockAnew();
}

void SqliteTransactionState::LockForWrites() {
  if (mode_ != TransactionMode::LateWrite || phase_ == Phase::None)
    return;
  if (phase_ == Phase::Pending || readingAhead_)
    BeforeStatement(true);
}

void SqliteTransactionState::BeforeStatement(bool writes, bool onSnapshot) {
  if (lostRace_)
    throw *lostRace_;
  if (phase_ == Phase::Pending) {
    BeginOrThrow(writes);
  } else {
    if (phase_ == Phase::Open && sqlite3_get_autocommit(db_) != 0)
      ThrowRolledBack();
    if (writes && readingAhead_)
      TakeWriteLock(onSnapshot);
  }
  if (unsent_ > 0)
    SendSavepoints();
}

void SqliteTransactionState::OpenSavepointLater() {
  if (lostRace_)
    throw *lostRace_;
  if (phase_ == Phase::Open && sqlite3_get_autocommit(db_) != 0)
    ThrowRolledBack();
  ++unsent_;
}

void SqliteTransactionState::SendSavepoints() {
  for (; unsent_ > 0; --unsent_) {
    const int level = savepoints_ + 1;
    const auto at = static_cast<size_t>(level);
    if (savepointStatements_.size() <= at)
      savepointStatements_.resize(at + 1);
    if (!savepointStatements_[at]) {
      const std::string sql = "SAVEPOINT " + SavepointName(level);
      sqlite3_stmt* statement = nullptr;
      const int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
      if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        SqliteConnection::Throw(db_, rc, sql);
      }
      savepointStatements_[at].reset(statement);
    }
    sqlite3_stmt* statement = savepointStatements_[at].get();
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
      SqliteConnection::Throw(db_, rc, sqlite3_sql(statement));
    savepoints_ = level;
  }
}

bool SqliteTransactionState::ForgetUnsentSavepoint(int level) {
  if (level <= savepoints_) {
    unsent_ = 0;  // those above a sent one go with it
    return false;
  }
  unsent_ = std::min(unsent_, level - savepoints_ - 1);
  return true;
}

int SqliteTransactionState::OnLogCommitted(void* state, sqlite3* db, const char* name, int frames) {
  auto* self = static_cast<SqliteTransactionState*>(state);
  // The commit is in the log and the write lock already free.
  self->logCommitted_ = SqliteWriterFigures::Now();
  if (frames >= kCheckpointFrames) {
    // What SQLite's own hook does (wal_autocheckpoint), timed.
    const int64_t start = SqliteWriterFigures::Now();
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    self->wakeups_->figures().Checkpointed(start, SqliteWriterFigures::Now(),
                                           self->turn_.has_value());
  }
  return SQLITE_OK;
}

void SqliteTransactionState::BeforeWriteLock() {
  if (prepare_)
    prepare_();
}

void SqliteTransactionState::LeaveLine() {
  if (turn_)
    wakeups_->queue().Leave(*std::exchange(turn_, std::nullopt));
}

void SqliteTransactionState::CountHold(bool commit, bool unwritten, int64_t endStart) {
  const int64_t released = logCommitted_ != 0 ? logCommitted_ : SqliteWriterFigures::Now();
  if (!commit && unwritten) {
    wakeups_->figures().GaveUp(held_.took, released);
  } else {
    held_.released = released;
    held_.cpuNs = SqliteWriterFigures::ThreadCpu() - held_.cpuNs;
    held_.commitNs = commit ? released - endStart : 0;
    const auto [read, cached] = PageCounts();
    held_.pagesRead = read - held_.pagesRead;
    held_.pagesCached = cached - held_.pagesCached;
    wakeups_->figures().Held(held_);
  }
  wakeups_->Released(released);
}

int SqliteTransactionState::End(bool commit) {
  const bool heldWriteLock = HoldsWriteLock();
  const bool unwritten = sqlite3_total_changes64(db_) == changesAtStart_;
  logCommitted_ = 0;
  const int64_t start = SqliteWriterFigures::Now();
  const int rc = Run(commit ? Control::Commit : Control::Rollback);
  if (sqlite3_get_autocommit(db_) != 0) {
    readingAhead_ = false;
    if (heldWriteLock)
      CountHold(commit && rc == SQLITE_OK, unwritten, start);
    LeaveLine();
    if (heldWriteLock)
      wakeups_->Notify();
    if (commit && rc == SQLITE_OK && heldWriteLock && !unwritten && waitsForDisk_)
      WaitForDisk();
  }
  return rc;
}

void SqliteTransactionState::WaitForDisk() {
  sqlite3_file* log = nullptr;
  // In WAL mode the journal is the log; a connection without one (a rollback journal) has
  // already waited in COMMIT.
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
      log == nullptr || log->pMethods == nullptr)
    return;
  const int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
  if (rc == SQLITE_OK)
    return;
  std::fprintf(stderr,
               "The disk did not confirm a commit (%s): the process stops, as at a power cut, "
               "rather than answer for data the disk may not hold.\n",
               sqlite3_errstr(rc));
  std::abort();
}

SqliteTransactionState::~SqliteTransactionState() {
  LeaveLine();
}

void SqliteTransactionState::Commit() {
  // The transaction ends here whatever the outcome, and its turn with it.
  const TurnEnd turnEnd{*this};
  const Phase phase = std::exchange(phase_, Phase::None);
  savepoints_ = 0;
  unsent_ = 0;
  onSnapshot_.reset();
  if (std::optional<DatabaseError> lost = std::exchange(lostRace_, std::nullopt)) {
    if (phase == Phase::Open && sqlite3_get_autocommit(db_) == 0)
      End(false);
    throw *lost;
  }
  if (phase != Phase::Open)
    return;
  if (sqlite3_get_autocommit(db_) != 0)
    ThrowRolledBack();
  const int rc = End(true);
  if (rc == SQLITE_OK)
    return;
  // A failed COMMIT can leave the transaction open; end it so the session is usable again and
  // the caller sees the failure, never a half-made commit.
  std::string message = "COMMIT: ";
  message += sqlite3_errmsg(db_);
  if (sqlite3_get_autocommit(db_) == 0)
    End(false);
  throw DatabaseError(SqliteConnection::ErrorKind(rc), message);
}

void SqliteTransactionState::Rollback() {
  const TurnEnd turnEnd{*this};
  const Phase phase = std::exchange(phase_, Phase::None);
  savepoints_ = 0;
  unsent_ = 0;
  readingAhead_ = false;
  onSnapshot_.reset();
  lostRace_.reset();
  // Some failures (disk full, I/O errors) already rolled the transaction back.
  if (phase != Phase::Open || sqlite3_get_autocommit(db_) != 0)
    return;
  const int rc = End(false);
  if (rc != SQLITE_OK)
    SqliteConnection::Throw(db_, rc, "ROLLBACK");
}

std::chrono::milliseconds SqliteTransactionState::BeginLockWait() {
  const auto now = std::chrono::steady_clock::now();
  if (!lockWait_) {
    std::chrono::milliseconds timeout = SqliteConnection::BusyTimeout();
    if (waitLimit_)
      timeout = std::min(timeout, *waitLimit_);
    lockWait_ = LockWait{now + timeout};
  }
  // Writers in line before this one: it waits for its turn.
  if (wakeups_->queue().Length() > 0)
    LockWaitDeadline();
  return std::max(std::chrono::milliseconds(0),
                  std::chrono::duration_cast<std::chrono::milliseconds>(lockWait_->deadline - now));
}

std::optional<std::chrono::steady_clock::time_point> SqliteTransactionState::LockWaitDeadline() {
  if (!lockWait_)
    return std::nullopt;
  if (!std::exchange(lockWait_->foundTaken, true))
    wakeups_->figures().LockWaited();
  return lockWait_->deadline;
}

bool SqliteTransactionState::StartNow(bool wait) {
  if (lostRace_)
    throw *lostRace_;
  if (phase_ == Phase::Open && !readingAhead_)
    return true;
  if (wait) {
    BeforeStatement(true);
    return true;
  }
  return TryStart(std::chrono::milliseconds(0));
}

bool SqliteTransactionState::StartWithin(std::chrono::milliseconds limit) {
  if (lostRace_)
    throw *lostRace_;
  if (phase_ == Phase::Open && !readingAhead_)
    return true;
  return TryStart(limit);
}

bool SqliteTransactionState::TryStart(std::chrono::milliseconds limit) {
  if (readingAhead_) {
    // Taken without waiting only when the snapshot can end: nothing is held then.
    if (savepoints_ > 0 || StatementsRunning())
      return false;
    if (const int rc = End(false); rc != SQLITE_OK)
      SqliteConnection::Throw(db_, rc, "ROLLBACK");
    phase_ = Phase::Pending;
  }
  waits_ = limit.count() > 0;
  waitLimit_ = limit;
  const int rc = Begin(true);
  waits_ = true;
  waitLimit_.reset();
  if ((rc & 0xff) == SQLITE_BUSY)
    return false;
  if (rc != SQLITE_OK)
    SqliteConnection::Throw(db_, rc, "BEGIN");
  return true;
}

void SqliteTransactionState::ReserveWrites() {
  // A started Read transaction keeps its snapshot: its first write takes the lock, and fails
  // with Conflict when the snapshot is stale, which is exactly the protection a read-then-write
  // step needs. One not started yet becomes a writing call's.
  if (phase_ == Phase::Pending)
    mode_ = TransactionMode::LateWrite;
}

bool SqliteTransactionState::ReleaseForWait(bool savepointsOpen) {
  if (phase_ != Phase::Open || sqlite3_get_autocommit(db_) != 0)
    return true;
  if (readingAhead_) {
    // A snapshot keeps no writer out; it is given up all the same when it can be (nothing
    // reads on it now), so that the call reads afresh after its wait.
    if (!savepointsOpen && !StatementsRunning()) {
      if (const int rc = End(false); rc != SQLITE_OK)
        SqliteConnection::Throw(db_, rc, "ROLLBACK");
      phase_ = Phase::Pending;
    }
    return true;
  }
  const bool unwritten = sqlite3_total_changes64(db_) == changesAtStart_;
  if (unwritten && !savepointsOpen) {
    if (const int rc = End(false); rc != SQLITE_OK)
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
