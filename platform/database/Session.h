// One connection to the database, used by one thread at a time. Statements prepared on a
// session run inside whatever transaction the session has open (see Transaction, and
// complus::CallScope, which opens one per business call on the thread's session).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/database/Durability.h"
#include "platform/database/Increment.h"
#include "platform/database/PendingIncrements.h"
#include "platform/database/ReadCache.h"
#include "platform/database/Statement.h"
#include "platform/database/TransactionMode.h"

namespace database {

class Connection;
class DatabaseError;
class Dialect;
class StatementCache;

class Session {
 public:
  explicit Session(std::unique_ptr<Connection> connection);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Throws DatabaseError when the text does not compile or holds more than one statement.
  // Queries and row changes come from the session's statement cache when their text was
  // prepared before (StatementCache.h).
  Statement Prepare(std::string_view sql);
  // The same for a text its caller keeps (a query builder's text, made once per shape of query),
  // with its StatementCache::TextHash: neither is worked out again, and the cache, which keeps
  // this very text, finds its statement by the text's address before comparing any bytes.
  Statement Prepare(const std::shared_ptr<const std::string>& sql, size_t hash);
  // Prepares and runs one statement that takes no parameters.
  void Execute(std::string_view sql);

  // Rows changed by the session's last INSERT, UPDATE or DELETE.
  int64_t ChangedRows() const;
  // The id given to the row of the session's last INSERT into a table with an id column.
  int64_t LastInsertId() const;

  const Dialect& dialect() const;
  // The database the session is connected to (the file path).
  const std::string& location() const;

  // Open transactions and savepoints (0: none).
  int transactionDepth() const { return depth_; }
  bool InTransaction() const { return depth_ > 0; }

  // The open transaction will write (Connection::ReserveWrites). Outside a transaction nothing.
  void ReserveWrites();
  // Before waiting on something another session may need the database for: true when this
  // session holds nothing that keeps other writers out, having given up an unwritten
  // transaction's lock and snapshot to start afresh at its next statement; false when it holds
  // the write lock with writes made (Connection::ReleaseForWait).
  bool ReleaseForWait();
  bool HoldsWriteLock() const;
  // Starts the open transaction now (Connection::StartNow); true outside a transaction.
  bool StartNow(bool wait);
  // Connection::StartWithin; true outside a transaction.
  bool StartWithin(std::chrono::milliseconds limit);
  // The race the open transaction lost (Connection::LostRace); nullptr when it lost none or no
  // transaction is open.
  const DatabaseError* LostRace() const;

  // Adds to a running total row (TableWriter::AddTo). Inside a transaction the increment is kept
  // and written just before the commit, merged with the others of its row, in a fixed order
  // (PendingIncrements.h: where writers run side by side, a shared row is locked for the commit
  // only; on either backend a row a call moves many times is written once); outside one it is
  // written now.
  void AddTo(Increment increment);
  // The same for several rows; written now, they go together (rows of one shape several to a
  // statement).
  void AddTo(std::vector<Increment> increments);
  // Runs `write` at the commit of the open transaction, after the kept increments, with the
  // writes sent with the commit (Statement::RunAnswering): for a row every writer locks (a
  // number series), whose lock is then held for the end of the commit only. A savepoint rolled
  // back drops what was kept inside it; a transaction rolled back runs none. Inside a
  // transaction only. `row` names the shared row `write` changes (as
  // Connection::TakeTurnsForRows takes it, "<table>|<key>|..."), for its writers to take turns.
  void AtCommit(std::function<void(Session&)> write, std::string row = {});
  // The commit's next write changes these shared rows (Connection::TakeTurnsForRows).
  void TakeTurnsForRows(const std::vector<std::string>& rows);
  // Keeps `rows` (the session holds them; the caller changes them no more) to be inserted into
  // `table` by `write` when the table is next read or written through the catalogue's
  // writers and queries (SettleIncrements), else just before the commit, before the kept
  // increments: a call that inserts into one table many times (an arrangement's purchase-order
  // lines, one nested order call each) writes them together, the kept rows of one layout
  // appended to the first kept and handed to its `write` in one go. A savepoint rolled back
  // drops what was kept inside it; a transaction rolled back writes none. Inside a transaction
  // only. `write` learns whether it runs at the commit, which a failure rolls back whole.
  // `withIds`: the rows carry ids ReserveId gave; rows with and without are written apart.
  using RowsWrite = std::function<void(Session&, ado::Recordset&, bool atCommit)>;
  void InsertLater(const TableDefinition& table, ado::RecordsetPtr rows, RowsWrite write,
                   bool withIds = false);
  // An id for a row of `table` (which has an identity column) that this transaction keeps to
  // insert under it (InsertLater, before the table is used again): where writers run one at a
  // time (Dialect::NextIdQuery) and this transaction holds the write lock, the id above every
  // stored and every reserved one; nullopt elsewhere, the row then to be inserted at once. The
  // count goes on in memory, read anew after the table is next settled.
  std::optional<int64_t> ReserveId(const TableDefinition& table);
  // Before `table` is read or written otherwise: the increments and rows kept for it are written
  // first.
  void SettleIncrements(const TableDefinition& table);

