#include "platform/database/PostgresLink.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/database/PostgresUri.h"

namespace database {
namespace {

std::atomic<int64_t> busyTimeoutMs{30000};

// SQLSTATE classes and codes the layers above act on.
DatabaseErrorKind KindOf(std::string_view state) {
  if (state == "40001" || state == "40P01")
    return DatabaseErrorKind::Conflict;  // serialization failure, deadlock
  if (state == "55P03" || state == "57014")
    return DatabaseErrorKind::Busy;  // lock_timeout, statement cancelled
  if (state.substr(0, 2) == "23")
    return DatabaseErrorKind::Constraint;
  if (state == "53100")
    return DatabaseErrorKind::DiskFull;
  if (state.substr(0, 2) == "08" || state == "3D000" || state == "28000" || state == "28P01")
    return DatabaseErrorKind::CannotOpen;
  if (state == "22003" || state == "22P02")
    return DatabaseErrorKind::Schema;  // out of range, a value of the wrong type
  return DatabaseErrorKind::Other;
}

// 64-bit FNV-1a: a stable key from the names, the same in every process and on every host.
int64_t StableKey(std::string_view text) {
  uint64_t hash = 14695981039346656037ULL;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return static_cast<int64_t>(hash);
}

void IgnoreNotice(void*, const char*) {
  // "relation already exists, skipping" and the like: the schema's DDL is idempotent on purpose.
}

}  // namespace

void PostgresLink::SetBusyTimeout(std::chrono::milliseconds timeout) {
  busyTimeoutMs.store(std::max<int64_t>(0, timeout.count()));
}

std::shared_ptr<PostgresLink> PostgresLink::Connect(const std::string& location) {
  const PostgresLocation parts = SplitPostgresUri(location);
  std::string secret;
  char* parseError = nullptr;
  if (PQconninfoOption* options = PQconninfoParse(parts.conninfo.c_str(), &parseError)) {
    for (PQconninfoOption* o = options; o->keyword != nullptr; ++o) {
      if (std::strcmp(o->keyword, "password") == 0 && o->val != nullptr)
        secret = o->val;
    }
    PQconninfoFree(options);
  }
  std::string shown = RedactPostgresUri(location);
  if (parseError != nullptr) {
    // A URI libpq cannot read may hold a password where the redaction does not look for one:
    // show none of its parameters.
    shown = RedactPostgresUri(location.substr(0, location.find('?')));
    std::string message = ScrubSecret(parseError, secret);
    PQfreemem(parseError);
    throw DatabaseError(DatabaseErrorKind::CannotOpen,
                        "Cannot open the database \"" + shown + "\": " + message);
  }

  const char* keywords[] = {"dbname", "client_encoding", "application_name", nullptr};
  const char* values[] = {parts.conninfo.c_str(), "UTF8", "nuvo", nullptr};
  PGconn* conn = PQconnectdbParams(keywords, values, 1);
  std::shared_ptr<PostgresLink> link(new PostgresLink(conn, shown, secret));
  if (conn == nullptr || PQstatus(conn) != CONNECTION_OK) {
    throw DatabaseError(
        DatabaseErrorKind::CannotOpen,
        "Cannot open the database \"" + shown +
            "\": " + ScrubSecret(conn != nullptr ? PQerrorMessage(conn) : "out of memory", secret));
  }
  PQsetNoticeProcessor(conn, &IgnoreNotice, nullptr);

  // Writers of one database and schema share a lock; a lock domain (the service store) has its
  // own, so it can write while a business call of the same thread holds the business lock.
  Result names = link->Exec("SELECT current_database(), coalesce(current_schema(), '')");
  std::string scope = PQgetvalue(names.get(), 0, 0);
  scope += '/';
  scope += PQgetvalue(names.get(), 0, 1);
  scope += '#';
  scope += parts.domain;
  link->writerKey_ = StableKey(scope);
  return link;
}

PostgresLink::~PostgresLink() {
  if (conn_ != nullptr)
    PQfinish(conn_);
}

PostgresLink::Result PostgresLink::Check(Result result, std::string_view what) const {
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
    return result;
  Throw(result.get(), what);
}

void PostgresLink::Throw(const PGresult* result, std::string_view what) const {
  const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const char* text = result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(conn_);
  std::string message(what);
  message += ": ";
  message += text != nullptr ? text : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
    message.pop_back();
  DatabaseErrorKind kind = DatabaseErrorKind::Other;
  if (state != nullptr) {
    kind = KindOf(state);
    if (kind == DatabaseErrorKind::Busy)
      message.insert(what.size() + 2, "the database is locked by another writer: ");
  } else if (PQstatus(conn_) != CONNECTION_OK) {
    kind = DatabaseErrorKind::CannotOpen;
  }
  DatabaseError error(kind, ScrubSecret(std::move(message), secret_));
  const bool lost = kind == DatabaseErrorKind::Busy || kind == DatabaseErrorKind::Conflict;
  if (lost && phase_ != Phase::None && !lostRace_)
    lostRace_ = error;
  throw error;
}

PostgresLink::Result PostgresLink::Exec(const std::string& sql) {
  return Check(Result(PQexec(conn_, sql.c_str())), sql);
}

void PostgresLink::ApplyBusyTimeout() {
  const int64_t ms = busyTimeoutMs.load();
  if (ms == appliedTimeoutMs_)
    return;
  // Outside a transaction, so a rollback cannot undo it. 0 would mean "wait for ever".
  Exec("SET lock_timeout = " + std::to_string(std::max<int64_t>(1, ms)));
  appliedTimeoutMs_ = ms;
}

void PostgresLink::TakeWriterLock(bool beforeBegin) {
  const std::string key = std::to_string(writerKey_);
  const char* values[] = {key.c_str()};
  // Taken before BEGIN, the lock is the session's, so that the transaction's snapshot is taken
  // after the previous writer committed; taken inside a started transaction (a Read transaction
  // that writes), it is the transaction's, and a stale snapshot shows as Conflict.
  const char* sql = beforeBegin ? "SELECT pg_advisory_lock($1::bigint)"
                                : "SELECT pg_advisory_xact_lock($1::bigint)";
  Check(Result(PQexecParams(conn_, sql, 1, nullptr, values, nullptr, nullptr, 0)),
        "Waiting for the writer lock");
  writeLocked_ = true;
  sessionLocked_ = beforeBegin;
}

bool PostgresLink::TryWriterLock() {
  const std::string key = std::to_string(writerKey_);
  const char* values[] = {key.c_str()};
  const Result taken = Check(Result(PQexecParams(conn_, "SELECT pg_try_advisory_lock($1::bigint)",
                                                 1, nullptr, values, nullptr, nullptr, 0)),
                             "Asking for the writer lock");
  if (std::string_view(PQgetvalue(taken.get(), 0, 0)) != "t")
    return false;
  writeLocked_ = true;
  sessionLocked_ = true;
  return true;
}

void PostgresLink::BeginSerializable(bool locked) {
  ApplyBusyTimeout();
  // A lock taken already (TryWriterLock) is the session's, as a waiting one would be.
  writeLocked_ = sessionLocked_;
  if (locked && !sessionLocked_)
    TakeWriterLock(true);
  const Result begun(PQexec(conn_, "BEGIN ISOLATION LEVEL SERIALIZABLE"));
  if (PQresultStatus(begun.get()) != PGRES_COMMAND_OK) {
    Ended();
    Throw(begun.get(), "BEGIN");
  }
}

void PostgresLink::Ended() {
  writeLocked_ = false;
  if (std::exchange(sessionLocked_, false)) {
    const std::string key = std::to_string(writerKey_);
    const char* values[] = {key.c_str()};
    // A failure here means the connection is gone, and the lock with it.
    PQclear(PQexecParams(conn_, "SELECT pg_advisory_unlock($1::bigint)", 1, nullptr, values,
                         nullptr, nullptr, 0));
  }
}

void PostgresLink::Start() {
  BeginSerializable(mode_ == TransactionMode::Write);
  phase_ = Phase::Open;
  wrote_ = false;
}

void PostgresLink::RefuseAborted() const {
  // Failed, or ended behind the layer's back: a statement now would run (and commit) alone.
  const PGTransactionStatusType status = PQtransactionStatus(conn_);
  if (status == PQTRANS_INERROR || status == PQTRANS_IDLE) {
    throw DatabaseError(DatabaseErrorKind::Other,
                        "The transaction was rolled back by the database after an earlier "
                        "failure; nothing more is written in it");
  }
}

void PostgresLink::Open(TransactionMode mode) {
  if (phase_ != Phase::None)
    throw DatabaseError(DatabaseErrorKind::Misuse, "A transaction is already open");
  mode_ = mode;
  phase_ = Phase::Pending;
  lostRace_.reset();
}

bool PostgresLink::BeforeStatement(bool writes) {
  if (phase_ != Phase::None && lostRace_)
    throw *lostRace_;
  switch (phase_) {
    case Phase::Pending:
      if (writes)
        mode_ = TransactionMode::Write;
      Start();
      break;
    case Phase::Open:
      RefuseAborted();
      break;
    case Phase::None:
      if (!writes)
        return false;
      BeginSerializable(true);
      return true;
  }
  if (writes) {
    if (!writeLocked_)
      TakeWriterLock(false);
    wrote_ = true;
  }
  return false;
}

void PostgresLink::EndSingle(bool succeeded) {
  if (!succeeded) {
    PQclear(PQexec(conn_, "ROLLBACK"));
    Ended();
    return;
  }
  Result result(PQexec(conn_, "COMMIT"));
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
    PQclear(PQexec(conn_, "ROLLBACK"));
  Ended();
  Check(std::move(result), "COMMIT");
}

void PostgresLink::Commit() {
  const Phase phase = std::exchange(phase_, Phase::None);
  if (std::optional<DatabaseError> lost = std::exchange(lostRace_, std::nullopt)) {
    if (phase == Phase::Open && PQtransactionStatus(conn_) != PQTRANS_IDLE)
      PQclear(PQexec(conn_, "ROLLBACK"));
    Ended();
    throw *lost;
  }
  if (phase != Phase::Open)
    return;
  const PGTransactionStatusType status = PQtransactionStatus(conn_);
  if (status == PQTRANS_INERROR || status == PQTRANS_IDLE) {
    if (status == PQTRANS_INERROR)
      PQclear(PQexec(conn_, "ROLLBACK"));
    Ended();
    throw DatabaseError(DatabaseErrorKind::Other,
                        "The transaction was rolled back by the database after an earlier "
                        "failure; nothing more is written in it");
  }
  Result result(PQexec(conn_, "COMMIT"));
  // A failed COMMIT (a serialization failure found at the end) leaves nothing open; make sure.
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
    PQclear(PQexec(conn_, "ROLLBACK"));
  Ended();
  Check(std::move(result), "COMMIT");
}

void PostgresLink::Rollback() {
  const Phase phase = std::exchange(phase_, Phase::None);
  lostRace_.reset();
  if (phase == Phase::Open && PQtransactionStatus(conn_) != PQTRANS_IDLE)
    PQclear(PQexec(conn_, "ROLLBACK"));
  Ended();
}

void PostgresLink::ReserveWrites() {
  // As on SQLite: a started Read transaction keeps its snapshot and takes the lock at its first
  // write, where a stale snapshot fails with Conflict.
  if (phase_ == Phase::Pending)
    mode_ = TransactionMode::Write;
}

bool PostgresLink::StartNow(bool wait) {
  if (phase_ != Phase::None && lostRace_)
    throw *lostRace_;
  if (phase_ != Phase::Pending)
    return true;
  if (!wait && mode_ == TransactionMode::Write) {
    ApplyBusyTimeout();
    if (!TryWriterLock())
      return false;
  }
  Start();
  return true;
}

bool PostgresLink::ReleaseForWait(bool savepointsOpen) {
  if (phase_ != Phase::Open || PQtransactionStatus(conn_) == PQTRANS_IDLE)
    return true;
  if (!wrote_ && !savepointsOpen) {
    PQclear(PQexec(conn_, "ROLLBACK"));
    Ended();
    phase_ = Phase::Pending;
    return true;
  }
  return !writeLocked_;
}

int64_t PostgresLink::LastInsertId() {
  if (lastInsertId_)
    return *lastInsertId_;
  // An INSERT written without RETURNING: the id is the sequence value it took. lastval() fails
  // when this session took none, which must not end the caller's transaction.
  const bool inTransaction = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
  if (inTransaction)
    Exec("SAVEPOINT nuvo_lastval");
  Result result(PQexec(conn_, "SELECT lastval()"));
  const bool ok = PQresultStatus(result.get()) == PGRES_TUPLES_OK;
  if (inTransaction)
    Exec(ok ? "RELEASE SAVEPOINT nuvo_lastval" : "ROLLBACK TO SAVEPOINT nuvo_lastval");
  return ok ? std::atoll(PQgetvalue(result.get(), 0, 0)) : 0;
}

std::optional<ColumnType> PostgresLink::DeclaredType(Oid table, int column) {
  const auto key = std::make_pair(table, column);
  if (auto found = declaredTypes_.find(key); found != declaredTypes_.end())
    return found->second;
  // A statement in a transaction the server has rolled back would fail; read by storage then.
  if (PQtransactionStatus(conn_) == PQTRANS_INERROR)
    return std::nullopt;
  const std::string oid = std::to_string(table);
  const std::string attnum = std::to_string(column);
  const char* values[] = {oid.c_str(), attnum.c_str()};
  Result result =
      Check(Result(PQexecParams(conn_,
                                "SELECT t.typname, format_type(a.atttypid, a.atttypmod) "
                                "FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid "
                                "WHERE a.attrelid = $1::oid AND a.attnum = $2::int2",
                                2, nullptr, values, nullptr, nullptr, 0)),
            "Reading a column's type");
  std::optional<ColumnType> type;
  if (PQntuples(result.get()) == 1) {
    const std::string_view name = PQgetvalue(result.get(), 0, 0);
    const std::string_view formatted = PQgetvalue(result.get(), 0, 1);
    if (name == "nuvo_money") {
      type = ColumnType::Money();
    } else if (name == "nuvo_datetime") {
      type = ColumnType::DateTime();
    } else if (name == "int2") {
      type = ColumnType::SmallInt();
    } else if (name == "int4") {
      type = ColumnType::Int();
    } else if (name == "float8") {
      type = ColumnType::Float();
    } else if (name == "varchar") {
      // "character varying(40)"
      const size_t open = formatted.find('(');
      int32_t size = 0;
      if (open != std::string_view::npos) {
        std::from_chars(formatted.data() + open + 1, formatted.data() + formatted.size(), size);
      }
      type = ColumnType::NVarChar(size);
    }
  }
  declaredTypes_[key] = type;
  return type;
}

}  // namespace database
