// One libpq connection and its transaction, as PostgresConnection and its cursors share it.
//
// Business transactions on PostgreSQL let writers of different slips run side by side:
//   - a transaction opens Pending and starts at its first statement;
//   - Write transactions run READ COMMITTED. No lock is taken for the whole database: what must
//     not change between a read and a write is serialised by the rows themselves. A number
//     series is advanced by one row-locking UPDATE ... RETURNING, totals are written as
//     increments (INSERT ... ON CONFLICT DO UPDATE SET x = x + given), rows read to be rewritten
//     are read FOR UPDATE, and short critical sections of the lock store take a key lock
//     (LockKey). Each waits only for a row another writer changes, until that one ends;
//   - Read transactions run SERIALIZABLE: one consistent snapshot that never waits for a writer.
//     Should one write after all, a change of its rows by another writer since its snapshot
//     fails with Conflict;
//   - a statement outside any transaction commits alone;
//   - waits for a row or key lock end after the busy timeout with Busy; a serialization failure
//     or a deadlock is Conflict; a lost connection is Disconnected. All three are retried by the
//     retrying fronts, and all three end the transaction: its later statements and its commit
//     throw the same again.
//
// Every lock is the server session's, so it ends with the transaction or with the connection: a
// process that dies, a machine that drops off (TCP keepalives) or a client frozen inside a
// transaction (idle_in_transaction_session_timeout) frees what it held.
//
// Statements kept by the session's statement cache are prepared on the server once, under a
// name, and run by that name: the server parses and plans them once per connection. So are the
// link's own fixed commands (BEGIN, the savepoints, COMMIT, the key and id functions), each the
// first time it is sent, in the same pipeline.
//
// A transaction's BEGIN and its savepoints cost no round trip of their own: they are deferred
// and sent in one pipeline with the next statement; a savepoint that closes before any
// statement ran inside it, and a transaction that ran none, are never sent (nothing ran that a
// rollback could undo).
#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/database/ColumnType.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/PostgresLibrary.h"
#include "platform/database/TransactionMode.h"

namespace database {

class PostgresLink {
 public:
  struct ClearResult {
    void operator()(PGresult* result) const { Pq().clear(result); }
  };
  using Result = std::unique_ptr<PGresult, ClearResult>;

  // How long a client may sit inside a transaction without sending anything before the server
  // ends its session (and with it every lock it holds): well below the busy timeout others wait.
  static constexpr std::chrono::seconds kIdleInTransactionLimit{20};

  // Connects to `location` (PostgresUri.h). Throws DatabaseError: CannotOpen (a refusal: no
  // such database, authentication), Disconnected (the server cannot be reached now); the
  // password never in the message.
  static std::shared_ptr<PostgresLink> Connect(const std::string& location);
  ~PostgresLink();
  PostgresLink(const PostgresLink&) = delete;
  PostgresLink& operator=(const PostgresLink&) = delete;

  PGconn* conn() const { return conn_; }
  // The URI with its password hidden.
  const std::string& location() const { return location_; }

  // Runs a command without parameters; throws DatabaseError.
  Result Exec(const std::string& sql);
  // Throws the DatabaseError for a failed result (never returns for one).
  [[noreturn]] void Throw(const PGresult* result, std::string_view what) const;
  // Whether the server refused a kept statement whose table changed shape since it was prepared.
  static bool PlanOutdated(const PGresult* result);
  // The DatabaseError for a failed result (nullptr: the connection's failure), not thrown.
  DatabaseError Failure(const PGresult* result, std::string_view what) const;
  // The result when it succeeded, else throws.
  Result Check(Result result, std::string_view what) const;

  // A writing statement kept to be sent with the COMMIT (QueueWritesUntilCommit).
  struct QueuedStatement {
    std::string name;  // the server's name of the prepared statement; "" to send `text`
    std::string text;
    std::vector<std::optional<std::string>> values;
    std::string sql;              // as its caller wrote it, for messages
    std::shared_ptr<bool> stale;  // set when the server finds the prepared statement outdated
    // Given the first value of the statement's first row once the COMMIT has succeeded.
    std::function<void(std::optional<std::string>)> answer;
    bool fixed = false;  // `text` is one of the link's fixed commands (run by its kept name)
  };

