// The running-total increments of one transaction, kept until it ends (Session::AddTo).
//
// Where writers run side by side, the row of a running total (the company's monthly total that
// every sales slip moves, a product's stock) is locked by the first statement that changes it
// until the transaction ends: every other writer of that row waits that long. So the increments
// are kept and written together just before the commit, merged per row (one statement per row,
// rows of one shape several to a statement), in one fixed order of tables and keys, so that
// writers lock the shared rows for the last moment of their transaction only and always in the
// same order. Merged per row, they also write a row once however often a call moves it (one
// product's stock under every line of a slip, or under each purchase order of an arrangement
// slip), whichever the backend. A read of a table that has increments kept writes that table's
// first, so the transaction always sees its own changes. A savepoint rolled back drops what was
// kept inside it.
//
// A sum never leaves its column's range (the currency's for money, the integer type's else): an
// increment that would carry a total past it fails, and with it the transaction
// (DatabaseErrorKind::OutOfRange). PostgreSQL's integer arithmetic refuses such a sum itself; on
// SQLite, which would store it as a real, the statement updates only the rows whose sums stay
// within range and the count of rows it changed tells.
//
// Where one writer at a time holds the whole database, what the commit writes is bound before
// the write lock is taken (BindAhead): the writer holding the lock then only runs the statements.
// Anything kept, dropped or written after that is bound anew at the commit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/database/Increment.h"

namespace database {

class Session;

class PendingIncrements {
 public:
  PendingIncrements();
  ~PendingIncrements();
  PendingIncrements(const PendingIncrements&) = delete;
  PendingIncrements& operator=(const PendingIncrements&) = delete;

  bool empty() const { return kept_.empty(); }
  // Keeps `increment`, made at transaction level `level` (1: the transaction, above: savepoints).
  void Add(Increment increment, int level);
  // Whether increments of `table` are kept.
  bool Holds(const TableDefinition& table) const;
  // A savepoint at `level` ended: rolled back (what was kept at that level and above is
  // dropped) or released (kept on at the level below).
  void Drop(int level);
  void Release(int level);
  void Clear();
  // Binds the statements Flush would run for everything kept, on `session`, to be run by it
  // unless what is kept changes first. Throws DatabaseError as binding does (nothing is then
  // bound). Nothing when nothing is kept, when it is bound already, or for rows a take-back may
  // remove or more rows of one shape than one statement writes (their statements would need
  // a text twice at once).
  void BindAhead(Session& session);

  // Writes what is kept (only `table`'s when given) on `session` and forgets it. Throws
  // DatabaseError; what was not written is then forgotten too (the transaction is failing).
  void Flush(Session& session, const TableDefinition* table = nullptr);

  // Writes `increments` now, merged per row, in the fixed order.
  static void Write(Session& session, std::vector<Increment> increments);

 private:
  struct Kept {
    Increment increment;
    int level;
  };
  std::vector<Kept> kept_;
  struct Bound;
  std::unique_ptr<Bound> bound_;  // BindAhead's, while kept_ is as it bound it
};

}  // namespace database
