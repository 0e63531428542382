// One libpq connection and its transaction, as PostgresConnection and its cursors share it.
//
// Business transactions behave as they do on SQLite:
//   - a transaction opens Pending and starts at its first statement, always SERIALIZABLE;
//   - writers run one at a time: a transaction takes the writer lock (an advisory lock of the
//     database, schema and lock domain) before it begins in Write mode, so its snapshot follows
//     the previous writer's commit, and before its first writing statement in Read mode; it
//     keeps the lock to the end, so a row read and then written back cannot change in between.
//     SERIALIZABLE covers what the lock does not: a Read transaction whose snapshot another
//     writer overtook fails with Conflict at its write or its commit;
//   - a write outside any transaction runs in a short transaction of its own under the lock;
//   - waits for the lock (and any row lock) end after the busy timeout with Busy; a
//     serialization failure or a deadlock is Conflict. Both are retried by the retrying fronts,
//     and both end the transaction: its later statements and its commit throw the same again.
// The advisory lock is held by the server session, so a process that dies (or a machine that
// drops off) frees it with its connection.
#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/ColumnType.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/TransactionMode.h"

namespace database {

class PostgresLink {
 public:
  struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
  };
  using Result = std::unique_ptr<PGresult, ClearResult>;

  // Connects to `location` (PostgresUri.h). Throws DatabaseError CannotOpen, with the password
  // never in the message.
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
  // The result when it succeeded, else throws.
  Result Check(Result result, std::string_view what) const;

  // Transaction control (PostgresConnection).
  void Open(TransactionMode mode);
  void Commit();
  void Rollback();
  void ReserveWrites();
  bool ReleaseForWait(bool savepointsOpen);
  // Connection::StartNow.
  bool StartNow(bool wait);
  bool HoldsWriteLock() const { return writeLocked_; }
  // The race the open transaction lost (Connection::LostRace); nullptr when none.
  const DatabaseError* LostRace() const { return lostRace_ ? &*lostRace_ : nullptr; }
  bool InTransaction() const { return phase_ != Phase::None; }

  // Before a statement runs: starts a pending transaction and takes the writer lock for a
  // writing statement. True when it opened a transaction for this one statement alone, which
  // the caller ends with EndSingle.
  bool BeforeStatement(bool writes);
  void EndSingle(bool succeeded);

  // The catalogue type of a table column as PostgreSQL declares it (PostgresDialect), nullopt
  // for a type the catalogue has no name for.
  std::optional<ColumnType> DeclaredType(Oid table, int column);

  // What the last writing statement reported: rows changed, and the id of a row it inserted
  // (an INSERT ... RETURNING of the id column).
  void SetChangedRows(int64_t rows) { changedRows_ = rows; }
  int64_t changedRows() const { return changedRows_; }
  // nullopt: the INSERT returned no id, which LastInsertId then asks the session's sequence for.
  void SetLastInsertId(std::optional<int64_t> id) { lastInsertId_ = id; }
  int64_t LastInsertId();

  static void SetBusyTimeout(std::chrono::milliseconds timeout);

 private:
  enum class Phase { None, Pending, Open };

  PostgresLink(PGconn* conn, std::string location, std::string secret)
      : conn_(conn), location_(std::move(location)), secret_(std::move(secret)) {}
  void Start();
  // Opens a SERIALIZABLE transaction, taking the writer lock first when `locked`.
  void BeginSerializable(bool locked);
  void TakeWriterLock(bool beforeBegin);
  // Takes the writer lock for the session when it is free; false, at once, when it is not.
  bool TryWriterLock();
  // After the server's transaction ended: lets go of a session-held writer lock.
  void Ended();
  void ApplyBusyTimeout();
  // The transaction the server rolled back after a failed statement runs nothing more.
  void RefuseAborted() const;

  PGconn* conn_;  // owned; closed by the destructor
  std::string location_;
  std::string secret_;  // the password, to keep it out of every message
  int64_t writerKey_ = 0;
  int64_t appliedTimeoutMs_ = -1;

  Phase phase_ = Phase::None;
  TransactionMode mode_ = TransactionMode::Write;
  bool writeLocked_ = false;
  bool sessionLocked_ = false;  // the writer lock is held by the session (taken before BEGIN)
  bool wrote_ = false;
  // Kept by Throw, which every failure goes through (hence mutable).
  mutable std::optional<DatabaseError> lostRace_;

  int64_t changedRows_ = 0;
  std::optional<int64_t> lastInsertId_;
  std::map<std::pair<Oid, int>, std::optional<ColumnType>> declaredTypes_;
};

}  // namespace database
