// The service store: what must commit apart from any business call: program locks, record locks
// and the error log (database/ServiceTables.h lists the tables).
//
// Why apart: a lock must be seen by other processes as soon as it is granted and must survive
// the rollback of the call that took it; an error log entry is written exactly when a call is
// failing and about to roll back. So each is written in a short transaction on a connection of
// its own. On SQLite such a connection would wait for the write lock that the caller's own
// business call holds (SQLite admits one writer per database file), so the store is a second
// file: <database path>-service. Tests get a fresh one with their fresh NUVO_HOME. On PostgreSQL,
// whose writers lock rows, not the database, the tables stand in the same database, reached
// through a lock domain of their own (Database::CompanionPath); a request that checks for a
// holder and then inserts its own row takes a key lock of the lock it asks for
// (Session::LockKey) for that moment, so two requests never both find the lock free.
//
// Waiting for the store. Another process may hold the store's write lock for a moment (or, if it
// misbehaves, long). A business call that holds the database's write lock makes every other
// writer of the database wait while it waits for the store, so: when the store is busy, the call
// gives up its transaction first if it has written nothing (complus::CallScope::ReleaseForWait),
// as it does before a program-lock wait, and then waits as long as any session would. A call
// that has written cannot give it up; it waits only its turn among the store's own short
// transactions (kWaitHoldingWrites at most, not the busy timeout, which a store held long would
// cost every writer behind the call), then a request fails with Busy (the call's front makes it
// again later), and a log entry or a release is made when the call has ended
// (complus::CallScope::AtEnd). Savers of every slip server take their program locks beside each
// other, so under load their requests meet in the store's line; were they failed at once, each
// save would become a retry. A call that holds the write lock gives it up before writing the
// store even when the store is free, if it has written nothing; and it releases its locks when it
// has ended (LockRows::Release), so the store's transactions add to the time other writers wait
// for the database only as long as the store's line, and a lock is never gone before what was
// written under it is committed.
//
// A lock's holder is its process (host, boot, pid, start token: ProcessIdentity.h) and, inside
// that process, its owner (LockOwner.h). It ends when its process does, when its lease runs out
// (LockLeases.h) and, on PostgreSQL, when the database connection the process keeps its locks on
// is gone (a server restart, a machine that dropped off).
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace database {
class Session;
struct TableDefinition;
}  // namespace database

namespace components {

class ServiceStore {
 public:
  static std::string Path();
  // A new session on the store (never the thread's session), its tables made when missing.
  static std::shared_ptr<database::Session> Open();
  // The calling thread's session on the store, for the lock requests and releases: opened on
  // first use and kept while the thread runs, so that a request does not pay for opening the
  // store (and for the checkpoint SQLite makes when its last connection closes). It is never the
  // thread's database session, so the caller's business call stays apart from it. Each request
  // still runs in a transaction of its own that commits before it answers; between requests the
  // session holds no transaction, snapshot or lock, so every request reads what other processes
  // committed last. A new session instead (as Open) when the thread's one is in use (a request
  // made while another runs on this thread) or was left in a transaction; it is replaced when
  // the store is no longer the file it was opened on (a new NUVO_HOME or "Database" setting, the
  // file deleted or replaced: looked at once per business call, its tasks for the end included,
  // at every request outside one), or its connection was lost.
  static std::shared_ptr<database::Session> ThreadSession();

  // How long a request waits for the store while its caller's call holds writes (see above).
  static constexpr std::chrono::milliseconds kWaitHoldingWrites{2000};
  // What a request does when the store is busy and its caller's call holds writes (see above).
  enum class WhenBusy {
    Fail,   // waits kWaitHoldingWrites at most (the busy timeout when shorter), then throws
            // DatabaseError Busy
    Defer,  // answers false at once: the caller makes its request at the call's end instead
  };
  // Starts the transaction the caller opened on `store`, taking the store's write lock, waiting
  // for it only outside the database's write lock (see above). True when it has started; false
  // for WhenBusy::Defer when it must not wait (the transaction is still pending). Throws
  // DatabaseError: Busy (WhenBusy::Fail, or the wait ran out), or the store's failure.
  static bool Start(database::Session& store, WhenBusy whenBusy);
  // Whether the business call running on this thread holds the database's write lock (SQLite)
  // or row locks (PostgreSQL) now, which other writers wait for.
  static bool CallHoldsWriteLock();
  // Whether a write of one statement may go to `store` outside a transaction, as its own: where
  // the store's writers run one at a time (SQLite), so that one statement that checks and writes
  // is whole by itself, and the caller's call holds no write lock of the database (a call that
  // holds it for its reads only gives it up first, as Start does), so that the statement's wait
  // for a busy store, the busy timeout as Start's would be, holds up no other writer. Such a
  // write saves the store's BEGIN and COMMIT. False inside a transaction on `store`, and for a
  // call that has written (a slip server asking for the order's lock after its own writes): a
  // statement alone stands in no line, so it would wait outside the store's line of short
  // transactions, overtaken by each, where Start waits its turn in it (kWaitHoldingWrites at
  // most); the BEGIN and COMMIT cost little beside the commit's own writing.
  //   Reach::OwnRow   the statement writes only rows it names in full and reads no other row
  //                   (a delete of this process's own row): whole by itself on every backend,
  //                   so it goes alone on PostgreSQL too.
  enum class Reach { CheckedRows, OwnRow };
  static bool WritesAlone(database::Session& store, Reach reach = Reach::CheckedRows);

  // While it lives, the commits of `store` wait for the disk (database::Durability::Disk), as
  // what must survive a power cut needs (a log entry); a lock's need not (see OpenAt). Made and
  // ended outside a transaction on `store`.
  class DurableCommits {
   public:
    explicit DurableCommits(database::Session& store);
    ~DurableCommits();
    DurableCommits(const DurableCommits&) = delete;
    DurableCommits& operator=(const DurableCommits&) = delete;

   private:
    database::Session& store_;
  };

  static const database::TableDefinition& ProgramLocks();
  static const database::TableDefinition& RecordLocks();
  static const database::TableDefinition& ErrorLog();

 private:
  static std::shared_ptr<database::Session> OpenAt(const std::string& path);
};

}  // namespace components
