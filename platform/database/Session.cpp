#include "platform/database/Session.h"

#include <utility>

#include "platform/database/Connection.h"
#include "platform/database/Cursor.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/StatementCache.h"

namespace database {

Session::Session(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), statements_(std::make_shared<StatementCache>()) {}

Session::~Session() {
  // A transaction still open here was abandoned by its owner; never commit it.
  if (depth_ > 0) {
    try {
      connection_->Rollback();
    } catch (const DatabaseError&) {
      // Closing the connection discards the transaction anyway.
    }
  }
}

Statement Session::Prepare(std::string_view sql) {
  reads_.BeforeStatement(sql);
  if (!StatementCache::Keeps(sql))
    return Statement(connection_->Prepare(sql));
  const size_t hash = StatementCache::TextHash(sql);
  StatementCache::Taken taken = statements_->Take(sql, hash);
  if (!taken.cursor)
    taken.cursor = connection_->Prepare(sql);
  if (!taken.text)
    taken.text = std::make_shared<const std::string>(sql);
  return Statement(std::move(taken.cursor), statements_, std::move(taken.text), hash);
}

void Session::Execute(std::string_view sql) {
  Prepare(sql).Execute();
}

int64_t Session::ChangedRows() const {
  return connection_->ChangedRows();
}

int64_t Session::LastInsertId() const {
  return connection_->LastInsertId();
}

const Dialect& Session::dialect() const {
  return connection_->dialect();
}

const std::string& Session::location() const {
  return connection_->location();
}

void Session::ReserveWrites() {
  if (depth_ > 0)
    connection_->ReserveWrites();
}

bool Session::ReleaseForWait() {
  // Giving up the snapshot lets other writers' changes in: what was read may be read anew.
  reads_.Clear();
  // Increments and writes kept for the commit are writes made.
  return depth_ == 0 ||
         (increments_.empty() && atCommit_.empty() && connection_->ReleaseForWait(depth_ > 1));
}

void Session::AddTo(Increment increment) {
  if (KeepsIncrements()) {
    increments_.Add(std::move(increment), depth_);
    return;
  }
  std::vector<Increment> now;
  now.push_back(std::move(increment));
  PendingIncrements::Write(*this, std::move(now));
}

void Session::AddTo(std::vector<Increment> increments) {
  if (KeepsIncrements()) {
    for (Increment& increment : increments)
      increments_.Add(std::move(increment), depth_);
    return;
  }
  PendingIncrements::Write(*this, std::move(increments));
}

void Session::AtCommit(std::function<void(Session&)> write, std::string row) {
  if (depth_ == 0)
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "A write at commit is kept inside a transaction only");
  atCommit_.push_back({std::move(write), depth_, std::move(row)});
}

void Session::TakeTurnsForRows(const std::vector<std::string>& rows) {
  connection_->TakeTurnsForRows(rows);
}

void Session::SettleIncrements(const TableDefinition& table) {
  if (!increments_.empty() && increments_.Holds(table))
    increments_.Flush(*this, &table);
}

bool Session::HoldsWriteLock() const {
  return depth_ > 0 && connection_->HoldsWriteLock();
}

bool Session::StartNow(bool wait) {
  reads_.Clear();
  return depth_ == 0 || connection_->StartNow(wait);
}

bool Session::StartWithin(std::chrono::milliseconds limit) {
  reads_.Clear();
  return depth_ == 0 || connection_->StartWithin(limit);
}

const DatabaseError* Session::LostRace() const {
  return depth_ > 0 ? connection_->LostRace() : nullptr;
}

bool Session::KeepsIncrements() const {
  // Inside any write transaction: where writers run side by side the shared rows are locked for
  // the commit only (PendingIncrements.h), and on either backend the rows a call moves many times
  // (one product's stock under a slip's many lines or purchase orders) are written once.
  return depth_ > 0;
}

bool Session::LocksReadRows() const {
  return depth_ > 0 && connection_->LocksReadRows();
}

void Session::BeforeReadToRewrite() {
  if (depth_ > 0)
    connection_->BeforeReadToRewrite();
}

void Session::LockKey(std::string_view key, bool shared) {
  if (depth_ == 0)
    throw DatabaseError(DatabaseErrorKind::Misuse, "A key is locked inside a transaction only");
  connection_->LockKey(key, shared);
}

bool Session::HoldKey(std::string_view key) {
  return connection_->HoldKey(key);
}

bool Session::KeyHeld(std::string_view key) {
  if (depth_ == 0)
    throw DatabaseError(DatabaseErrorKind::Misuse, "A key is looked at inside a transaction only");
  return connection_->KeyHeld(key);
}

void Session::SetDurability(Durability durability) {
  if (depth_ > 0) {
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "How long commits must last is set outside a transaction");
  }
  connection_->SetDurability(durability);
}

bool Session::Broken() {
  return connection_->Broken();
}

int Session::OpenLevel(TransactionMode mode) {
  const int level = depth_ + 1;
  if (level == 1) {
    reads_.Clear();
    connection_->Begin(mode);
  } else {
    connection_->BeginSavepoint(level - 1);
  }
  depth_ = level;
  return level;
}

void Session::CloseLevel(int level, bool commit) {
  if (level != depth_) {
    throw DatabaseError(DatabaseErrorKind::Misuse, "Transaction level " + std::to_string(level) +
                                                       " ended while level " +
                                                       std::to_string(depth_) + " is open");
  }
  if (level == 1 && commit && (!increments_.empty() || !atCommit_.empty())) {
    // Written at the very end, inside the transaction, sent with the commit where the backend
    // can (the rows they lock are held for one round trip only); a failure rolls it back.
    try {
      connection_->QueueWritesUntilCommit();
      increments_.Flush(*this);
      for (const CommitWrite& last : std::exchange(atCommit_, {})) {
        if (!last.row.empty())
          connection_->TakeTurnsForRows({last.row});
        last.write(*this);
      }
    } catch (...) {
      increments_.Clear();
      atCommit_.clear();
      depth_ = 0;
      connection_->Rollback();
      throw;
    }
  }
  // The level is gone whatever the outcome: a failed commit has been rolled back.
  depth_ = level - 1;
  // Rows read after a write the rollback undoes would outlive it.
  if (level == 1 || !commit)
    reads_.Clear();
  if (level == 1) {
    increments_.Clear();
    atCommit_.clear();
    if (commit) {
      connection_->Commit();
    } else {
      connection_->Rollback();
    }
  } else if (commit) {
    increments_.Release(level);
    for (CommitWrite& kept : atCommit_) {
      if (kept.level == level)
        kept.level = level - 1;
    }
    connection_->ReleaseSavepoint(level - 1);
  } else {
    increments_.Drop(level);
    std::erase_if(atCommit_, [&](const CommitWrite& kept) { return kept.level >= level; });
    connection_->RollbackToSavepoint(level - 1);
  }
}

}  // namespace database
