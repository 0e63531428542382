// The transaction of one SQLite connection, as the connection and its cursors share it.
//
// A transaction is opened Pending and started by the first statement that runs in it (BEGIN for
// Read, BEGIN IMMEDIATE for Write; see TransactionMode.h), so a business call holds no snapshot
// and no lock while it only prepares, and waits for the write lock holding nothing.
//
// A LateWrite transaction starts with BEGIN too and reads on that snapshot, holding no lock,
// until it first needs the write lock: its first writing statement, a read of rows to rewrite, a
// key lock (LockForWrites). Then the snapshot ends and BEGIN IMMEDIATE takes the lock, in the
// transaction's turn (SqliteWriterQueue.h); the savepoints open, which nothing has written in,
// are opened again. A writing statement first tries the lock on the snapshot itself, in the
// transaction's turn, which saves the two statements of ending it and beginning anew: when
// another session holds the lock or has committed since the snapshot began, SQLite answers busy
// at once and the statement runs again after the road above (FallBackToNewTransaction). When
// other writers are already in line, the snapshot would be overtaken before the turn comes, so it
// ends before the wait: a snapshot held by a waiter keeps every frame committed since it began
// from the checkpoint, and with several processes writing the log would never start over. Only a
// statement still stepping through its rows keeps the snapshot whatever comes: then the lock
// taken on it fails with Conflict when another session has committed since it began (the call
// is tried again).
//
// A commit that wrote waits for the disk after the write lock is free (the connection runs
// synchronous=NORMAL, so SQLite's COMMIT only writes the log): the turn goes to the next writer
// first, then the log is flushed, and only then does Commit return. What the commit wrote is
// seen by others before it is on disk, never reported done before: a power cut in between takes
// it away with everything after it in the log (the log is read back in order and stops at the
// first frame not on disk), and its caller was not answered. A flush that fails stops the
// process (WaitForDisk): the commit may already be read and built on, and the kernel may have
// dropped the pages it could not write, so neither success nor a failure the caller would try
// again can be answered.
//
// A writer waits for the write lock once, for at most the busy timeout: its turn in the line and
// SQLite's busy handler share one wait (LockWait below), which starts when the writer arrives.
//
// A transaction that lost a race (the write lock busy past the timeout, its snapshot overtaken)
// is done: every later statement of it fails at once with the same error, and its commit too.
// Its caller may have swallowed the failure and gone on (a lookup that answers "none"), and must
// neither wait a second time nor commit what it did after.
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/database/SqliteWriterFigures.h"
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
  // Whether a LateWrite transaction reads on its snapshot, without the write lock yet.
  bool readingAhead() const { return readingAhead_; }

  // Opens a transaction that starts at its first statement.
  void Open(TransactionMode mode);
  // Before any statement of the connection (`writes`: one that changes the database): starts a
  // pending transaction, or takes the write lock a LateWrite one needs now; refuses to run in a
  // started one that SQLite has rolled back on its own (after a disk-full or I/O error), where a
  // statement would commit by itself, outside the caller's transaction. With `onSnapshot` (a
  // cursor's writing statement about to run), a LateWrite transaction reading ahead leaves the
  // lock to the statement, which takes it on the snapshot (see the top): the cursor then tells
  // how its first step went (TookLockOnSnapshot, FallBackToNewTransaction).
  void BeforeStatement(bool writes = false, bool onSnapshot = false);
  // Whether the statement about to run is to take the lock on the snapshot.
  bool takingLockOnSnapshot() const { return onSnapshot_.has_value(); }
  // The statement's first step ran (or failed other than busy): the lock it took is counted; one
  // that took none leaves the transaction reading ahead, in its turn, for the next write.
  void TookLockOnSnapshot();
  // The statement's first step found the lock held or the snapshot overtaken (SQLite's busy),
  // and was reset: the snapshot ends, and the lock is taken anew, for the statement to run again.
  void FallBackToNewTransaction();
  // A LateWrite transaction takes the write lock now, when it does not hold it yet (the caller
  // reads rows to rewrite them, or takes a key lock); nothing for the other modes.
  void LockForWrites();
  // A statement of the connection holding the write lock ran (for SqliteWriterFigures).
  void RanHoldingLock(bool writes) { ++(writes ? held_.writes : held_.reads); }
  // Savepoints inside the transaction, kept across the taking of the lock. A savepoint is sent
  // with the first statement that runs inside it: one that nothing ran in costs no statement,
  // and releasing or rolling it back costs none either.
  // Refuses, as a statement would, in a transaction SQLite has rolled back on its own.
  void OpenSavepointLater();
  // Forgets savepoint `level` (and those above it) when it was never sent, and tells whether it
  // was; one that was sent is closed by the connection's statement, then SavepointClosed.
  bool ForgetUnsentSavepoint(int level);
  void SavepointClosed(int level) { savepoints_ = std::clamp(level - 1, 0, savepoints_); }
  // Ends the transaction: a pending one ends with nothing to do. Throws DatabaseError when the
  // commit fails, or the transaction lost a race (it is then rolled back and ended).
  void Commit();
  void Rollback();

  // Runs `prepare` whenever the transaction is about to take the write lock (Connection.h).
  void BeforeTakingWriteLock(std::function<void()> prepare) { prepare_ = std::move(prepare); }

  // Whether the commits that follow wait for the disk (Durability::Disk, the default) or only
  // reach the log, which every process reads (Durability::Processes).
  void SetWaitsForDisk(bool waits) { waitsForDisk_ = waits; }
  bool WaitsForDisk() const { return waitsForDisk_; }

  // A writing statement ran to its end outside any transaction, so it committed alone: it waits
  // for the disk as a transaction's commit would.
  void RanAlone() {
    if (phase_ == Phase::None && waitsForDisk_ && sqlite3_get_autocommit(db_) != 0)
      WaitForDisk();
  }

  // Connection::StartNow; a pending LateWrite transaction takes the write lock.
  bool StartNow(bool wait);
  // Connection::StartWithin.
  bool StartWithin(std::chrono::milliseconds limit);
  // Whether a statement now waits for a lock another session holds (the busy handler asks).
  bool waits() const { return waits_; }
  // When the wait for the write lock under way ends, for SQLite's busy handler; nullopt when none
  // is under way (a statement outside a transaction waits the busy timeout on its own). Counts
  // the wait in the figures as one that found the lock taken, once.
  std::optional<std::chrono::steady_clock::time_point> LockWaitDeadline();

  void ReserveWrites();
  bool ReleaseForWait(bool savepointsOpen);
  bool HoldsWriteLock() const;

  // A statement of the connection failed with `error`: a lost race inside a transaction is
  // kept, and ends it (see above).
  void Failed(const DatabaseError& error);
  // The race the open transaction lost; nullptr when it lost none.
  const DatabaseError* lostRace() const { return lostRace_ ? &*lostRace_ : nullptr; }

  SqliteWriterWakeups& wakeups() const { return *wakeups_; }

  // SQLite's hook after a commit reaches the write-ahead log (sqlite3_wal_hook), `state` this
  // object: notes when the lock was released, and runs the checkpoint that SQLite's own hook
  // would once the log holds kCheckpointFrames frames. The checkpoint runs in the writer's turn,
  // so that it finishes and the log starts over, and every writer waits for it: its cost is
  // mostly the flush of the database file, the same for many frames as for few. With writers
  // side by side a checkpoint often cannot finish (another process still reads an older
  // snapshot) and is tried again at the next commits, each try a flush in the line's time; at
  // 16 times SQLite's 1000 frames (some 800 slips of 20 frames, a log of 64 MB at most) eight
  // writers make a tenth more slips a second than at 4000.
  static int OnLogCommitted(void* state, sqlite3* db, const char* name, int frames);
  static constexpr int kCheckpointFrames = 16000;
  // The name of the savepoint at `level` (1: the first inside the transaction).
  static std::string SavepointName(int level);

 private:
  // Starts the pending transaction: BEGIN IMMEDIATE in the writer's turn for Write, and for
  // LateWrite when `lock`; BEGIN otherwise. SQLite's result.
  int Begin(bool lock);
  // Starts the pending LateWrite or Write transaction taking the write lock, waiting at most
  // `limit` (0: not at all); false when it is held by another session then (the transaction
  // stays pending, having lost no race).
  bool TryStart(std::chrono::milliseconds limit);
  // The writer's wait for the lock begins, when none is under way: it ends at the busy timeout
  // (or the shorter limit of StartWithin). The time it has left.
  std::chrono::milliseconds BeginLockWait();
  // The wait ends: the lock was taken or the wait given up.
  void EndLockWait() { lockWait_.reset(); }
  // Begin, throwing a failure (a lost race kept, see above).
  void BeginOrThrow(bool lock);
  // A LateWrite transaction reading ahead takes the write lock (see the top), or with
  // `onSnapshot` leaves it to the writing statement about to run.
  void TakeWriteLock(bool onSnapshot);
  // Ends the snapshot, nothing written on it, and takes the lock with BEGIN IMMEDIATE; the
  // savepoints open are opened again.
  void TakeLockAnew();
  // Whether a statement of the connection is part way through its rows.
  bool StatementsRunning() const;
  // Ends a started transaction (COMMIT or ROLLBACK), waking waiting writers when it held the
  // write lock; SQLite's result.
  int End(bool commit);
  // Flushes the log SQLite wrote the commit to, through SQLite's own handle of it; stops the
  // process when the disk refuses (see the top).
  void WaitForDisk();
  // The figures of taking the write lock (SqliteWriterFigures), and of a transaction that held
  // it ending: a commit, or a rollback of one that wrote or not (`unwritten`).
  void TookLock(int64_t arrived, int64_t turned);
  void CountHold(bool commit, bool unwritten, int64_t endStart);
  // The transaction is about to wait for the write lock: BeforeTakingWriteLock's work runs.
  void BeforeWriteLock();
  // Gives up the turn in the line of writers, if it holds one: the next writer's turn comes.
  void LeaveLine();
  // Gives up the turn when a transaction's end leaves the scope, however it leaves.
  struct TurnEnd {
    SqliteTransactionState& state;
    ~TurnEnd() { state.LeaveLine(); }
  };
  // The connection's page cache counts (SQLITE_DBSTATUS_CACHE_MISS, _HIT).
  std::pair<int64_t, int64_t> PageCounts() const;
  // Runs BEGIN, BEGIN IMMEDIATE, COMMIT or ROLLBACK, each prepared once for the connection: every
  // transaction runs two of them. SQLite's result, SQLITE_OK for done.
  enum class Control { Begin, BeginImmediate, Commit, Rollback };
  int Run(Control control);

  sqlite3* db_;  // the connection's handle (not owned)
  std::shared_ptr<SqliteWriterWakeups> wakeups_;
  Phase phase_ = Phase::None;
  TransactionMode mode_ = TransactionMode::Write;
  int64_t changesAtStart_ = 0;
  bool waits_ = true;
  bool waitsForDisk_ = true;
  bool readingAhead_ = false;
  int savepoints_ = 0;  // sent: levels 1 to savepoints_
  int unsent_ = 0;      // opened, not sent yet: the levels above them
  // SAVEPOINT s<level>, by level, prepared once per connection, not parsed on every write.
  struct Finalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
  };
  std::vector<std::unique_ptr<sqlite3_stmt, Finalize>> savepointStatements_;
  void SendSavepoints();
  std::optional<DatabaseError> lostRace_;
  std::optional<uint32_t> turn_;  // the ticket whose turn this transaction holds
  // The one wait for the write lock of a writer, from its arrival: its turn in the line and
  // SQLite's busy handler wait until `deadline` together, never a busy timeout each.
  struct LockWait {
    std::chrono::steady_clock::time_point deadline;
    bool foundTaken = false;  // counted in the figures (SqliteWriterFigures::LockWaited)
  };
  std::optional<LockWait> lockWait_;
  std::optional<std::chrono::milliseconds> waitLimit_;  // StartWithin's, while it starts
  // What the transaction does holding the write lock, for the figures: as of taking it (times,
  // CPU, page counts), and its statements.
  SqliteWriterFigures::Hold held_;
  // The times (arrived, turned) of a lock the writing statement about to run takes on the
  // snapshot, for the figures once it holds it.
  std::optional<std::pair<int64_t, int64_t>> onSnapshot_;
  // Those times kept when that lock was not to be had, for the BEGIN IMMEDIATE that follows.
  std::optional<std::pair<int64_t, int64_t>> waited_;
  int64_t logCommitted_ = 0;  // when the last commit reached the log hook, 0 when it did not
  std::array<std::unique_ptr<sqlite3_stmt, Finalize>, 4> controls_;
  std::function<void()> prepare_;  // BeforeTakingWriteLock's
};

}  // namespace database
