// A transaction on a session, ended exactly once: Commit, Rollback, or the destructor, which
// rolls back what was not committed. Inside an open transaction of the same session it is a
// savepoint: its rollback undoes only its own writes, its commit keeps them for the outer one.
// Transactions of one session end innermost first. A transaction starts at its first statement
// (TransactionMode.h); a savepoint takes the mode of the transaction it is in.
#pragma once

#include "platform/database/TransactionMode.h"

namespace database {

class Session;

class Transaction {
 public:
  // Opens the transaction; it begins at the session's next statement, which throws DatabaseError
  // Busy when another session holds the write lock past the busy timeout.
  explicit Transaction(Session& session, TransactionMode mode = TransactionMode::Write);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Throws DatabaseError; the transaction is then rolled back and no longer open.
  void Commit();
  void Rollback();
  bool IsOpen() const { return open_; }

 private:
  void End(bool commit);

  Session& session_;
  int level_;
  bool open_ = true;
};

}  // namespace database
