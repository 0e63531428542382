#include "platform/database/Session.h"

#include <utility>

#include "platform/database/Connection.h"
#include "platform/database/Cursor.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/StatementCache.h"

namespace database {

Session::Session(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), statements_(std::make_shared<StatementCache>()) {
  // The writes kept for the commit are bound before the write lock is waited for, not while it
  // is held; one that cannot be bound now is bound at the commit, and fails there.
  connection_->BeforeTakingWriteLock([this] {
    try {
      increments_.BindAhead(*this);
    } catch (const DatabaseError&) {
    }
  });
}

Session::~Session() {
  increments_.Clear();
  // A transaction still open here was abandoned by its owner; never commit it.
  if (depth_ > 0) {
    try {
      connection_->Rollback();
    } catch (const DatabaseError&) {
      // Closing the connection discards the transaction anyway.
    }
  }
  connection_->Closing();
}

Statement Session::Prepare(std::string_view sql) {
  reads_.BeforeStatement(sql);
  if (!StatementCache::Keeps(sql))
    return Statement(connection_->Prepare(sql));
  return PrepareCached(sql, StatementCache::TextHash(sql), nullptr);
}

Statement Session::Prepare(const std::shared_ptr<const std::string>& sql, size_t hash) {
  reads_.BeforeStatement(*sql);
  if (!StatementCache::Keeps(*sql))
    return Statement(connection_->Prepare(*sql));
  return PrepareCached(*sql, hash, sql);
}

Statement Session::PrepareCached(std::string_view sql, size_t hash,
                                 std::shared_ptr<const std::string> text) {
  StatementCache::Taken taken = statements_->Take(sql, hash);
  if (!taken.cursor)
    taken.cursor = connection_->Prepare(sql);
  if (!taken.text)
    taken.text = text ? std::move(text) : std::make_shared<const std::string>(sql);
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
  if (depth_ == 0 || !increments_.empty() || !atCommit_.empty() || !keptInserts_.empty())
    return depth_ == 0;
  if (!connection_->ReleaseForWait(depth_ > 1))
    return false;
  // Other writers may insert before the lock is taken again: the ids are counted anew.
  nextIds_.clear();
  return true;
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

void Session::InsertLater(const TableDefinition& table, ado::RecordsetPtr rows, RowsWrite write,
                          bool withIds) {
  if (depth_ == 0)
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "Rows are kept to be inserted inside a transaction only");
  keptInserts_.push_back({&table, std::move(rows), std::move(write), depth_, withIds});
}

void Session::ForgetIdsUnlessKept() {
  // A transaction started afresh may follow other writers' inserts; rows kept under ids handed
  // out keep the count (the lock was never given up with them).
  if (keptInserts_.empty())
    nextIds_.clear();
}

std::optional<int64_t> Session::ReserveId(const TableDefinition& table) {
  if (depth_ == 0 || table.identity.empty() || !connection_->HoldsWriteLock())
    return std::nullopt;
  auto next = nextIds_.find(&table);
  if (next == nextIds_.end()) {
    const std::string query = dialect().NextIdQuery(table);
    if (query.empty())
      return std::nullopt;
    Statement read = Prepare(query);
    if (!read.Step())
      return std::nullopt;
    next = nextIds_.emplace(&table, read.Get(0).ToI4()).first;
  }
  return next->second++;
}

void Session::WriteKeptInserts(const TableDefinition* table) {
  // Taken out of the list before they are written: the writer settles the table it writes.
  std::vector<KeptInsert> due;
  std::erase_if(keptInserts_, [&](KeptInsert& kept) {
    if (table != nullptr && kept.table != table)
      return false;
    due.push_back(std::move(kept));
    return true;
  });
  for (size_t first = 0; first < due.size(); ++first) {
    KeptInsert& into = due[first];
    if (!into.rows)
      continue;
    const std::shared_ptr<const void> layout = into.rows->FieldsKey();
    std::vector<com::Variant> values;
    for (size_t next = first + 1; layout && next < due.size(); ++next) {
      KeptInsert& other = due[next];
      if (!other.rows || other.table != into.table || other.withIds != into.withIds ||
          other.rows->FieldsKey() != layout)
        continue;
      if (other.rows->RecordCount() > 0) {
        for (other.rows->MoveFirst(); !other.rows->IsEOF(); other.rows->MoveNext()) {
          const std::span<const com::Variant> row = other.rows->RowValues();
          values.assign(row.begin(), row.end());
          into.rows->AppendRow(values);
        }
      }
      other.rows = nullptr;
    }
    into.rows->MoveFirst();
    into.write(*this, *into.rows, table == nullptr);
  }
}

void Session::SettleIncrements(const TableDefinition& table) {
  // Ids are reserved anew after the table is written otherwise: the database numbers the rows
  // of other inserts above the kept ones, written here first.
  nextIds_.erase(&table);
  if (!keptInserts_.empty())
    WriteKeptInserts(&table);
  if (!increments_.empty() && increments_.Holds(table))
    increments_.Flush(*this, &table);
}

bool Session::HoldsWriteLock() const {
  return depth_ > 0 && connection_->HoldsWriteLock();
}

bool Session::StartNow(bool wait) {
  reads_.Clear();
  ForgetIdsUnlessKept();
  return depth_ == 0 || connection_->StartNow(wait);
}

bool Session::StartWithin(std::chrono::milliseconds limit) {
  reads_.Clear();
  ForgetIdsUnlessKept();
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
  if (level == 1 && commit && !keptInserts_.empty()) {
    // Kept rows go before the writes sent with the commit, which may name them (a number noted
    // on the lines of an arrangement's purchase orders); a failure rolls it all back.
    try {
      WriteKeptInserts(nullptr);
    } catch (...) {
      keptInserts_.clear();
      nextIds_.clear();
      increments_.Clear();
      atCommit_.clear();
      depth_ = 0;
      connection_->Rollback();
      throw;
    }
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
    keptInserts_.clear();
    nextIds_.clear();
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
    for (KeptInsert& kept : keptInserts_) {
      if (kept.level == level)
        kept.level = level - 1;
    }
    connection_->ReleaseSavepoint(level - 1);
  } else {
    increments_.Drop(level);
    std::erase_if(atCommit_, [&](const CommitWrite& kept) { return kept.level >= level; });
    std::erase_if(keptInserts_, [&](const KeptInsert& kept) { return kept.level >= level; });
    connection_->RollbackToSavepoint(level - 1);
  }
}

}  // namespace database