  // Whether a commit that wrote is reported done only once the server's log holds it on disk
  // (true, as a server session starts; the server's own setting decides how far it waits), else
  // as soon as the server has it (the session runs synchronous_commit off: PostgresConnection).
  // A durable commit is made in two steps, in the one pipeline of its commit: the transaction
  // commits without waiting for the log to be flushed, which frees the rows it locked at once,
  // and then a transaction that writes one record to the log and no table commits waiting for
  // the flush, which covers the first one's commit too (the log is flushed in order). The
  // transaction's writers that wait for its rows (a number series, a running total) thus go on
  // while the log is flushed rather than after, and several of those flushes go together; what
  // committed is seen before it is on disk, never reported done before (as on SQLite,
  // SqliteTransactionState.h). When the second step's answer does not come, a commit of the
  // same kind on a connection of its own tells whether the log has it (InDoubt otherwise).
  void WaitForDiskAfterCommit(bool waits) { flushApart_ = waits; }

  // Transaction control (PostgresConnection).
  void Open(TransactionMode mode);
  // Sends the statements queued since QueueWritesUntilCommit and the COMMIT together, in one
  // round trip (libpq's pipeline mode), then reads their answers: the first failure is thrown,
  // and nothing of the transaction is committed then.
  void Commit();
  void Rollback();
  // Connection::QueueWritesUntilCommit: from now to the end of the transaction, the cursors'
  // writing statements are queued (Queue) instead of run.
  void QueueWritesUntilCommit() { queueing_ = phase_ != Phase::None; }
  bool QueuesWrites() const { return queueing_; }
  void Queue(QueuedStatement statement) { queued_.push_back(std::move(statement)); }
  // Connection::TakeTurnsForRows. A row lock's waiters are all woken when its holder commits and
  // race for it again, so under load some of them lose many times over; the server's lock queue
  // serves its waiters in the order they came. So, in the pipeline of the commit, right before
  // the write, the transaction takes a transaction-level advisory lock for each row (in the
  // connection's key namespace); the row is then free when its turn comes, held only by a
  // writer outside this road.
  void TakeTurnsForRows(const std::vector<std::string>& rows);
  void ReserveWrites();
  bool ReleaseForWait(bool savepointsOpen);
  // Connection::StartNow: nothing to wait for before a transaction starts here.
  bool StartNow(bool wait);
  // Whether the open transaction holds row locks (it wrote, or read rows to rewrite them).
  bool HoldsWriteLock() const { return phase_ == Phase::Open && holdsRows_; }
  // The race the open transaction lost (Connection::LostRace); nullptr when none.
  const DatabaseError* LostRace() const { return lostRace_ ? &*lostRace_ : nullptr; }
  bool InTransaction() const { return phase_ != Phase::None; }
  // Connection::LocksReadRows: a Write transaction, pending or started.
  bool LocksReadRows() const { return phase_ != Phase::None && mode_ == TransactionMode::Write; }
  // Savepoints by level (1 is the first inside the transaction); see the top.
  void OpenSavepoint(int level);
  void ReleaseSavepoint(int level);
  // Also after a failed statement: rolling back to the savepoint is how the server lets the
  // transaction go on.
  void RollbackToSavepoint(int level);
  // Runs the prepared statement `name` with `values`, after the deferred commands, in
  // one round trip; the first failure among them is the answer. The deferred commands go by
  // names of their own, so the unnamed statement stays as it was.
  Result RunPrepared(const std::string& name, const std::vector<const char*>& values);
  // RunPrepared of `statement`, a prepared statement's name, else one of the link's fixed
  // commands; with no statement (nullptr), the deferred commands alone, the last one answering.
  Result RunAfterDeferred(const char* statement, bool prepared,
                          const std::vector<const char*>& values);
  // Sends the deferred commands now, before a statement that cannot go with them.
  void SendDeferred();

