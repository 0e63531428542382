// One open connection of a backend. A connection belongs to one thread at a time (Session).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Durability.h"
#include "platform/database/TransactionMode.h"

namespace database {

class Cursor;
class DatabaseError;
class Dialect;

class Connection {
 public:
  virtual ~Connection() = default;

  virtual const Dialect& dialect() const = 0;
  // Where the connection points (the database file), for messages.
  virtual const std::string& location() const = 0;

  // Throws DatabaseError when the text does not compile.
  virtual std::unique_ptr<Cursor> Prepare(std::string_view sql) = 0;

  // Transaction control. Begin opens a transaction that starts at its first statement, in
  // `mode` (TransactionMode.h); savepoints nest inside a transaction by level (1 is the first
  // inside it).
  virtual void Begin(TransactionMode mode) = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual void BeginSavepoint(int level) = 0;
  virtual void ReleaseSavepoint(int level) = 0;
  virtual void RollbackToSavepoint(int level) = 0;
  // The transaction is about to commit: the writing statements run from now on may be sent
  // with the COMMIT, together, instead of one at a time (their failure is then the commit's).
  virtual void QueueWritesUntilCommit() = 0;
  // After QueueWritesUntilCommit, right before the write that changes them: rows that other
  // writers change too (a running total, a number series), by name ("<table>|<key>|...", in the
  // order the write takes them). Where writers run side by side, the writers of one such row
  // then take their turns at it in the order they came, instead of racing for it each time its
  // holder commits; a turn is held only by a writer about to write its row, so the turns add no
  // wait for one another that the rows would not make. Where writers run one at a time, nothing.
  virtual void TakeTurnsForRows(const std::vector<std::string>& /*rows*/) {}

  // Where a writing transaction waits for the one write lock of the whole database before it
  // writes (SQLite), `prepare` runs each time it is about to wait for it, so that work it would
  // otherwise do holding the lock is done before (Session binds the writes kept for the commit).
  // Nothing where writers lock rows.
  virtual void BeforeTakingWriteLock(std::function<void()> /*prepare*/) {}

  // The open transaction will write: a transaction that has not started yet starts as a writing
  // call's (LateWrite); one that read without the write lock takes it at its first write (throws
  // DatabaseError Conflict when another session committed since its snapshot, Busy past the
  // timeout).
  virtual void ReserveWrites() = 0;
  // Before the caller waits for something another session may need the database for (a program
  // lock held by another process): a transaction that has written nothing gives up its lock and
  // snapshot and starts afresh at its next statement; true then, and when nothing is held that
  // blocks other writers. False when it holds the write lock with writes made, which cannot be
  // given up without losing them. `savepointsOpen`: a savepoint inside the transaction is open,
  // which a fresh start would lose, so the transaction is kept.
  virtual bool ReleaseForWait(bool savepointsOpen) = 0;
  // Starts the pending transaction now, as its first statement would: true when it runs (or had
  // started already). With `wait` false it does not wait: false when another session holds the
  // write lock it needs, and it stays pending, having waited for nothing and lost no race.
  // Throws DatabaseError as a statement would (the lost race of a waiting start included).
  virtual bool StartNow(bool wait) = 0;
  // StartNow waiting at most `limit` (or the busy timeout, when that is shorter): false when the
  // lock is still held by another session then; the transaction stays pending and has lost no
  // race.
  virtual bool StartWithin(std::chrono::milliseconds limit) = 0;
  // Whether the open transaction holds the write lock now.
  virtual bool HoldsWriteLock() const = 0;
  // The race the open transaction lost (Busy or Conflict); nullptr when it lost none. Such a
  // transaction is done: each later statement, and its commit, throws that error again at once,
  // so a caller that went on after the failure neither waits again nor commits.
  virtual const DatabaseError* LostRace() const = 0;

  // Whether the open transaction writes while other writers change rows between its statements
  // (PostgreSQL's Write transactions), so that a row it reads to rewrite must be read locked.
  // False where writers run one at a time (SQLite) and for reading transactions.
  virtual bool LocksReadRows() const = 0;
  // Rows are about to be read to be rewritten: a transaction that reads without the write lock
  // until it needs it (TransactionMode::LateWrite on SQLite) takes the lock now. Where such rows
  // are locked as they are read (LocksReadRows), nothing.
  virtual void BeforeReadToRewrite() {}
  // Serialises the open transaction with every other transaction that locks the same `key`, until
  // it ends (waiting up to the busy timeout, then Busy). For a short critical section that no
  // row lock covers: a check for a row followed by its insert. Where writers run one at a time
  // (SQLite) it takes the write lock, which a LateWrite transaction may not hold yet. A `shared`
  // lock serialises only with the others' exclusive ones: for steps that may run side by side but
  // never beside an exclusive one.
  virtual void LockKey(std::string_view key, bool shared) = 0;
  // A key this connection holds for as long as it lives (or until it closes): true when taken,
  // false when another connection holds it. With KeyHeld, what ties something stored to a live
  // connection (a lock to its holder), so that it ends when the connection does, however that
  // goes. Where no connection outlives its process (SQLite) it is always taken and never held.
  virtual bool HoldKey(std::string_view key) = 0;
  // Inside a transaction: whether another connection holds `key` (HoldKey) now.
  virtual bool KeyHeld(std::string_view key) = 0;
  // How long the commits of the connection's next transactions must last (Durability.h); outside
  // a transaction only. Where a commit costs the same either way, nothing.
  virtual void SetDurability(Durability) {}
  // Whether the connection is known to be lost (the server closed it or went away); such a
  // connection is replaced rather than used again.
  virtual bool Broken() = 0;
  // The session is closing: the statements it kept are about to be finalized and the connection
  // closed, which frees on the server whatever they hold.
  virtual void Closing() {}

  // Rows changed by the last INSERT, UPDATE or DELETE.
  virtual int64_t ChangedRows() const = 0;
  // The id the database gave the row of the last INSERT into a table with an id column.
  virtual int64_t LastInsertId() const = 0;
};

}  // namespace database
