// A connection to a PostgreSQL database (libpq), named by a "postgresql://" URI (PostgresUri.h),
// with transactions that keep SQLite's guarantees (PostgresLink.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/database/Connection.h"
#include "platform/database/PostgresDialect.h"

namespace database {

class PostgresLink;

class PostgresConnection : public Connection {
 public:
  // Throws DatabaseError CannotOpen (the message shows the URI without its password).
  static std::unique_ptr<PostgresConnection> Open(const std::string& location);
  // How long a statement waits for a lock before it fails with Busy, for every connection of
  // the process from its next transaction on.
  static void SetBusyTimeout(std::chrono::milliseconds timeout);
  // How many statements of the process's connections waited for a lock until the busy timeout
  // ran out.
  static int64_t LockWaitsRunOut();

  const Dialect& dialect() const override { return dialect_; }
  const std::string& location() const override;
  std::unique_ptr<Cursor> Prepare(std::string_view sql) override;

  void Begin(TransactionMode mode) override;
  void Commit() override;
  void Rollback() override;
  void BeginSavepoint(int level) override;
  void ReleaseSavepoint(int level) override;
  void RollbackToSavepoint(int level) override;
  void QueueWritesUntilCommit() override;
  void TakeTurnsForRows(const std::vector<std::string>& rows) override;
  void ReserveWrites() override;
  bool ReleaseForWait(bool savepointsOpen) override;
  bool HoldsWriteLock() const override;
  bool StartNow(bool wait) override;
  bool StartWithin(std::chrono::milliseconds) override { return StartNow(true); }
  const DatabaseError* LostRace() const override;
  bool LocksReadRows() const override;
  void LockKey(std::string_view key, bool shared) override;
  bool HoldKey(std::string_view key) override;
  bool KeyHeld(std::string_view key) override;
  bool Broken() override;
  void Closing() override;
  // Processes: the session's commits return once the server has them, without waiting for its
  // log to reach the disk (synchronous_commit off). A later durable commit of any session
  // flushes the log up to itself, so what committed before it, this session's commits
  // included, lasts with it. Disk: the server's configured setting again.
  void SetDurability(Durability durability) override;

  int64_t ChangedRows() const override;
  int64_t LastInsertId() const override;

 private:
  explicit PostgresConnection(std::shared_ptr<PostgresLink> link) : link_(std::move(link)) {}

  std::shared_ptr<PostgresLink> link_;
  PostgresDialect dialect_;
  bool waitsForDisk_ = true;  // as a new server session starts
};

}  // namespace database