  // Connection::LockKey.
  void LockKey(std::string_view key, bool shared);
  // Connection::HoldKey, Connection::KeyHeld.
  bool HoldKey(std::string_view key);
  bool KeyHeld(std::string_view key);
  // Connection::Broken: the connection is known to be gone (the server closed it).
  bool Broken();
  // Connection::Closing: prepared statements are left for the connection's close to free, not
  // deallocated one round trip each.
  void Closing() { closing_ = true; }

  // Before a statement runs: starts a pending transaction; `holdsRows` for a statement that
  // writes or locks rows.
  void BeforeStatement(bool holdsRows);

  // The catalogue type of a table column as PostgreSQL declares it (PostgresColumnTypes.h).
  std::optional<ColumnType> DeclaredType(Oid table, int column);

  // A name for a statement prepared on the server, unique on the connection; and the owner of
  // the unnamed statement (the last text prepared without a name), by a number of the cursor.
  std::string NextStatementName() { return "nuvo_" + std::to_string(++statements_); }
  uint64_t NextCursorNumber() { return ++cursors_; }
  uint64_t unnamedOwner() const { return unnamedOwner_; }
  void SetUnnamedOwner(uint64_t cursor) { unnamedOwner_ = cursor; }
  // Drops a named statement a cursor no longer needs (nothing when the connection cannot).
  void Deallocate(const std::string& name) noexcept;

  // What the last writing statement reported: rows changed, and the id of a row it inserted
  // (an INSERT ... RETURNING of the id column).
  void SetChangedRows(int64_t rows) { changedRows_ = rows; }
  int64_t changedRows() const { return changedRows_; }
  // nullopt: the INSERT returned no id, which LastInsertId then asks the session's sequence for.
  void SetLastInsertId(std::optional<int64_t> id) { lastInsertId_ = id; }
  int64_t LastInsertId();

  static void SetBusyTimeout(std::chrono::milliseconds timeout);
  // Statements of the process that waited for a lock until lock_timeout (the busy timeout) ran
  // out.
  static int64_t LockWaitsRunOut();
  // Called on every commit once its pipeline is sent and the transaction's id read back ("" for
  // none), before the rest of the answers: the way a test loses the connection at that moment.
  // Tests only; nullptr for none.
  static void SetCommitSentHook(std::function<void(PGconn*, std::string_view id)> hook);

 private:
  enum class Phase { None, Pending, Open };

