#include "platform/database/Transaction.h"

#include "platform/database/DatabaseError.h"
#include "platform/database/Session.h"

namespace database {

Transaction::Transaction(Session& session, TransactionMode mode)
    : session_(session), level_(session.OpenLevel(mode)) {}

Transaction::~Transaction() {
  if (!open_)
    return;
  try {
    Rollback();
  } catch (const DatabaseError&) {
    // Nothing more can be done here; the session's own cleanup ends the transaction.
  }
}

void Transaction::Commit() {
  End(true);
}

void Transaction::Rollback() {
  End(false);
}

void Transaction::End(bool commit) {
  if (!open_)
    throw DatabaseError(DatabaseErrorKind::Misuse, "Transaction already ended");
  if (session_.transactionDepth() != level_) {
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "Transaction ended while a transaction inside it is still open");
  }
  // From here the level is over whatever happens: a commit that fails has been rolled back.
  open_ = false;
  session_.CloseLevel(level_, commit);
}

}  // namespace database
