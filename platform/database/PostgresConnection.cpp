/*
 * Carries the general connection interface over to one PostgresLink, which it shares with the
 * cursors it prepares, so that both see the same transaction state. Besides passing calls on, it
 * maps the transaction modes, readies the link before a savepoint is opened or released, and
 * remembers the durability last set so that an unchanged setting costs no statement.
 */
#include "platform/database/PostgresConnection.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/PostgresCursor.h"
#include "platform/database/PostgresLibrary.h"
#include "platform/database/PostgresLink.h"

namespace database {

std::unique_ptr<PostgresConnection> PostgresConnection::Open(const std::string& location) {
  return std::unique_ptr<PostgresConnection>(
      new PostgresConnection(PostgresLink::Connect(location)));
}

void PostgresConnection::SetBusyTimeout(std::chrono::milliseconds timeout) {
  PostgresLink::SetBusyTimeout(timeout);
}

int64_t PostgresConnection::LockWaitsRunOut() {
  return PostgresLink::LockWaitsRunOut();
}

const std::string& PostgresConnection::location() const {
  return link_->location();
}

// The cursor becomes a shared owner of the link, so it can still deallocate its server statement
// after this object is gone.
std::unique_ptr<Cursor> PostgresConnection::Prepare(std::string_view sql) {
  return PostgresCursor::Prepare(link_, sql);
}

void PostgresConnection::Begin(TransactionMode mode) {
  // LateWrite opens as a plain Write; the other modes pass unchanged.
  link_->Open(mode == TransactionMode::LateWrite ? TransactionMode::Write : mode);
}

void PostgresConnection::Commit() {
  link_->Commit();
}

void PostgresConnection::Rollback() {
  link_->Rollback();
}

// While the link queues writes, a cursor's write returns an empty result at once and goes out with
// the COMMIT, so its failure shows there and not where it was run.
void PostgresConnection::QueueWritesUntilCommit() {
  link_->QueueWritesUntilCommit();
}

void PostgresConnection::TakeTurnsForRows(const std::vector<std::string>& rows) {
  link_->TakeTurnsForRows(rows);
}

// A savepoint starts the transaction it is in, as any statement does.
void PostgresConnection::BeginSavepoint(int level) {
  link_->BeforeStatement(false);
  link_->OpenSavepoint(level);
}

void PostgresConnection::ReleaseSavepoint(int level) {
  // False because releasing a savepoint itself writes or locks no rows.
  link_->BeforeStatement(false);
  link_->ReleaseSavepoint(level);
}

void PostgresConnection::RollbackToSavepoint(int level) {
  link_->RollbackToSavepoint(level);
}

void PostgresConnection::ReserveWrites() {
  link_->ReserveWrites();
}

bool PostgresConnection::ReleaseForWait(bool savepointsOpen) {
  return link_->ReleaseForWait(savepointsOpen);
}

bool PostgresConnection::HoldsWriteLock() const {
  return link_->HoldsWriteLock();
}

bool PostgresConnection::StartNow(bool wait) {
  return link_->StartNow(wait);
}

const DatabaseError* PostgresConnection::LostRace() const {
  return link_->LostRace();
}

bool PostgresConnection::LocksReadRows() const {
  return link_->LocksReadRows();
}

void PostgresConnection::LockKey(std::string_view key, bool shared) {
  link_->LockKey(key, shared);
}

bool PostgresConnection::HoldKey(std::string_view key) {
  return link_->HoldKey(key);
}

bool PostgresConnection::KeyHeld(std::string_view key) {
  return link_->KeyHeld(key);
}

bool PostgresConnection::Broken() {
  return link_->Broken();
}

void PostgresConnection::Closing() {
  link_->Closing();
}

void PostgresConnection::SetDurability(Durability durability) {
  const bool waits = durability == Durability::Disk;
  if (waits == waitsForDisk_)
    return;
  // The server undoes a SET when its transaction rolls back, which would leave waitsForDisk_
  // disagreeing with the session.
  if (link_->InTransaction()) {
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "How long commits must last is set outside a transaction");
  }
  link_->Exec(waits ? "RESET synchronous_commit" : "SET synchronous_commit TO off");
  link_->WaitForDiskAfterCommit(waits);
  // Recorded last: if Exec throws, the old value stays and the next call sends the setting again.
  waitsForDisk_ = waits;
}

// Set when a cursor runs a write directly; queries and queued writes leave it as it was in
// PostgresCursor::Run.
int64_t PostgresConnection::ChangedRows() const {
  return link_->changedRows();
}

// Comes from the first column of the first row an INSERT returns; an INSERT returning no row
// clears the link's value.
int64_t PostgresConnection::LastInsertId() const {
  return link_->LastInsertId();
}

}  // namespace database