  // Whether AddTo keeps its increments for the commit: inside a transaction.
  bool KeepsIncrements() const;
  // Whether a row read now to be rewritten must be locked (Connection::LocksReadRows).
  bool LocksReadRows() const;
  // Rows are about to be read to be rewritten (Connection::BeforeReadToRewrite); outside a
  // transaction nothing.
  void BeforeReadToRewrite();
  // Connection::LockKey; inside a transaction only.
  void LockKey(std::string_view key, bool shared = false);
  // Connection::HoldKey, and Connection::KeyHeld (inside a transaction only).
  bool HoldKey(std::string_view key);
  bool KeyHeld(std::string_view key);
  // How long the commits of the session's next transactions must last (Durability.h); outside a
  // transaction only (else DatabaseError Misuse).
  void SetDurability(Durability durability);
  // Whether the connection is known to be lost (Connection::Broken); such a session is replaced.
  bool Broken();

  // The session's prepared statements kept for reuse.
  const StatementCache& statements() const { return *statements_; }
  // The rows read in the open transaction, kept for its later reads (ReadCache.h); nullptr
  // outside a transaction.
  ReadCache* KeptReads() { return depth_ > 0 ? &reads_ : nullptr; }

 private:
  friend class Transaction;
  // A query or row change through the statement cache; `text` is `sql` when the caller keeps it.
  Statement PrepareCached(std::string_view sql, size_t hash,
                          std::shared_ptr<const std::string> text);
  // Opens the next level (a transaction at 1 in `mode`, savepoints above) and returns it.
  int OpenLevel(TransactionMode mode);
  // Ends `level`, which must be the innermost; commit or roll back.
  void CloseLevel(int level, bool commit);

  std::unique_ptr<Connection> connection_;
  // Declared after the connection, so its statements are finalized before the connection closes.
  // Statements hold it weakly: one that outlives the session is finalized, never kept.
  std::shared_ptr<StatementCache> statements_;
  PendingIncrements increments_;
  struct CommitWrite {
    std::function<void(Session&)> write;
    int level;
    std::string row;  // the shared row it changes, "" when not told
  };
  std::vector<CommitWrite> atCommit_;  // in the order they were kept
  struct KeptInsert {
    const TableDefinition* table;
    ado::RecordsetPtr rows;
    RowsWrite write;
    int level;
    bool withIds;
  };
  std::map<const TableDefinition*, int64_t> nextIds_;  // per table: the next id ReserveId gives
  std::vector<KeptInsert> keptInserts_;                // in the order they were kept
  void ForgetIdsUnlessKept();
  // Writes the kept rows (only `table`'s when given), each table's of one layout together.
  void WriteKeptInserts(const TableDefinition* table);
  ReadCache reads_;
  int depth_ = 0;
};

}  // namespace database