  PostgresLink(PGconn* conn, std::string location, std::string secret, std::string database)
      : conn_(conn),
        location_(std::move(location)),
        secret_(std::move(secret)),
        database_(std::move(database)) {}
  void Start();
  void ApplyBusyTimeout();
  // The transaction the server rolled back after a failed statement runs nothing more.
  void RefuseAborted() const;
  // One advisory-lock function of the server on `key` (in the connection's key namespace); its
  // answer.
  bool KeyFunction(const char* sql, std::string_view key);
  // Ends the server's transaction of a failed or abandoned commit.
  void RollbackIfOpen();
  // A savepoint command not sent yet.
  struct DeferredSavepoint {
    bool release;  // RELEASE SAVEPOINT, else SAVEPOINT
    int level;
  };
  // The deferred commands (BEGIN first, then the savepoints), one text each, forgetting them.
  std::vector<std::string> TakeDeferred();
  // A fixed command, prepared on the server under `name` once `prepared`.
  struct KeptCommand {
    std::string name;
    bool prepared = false;
  };
  // What SendKept put in the open pipeline: whether all of it went, and the command whose
  // preparation goes first (its answer comes before the run's), if it needed one.
  struct KeptSend {
    bool sent;
    KeptCommand* preparing;
  };
  KeptSend SendKept(const std::string& text, const std::vector<const char*>& values);
  // RunAfterDeferred's pipeline: `commands`, then the statement (if any), in one round trip.
  Result RunPipeline(const std::vector<std::string>& commands, const char* statement, bool prepared,
                     const std::vector<const char*>& values);
  // Reads the answer of the preparation of `command` in a pipeline: prepared when the server
  // says so; the failure, if any (null otherwise).
  Result ReadPreparation(KeptCommand* command);
  // Reads the answers of a pipeline of statements and the one after them, up to its end:
  // `preparing` holds, for each and the last, the command prepared before it (or null); the
  // first failure, else the last statement's result; null when the connection failed.
  Result ReadRunAnswers(const std::vector<KeptCommand*>& preparing);
  // Commit's road: sends the transaction's id query, the queued statements and COMMIT in one
  // pipeline; the first failure among their answers, if any.
  std::optional<DatabaseError> CommitWith(const std::vector<QueuedStatement>& given);
  // The transaction's id as the pipeline answered it: "" when it has none, nullopt when no
  // answer came.
  std::optional<std::string> ReadTransactionId(KeptCommand* preparing);
  // Reads the answers of `queued` and the COMMIT after them, up to the pipeline's end; with
  // the commands SendKept prepared before the id and before each of them.
  std::optional<DatabaseError> ReadPipeline(const std::vector<QueuedStatement>& queued,
                                            KeptCommand* idPreparing,
                                            const std::vector<KeptCommand*>& preparing);
  // A COMMIT the connection was lost before answering, of the transaction `id` (ReadTransaction-
  // Id): nothing when it is stored and nothing it answered was lost (`answersLost`), Disconnected
  // when it was rolled back (a new attempt stores it once), else InDoubt.
  std::optional<DatabaseError> Unanswered(const std::optional<std::string>& id, bool answersLost);
  // Reads the answers of a durable commit's second step (`preparing`: the command prepared
  // before each of its statements, or null): whether its COMMIT answered done.
  bool ReadFlushSteps(std::span<KeptCommand* const> preparing);
  // After the transaction `id` committed without waiting and the commit that waits for the
  // flush behind it went unanswered: nothing when the log is on disk past it (a commit that
  // waits, made on a connection of its own while the same server runs), else InDoubt.
  std::optional<DatabaseError> UnflushedCommit(const std::optional<std::string>& id);
  // What became of the transaction `id`, asked on a connection of its own.
  enum class Outcome { Committed, RolledBack, Unknown };
  Outcome OutcomeOf(const std::string& id) const;
  // How long, and how far apart, a transaction still in progress on the server is asked about.
  static constexpr uint64_t kOutcomeWaitMs = 10000;
  static constexpr uint32_t kOutcomePauseMs = 20;

  PGconn* conn_;  // owned; closed by the destructor
  std::string location_;
  std::string secret_;       // the password, to keep it out of every message
  std::string database_;     // what libpq connects to, naming the database's catalogue facts
  std::string keyScope_;     // database, schema and lock domain: the namespace of LockKey
  std::string serverStart_;  // when the server last started, as it says
  int backendPid_ = 0;       // the server's process of this connection (libpq forgets it once lost)
  int64_t appliedTimeoutMs_ = -1;

  Phase phase_ = Phase::None;
  TransactionMode mode_ = TransactionMode::Write;
  bool holdsRows_ = false;
  bool queueing_ = false;
  bool flushApart_ = true;  // WaitForDiskAfterCommit
  bool closing_ = false;
  std::vector<QueuedStatement> queued_;
  std::vector<DeferredSavepoint> deferred_;
  std::unordered_map<std::string, KeptCommand> kept_;  // by text
  bool beginDeferred_ = false;  // the open transaction's BEGIN is not sent yet
  // Kept by Throw, which every failure goes through (hence mutable).
  mutable std::optional<DatabaseError> lostRace_;

  uint64_t statements_ = 0;
  uint64_t cursors_ = 0;
  uint64_t unnamedOwner_ = 0;
  int64_t changedRows_ = 0;
  std::optional<int64_t> lastInsertId_;
};

}  // namespace database
