#include "platform/database/PostgresLink.h"

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/database/PostgresColumnTypes.h"
#include "platform/database/PostgresLibrary.h"
#include "platform/database/PostgresUri.h"
#include "platform/win/Clock.h"

namespace database {
namespace {

std::atomic<int64_t> busyTimeoutMs{30000};
std::atomic<int64_t> lockWaitsRunOut{0};

// A writing transaction runs each statement on the session's kept plan from its first run. Its
// statements are the servers' keyed reads and writes, whose plan does not depend on the values;
// left to itself the server plans a statement anew for its values on each of its first five runs
// in a session, which is most of what a young session spends on a save.
constexpr const char* kKeptPlans = "SET LOCAL plan_cache_mode = force_generic_plan";
constexpr const char* kCommit = "COMMIT";
// The two steps of a durable commit (PostgresLink::WaitForDiskAfterCommit).
constexpr const char* kCommitWithoutFlush = "SET LOCAL synchronous_commit TO off";
constexpr const char* kFlushBegin = "BEGIN";
// A record in the log that no table holds (a logical-decoding message): a transaction that
// wrote nothing to the log would commit without waiting for the flush.
constexpr const char* kFlushRecord = "SELECT pg_logical_emit_message(true, 'nuvo', '')";
// PostgreSQL's other name for COMMIT: kept apart from the COMMIT before it in the same pipeline,
// which would otherwise be prepared twice (a command counts as prepared once that is answered).
constexpr const char* kFlushCommit = "END";
// The same on a connection of its own, when the second step went unanswered.
constexpr const char* kFlushAlone =
    "BEGIN; SELECT pg_logical_emit_message(true, 'nuvo', ''); COMMIT";

std::function<void(PGconn*, std::string_view)>& CommitSentHook() {
  static std::function<void(PGconn*, std::string_view)> hook;
  return hook;
}

// SQLSTATE classes and codes the layers above act on.
DatabaseErrorKind KindOf(std::string_view state) {
  if (state == "40001" || state == "40P01")
    return DatabaseErrorKind::Conflict;  // serialization failure, deadlock
  if (state == "55P03" || state == "57014")
    return DatabaseErrorKind::Busy;  // lock_timeout, statement cancelled
  if (state == "23505")
    return DatabaseErrorKind::Duplicate;  // unique_violation
  if (state.substr(0, 2) == "23")
    return DatabaseErrorKind::Constraint;
  if (state == "53100")
    return DatabaseErrorKind::DiskFull;
  // The server ended the session: shut down, restarted, terminated it, or found it idle in a
  // transaction too long.
  if (state.substr(0, 2) == "08" || state.substr(0, 3) == "57P" || state == "25P03")
    return DatabaseErrorKind::Disconnected;
  if (state == "3D000" || state == "28000" || state == "28P01")
    return DatabaseErrorKind::CannotOpen;
  if (state == "22003")
    return DatabaseErrorKind::OutOfRange;  // a sum, or a value, beyond its column's type
  if (state == "22P02")
    return DatabaseErrorKind::Schema;  // a value of the wrong type
  if (state == "42P01" || state == "42703")
    return DatabaseErrorKind::OlderSite;  // undefined table, undefined column
  return DatabaseErrorKind::Other;
}

bool IsLostRace(DatabaseErrorKind kind) {
  return kind == DatabaseErrorKind::Busy || kind == DatabaseErrorKind::Conflict ||
         kind == DatabaseErrorKind::Disconnected;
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

std::string SavepointName(int level) {
  return "s" + std::to_string(level);
}

void IgnoreNotice(void*, const char*) {
  // "relation already exists, skipping" and the like: the schema's DDL is idempotent on purpose.
}

// The password libpq reads from `conninfo`, to keep out of messages ("" when there is none);
// nullopt when libpq cannot read the text at all.
std::optional<std::string> SecretOf(const std::string& conninfo) {
  char* error = nullptr;
  PQconninfoOption* options = Pq().conninfoParse(conninfo.c_str(), &error);
  if (error != nullptr)
    Pq().freemem(error);
  if (options == nullptr)
    return std::nullopt;
  std::string secret;
  for (PQconninfoOption* o = options; o->keyword != nullptr; ++o) {
    if (std::strcmp(o->keyword, "password") == 0 && o->val != nullptr)
      secret = o->val;
  }
  Pq().conninfoFree(options);
  return secret;
}

// What every connection is opened with. The site's URI comes after the defaults, so it may set
// its own keepalives and timeouts; the encoding and the program's name are the system's.
struct ServerOptions {
  explicit ServerOptions(const std::string& conninfo)
      : values{"1", "30", "10", "3", "10", "60000", conninfo.c_str(), "UTF8", "nuvo", nullptr} {}
  const char* keywords[10] = {"keepalives",
                              "keepalives_idle",
                              "keepalives_interval",
                              "keepalives_count",
                              "connect_timeout",
                              "tcp_user_timeout",
                              "dbname",
                              "client_encoding",
                              "application_name",
                              nullptr};
  const char* values[10];
};

// Why connecting failed: a server that answers and refuses (no such database or role, a wrong
// password) will refuse again; one that cannot be reached, or is starting or stopping, may be
// back soon.
DatabaseErrorKind ConnectFailureKind(const std::string& conninfo) {
  const ServerOptions options(conninfo);
  return Pq().pingParams(options.keywords, options.values, 1) == PQPING_OK
             ? DatabaseErrorKind::CannotOpen
             : DatabaseErrorKind::Disconnected;
}

PGconn* OpenServerConnection(const std::string& conninfo) {
  const ServerOptions options(conninfo);
  return Pq().connectdbParams(options.keywords, options.values, 1);
}

}  // namespace

void PostgresLink::SetCommitSentHook(std::function<void(PGconn*, std::string_view)> hook) {
  CommitSentHook() = std::move(hook);
}

void PostgresLink::SetBusyTimeout(std::chrono::milliseconds timeout) {
  busyTimeoutMs.store(std::max<int64_t>(0, timeout.count()));
}

int64_t PostgresLink::LockWaitsRunOut() {
  return lockWaitsRunOut.load(std::memory_order_relaxed);
}

std::shared_ptr<PostgresLink> PostgresLink::Connect(const std::string& location) {
  const PostgresLocation parts = SplitPostgresUri(location);
  const std::string shown = RedactPostgresUri(location);
  const std::optional<std::string> read = SecretOf(parts.conninfo);
  if (!read) {
    // libpq's account of the fault quotes the whole text back, password and all: say only that
    // it is unreadable.
    throw DatabaseError(DatabaseErrorKind::CannotOpen,
                        "Cannot open the database \"" + shown +
                            "\": the URI cannot be read (check its brackets, '@' and '%' escapes)");
  }
  const std::string& secret = *read;

  PGconn* conn = OpenServerConnection(parts.conninfo);
  std::shared_ptr<PostgresLink> link(new PostgresLink(conn, shown, secret, parts.conninfo));
  if (conn == nullptr || Pq().status(conn) != CONNECTION_OK) {
    const DatabaseErrorKind kind =
        conn != nullptr ? ConnectFailureKind(parts.conninfo) : DatabaseErrorKind::CannotOpen;
    throw DatabaseError(
        kind, "Cannot open the database \"" + shown + "\": " +
                  ScrubSecret(conn != nullptr ? Pq().errorMessage(conn) : "out of memory", secret));
  }
  Pq().setNoticeProcessor(conn, &IgnoreNotice, nullptr);

  // A client frozen inside a transaction must not keep its locks: the server ends its session.
  // Key locks of one database and schema share a namespace; a lock domain (the service store)
  // has its own.
  Result names =
      link->Exec("SET idle_in_transaction_session_timeout = " +
                 std::to_string(std::chrono::milliseconds(kIdleInTransactionLimit).count()) +
                 "; SELECT current_database(), coalesce(current_schema(), ''), "
                 "pg_postmaster_start_time()::text");
  link->keyScope_ = Pq().getvalue(names.get(), 0, 0);
  link->keyScope_ += '/';
  link->keyScope_ += Pq().getvalue(names.get(), 0, 1);
  link->keyScope_ += '#';
  link->keyScope_ += parts.domain;
  link->serverStart_ = Pq().getvalue(names.get(), 0, 2);
  link->backendPid_ = Pq().backendPID(conn);
  return link;
}

PostgresLink::~PostgresLink() {
  if (conn_ != nullptr)
    Pq().finish(conn_);
}

PostgresLink::Result PostgresLink::Check(Result result, std::string_view what) const {
  const ExecStatusType status = result ? Pq().resultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
    return result;
  Throw(result.get(), what);
}

void PostgresLink::Throw(const PGresult* result, std::string_view what) const {
  DatabaseError error = Failure(result, what);
  if (IsLostRace(error.kind()) && phase_ != Phase::None && !lostRace_)
    lostRace_ = error;
  throw error;
}

DatabaseError PostgresLink::Failure(const PGresult* result, std::string_view what) const {
  const char* state = result != nullptr ? Pq().resultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const char* text = result != nullptr ? Pq().resultErrorMessage(result) : Pq().errorMessage(conn_);
  std::string message(what);
  message += ": ";
  message += text != nullptr && *text != '\0' ? text : Pq().errorMessage(conn_);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
    message.pop_back();
  DatabaseErrorKind kind = state != nullptr ? KindOf(state) : DatabaseErrorKind::Other;
  if (state != nullptr && std::string_view(state) == "55P03")
    lockWaitsRunOut.fetch_add(1, std::memory_order_relaxed);
  // Gone, whatever the server last said: the session is replaced on the next call.
  if (Pq().status(conn_) != CONNECTION_OK)
    kind = DatabaseErrorKind::Disconnected;
  if (kind == DatabaseErrorKind::Busy)
    message.insert(what.size() + 2, "the database is locked by another writer: ");
  return DatabaseError(kind, ScrubSecret(std::move(message), secret_));
}

PostgresLink::Result PostgresLink::Exec(const std::string& sql) {
  unnamedOwner_ = 0;  // a simple query drops the unnamed statement
  // The deferred commands go first, in the same text.
  std::string text;
  for (const std::string& command : TakeDeferred())
    text += command + "; ";
  text += sql;
  return Check(Result(Pq().exec(conn_, text.c_str())), sql);
}

std::vector<std::string> PostgresLink::TakeDeferred() {
  std::vector<std::string> commands;
  if (std::exchange(beginDeferred_, false)) {
    if (mode_ == TransactionMode::Write) {
      commands.emplace_back("BEGIN ISOLATION LEVEL READ COMMITTED");
      commands.emplace_back(kKeptPlans);
    } else {
      commands.emplace_back("BEGIN ISOLATION LEVEL SERIALIZABLE");
    }
  }
  for (const DeferredSavepoint& d : std::exchange(deferred_, {}))
    commands.push_back((d.release ? "RELEASE SAVEPOINT " : "SAVEPOINT ") + SavepointName(d.level));
  return commands;
}

void PostgresLink::SendDeferred() {
  const std::vector<std::string> commands = TakeDeferred();
  if (commands.empty())
    return;
  std::string text;
  for (const std::string& command : commands)
    text += (text.empty() ? "" : "; ") + command;
  Check(RunPipeline(commands, nullptr, false, {}), text);
}

void PostgresLink::OpenSavepoint(int level) {
  deferred_.push_back({false, level});
}

void PostgresLink::ReleaseSavepoint(int level) {
  if (!deferred_.empty() && !deferred_.back().release && deferred_.back().level == level) {
    deferred_.pop_back();  // nothing ran inside it
    return;
  }
  // Releasing a savepoint releases those opened after it too.
  while (!deferred_.empty() && deferred_.back().release && deferred_.back().level > level)
    deferred_.pop_back();
  deferred_.push_back({true, level});
}

void PostgresLink::RollbackToSavepoint(int level) {
  const auto open = std::find_if(deferred_.rbegin(), deferred_.rend(),
                                 [&](const auto& d) { return !d.release && d.level == level; });
  if (open != deferred_.rend()) {
    // Never sent: nothing ran inside it, so nothing to undo.
    deferred_.erase(std::prev(open.base()), deferred_.end());
    return;
  }
  // What is still deferred came after the savepoint was sent, inside it: undone with it.
  deferred_.clear();
  if (Pq().transactionStatus(conn_) == PQTRANS_IDLE)
    return;
  const std::string name = SavepointName(level);
  Exec("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name);
}

PostgresLink::Result PostgresLink::RunPrepared(const std::string& name,
                                               const std::vector<const char*>& values) {
  return RunAfterDeferred(name.c_str(), true, values);
}

PostgresLink::Result PostgresLink::RunAfterDeferred(const char* statement, bool prepared,
                                                    const std::vector<const char*>& values) {
  const int count = static_cast<int>(values.size());
  if (deferred_.empty() && !beginDeferred_ && statement != nullptr) {
    if (prepared)
      return Result(Pq().execPrepared(conn_, statement, count, values.data(), nullptr, nullptr, 0));
    if (const auto kept = kept_.find(statement); kept != kept_.end() && kept->second.prepared) {
      return Result(Pq().execPrepared(conn_, kept->second.name.c_str(), count, values.data(),
                                      nullptr, nullptr, 0));
    }
  }
  return RunPipeline(TakeDeferred(), statement, prepared, values);
}

PostgresLink::Result PostgresLink::RunPipeline(const std::vector<std::string>& commands,
                                               const char* statement, bool prepared,
                                               const std::vector<const char*>& values) {
  const int count = static_cast<int>(values.size());
  if (Pq().enterPipelineMode(conn_) != 1)
    return Result();
  // Every command goes by a name of its own: the unnamed statement stays as it was.
  std::vector<KeptCommand*> preparing;
  bool sent = true;
  const auto sendKept = [&](const std::string& text, const std::vector<const char*>& given) {
    const KeptSend send = SendKept(text, given);
    sent = send.sent;
    preparing.push_back(send.preparing);
  };
  for (const std::string& command : commands) {
    if (sent)
      sendKept(command, {});
  }
  if (sent && statement != nullptr && prepared) {
    sent = Pq().sendQueryPrepared(conn_, statement, count, values.data(), nullptr, nullptr, 0) == 1;
    preparing.push_back(nullptr);
  } else if (sent && statement != nullptr) {
    sendKept(statement, values);
  }
  sent = sent && !preparing.empty() && Pq().pipelineSync(conn_) == 1;
  Result answer = sent ? ReadRunAnswers(preparing) : Result();
  Pq().exitPipelineMode(conn_);
  return answer;
}

PostgresLink::KeptSend PostgresLink::SendKept(const std::string& text,
                                              const std::vector<const char*>& values) {
  KeptCommand& command = kept_[text];
  KeptCommand* preparing = nullptr;
  if (!command.prepared) {
    // A new name at each try: a preparation whose answer was not read may have been made.
    command.name = NextStatementName();
    if (Pq().sendPrepare(conn_, command.name.c_str(), text.c_str(), 0, nullptr) != 1)
      return {false, nullptr};
    preparing = &command;
  }
  const bool sent =
      Pq().sendQueryPrepared(conn_, command.name.c_str(), static_cast<int>(values.size()),
                             values.data(), nullptr, nullptr, 0) == 1;
  return {sent, preparing};
}

PostgresLink::Result PostgresLink::ReadPreparation(KeptCommand* command) {
  Result failure;
  while (Result result{Pq().getResult(conn_)}) {
    const ExecStatusType status = Pq().resultStatus(result.get());
    if (status == PGRES_COMMAND_OK)
      command->prepared = true;
    else if (status == PGRES_FATAL_ERROR && !failure)
      failure = std::move(result);
  }
  return failure;
}

PostgresLink::Result PostgresLink::ReadRunAnswers(const std::vector<KeptCommand*>& preparing) {
  Result failure;
  Result answer;
  // Each statement's answer ends with a null result; after a failure the server skips the rest
  // (PGRES_PIPELINE_ABORTED). The pipeline ends at its sync.
  for (size_t i = 0; i < preparing.size(); ++i) {
    if (preparing[i] != nullptr) {
      Result refused = ReadPreparation(preparing[i]);
      if (!failure)
        failure = std::move(refused);
      if (Pq().status(conn_) != CONNECTION_OK)
        return Result();
    }
    while (Result result{Pq().getResult(conn_)}) {
      if (!failure && Pq().resultStatus(result.get()) == PGRES_FATAL_ERROR)
        failure = std::move(result);
      else if (i + 1 == preparing.size() && !answer)
        answer = std::move(result);
    }
    if (Pq().status(conn_) != CONNECTION_OK)
      return Result();
  }
  for (int nothing = 0; nothing < 2;) {
    const Result result{Pq().getResult(conn_)};
    if (result && Pq().resultStatus(result.get()) == PGRES_PIPELINE_SYNC)
      return failure ? std::move(failure) : std::move(answer);
    nothing = result ? 0 : nothing + 1;
  }
  return Result();
}

void PostgresLink::ApplyBusyTimeout() {
  const int64_t ms = busyTimeoutMs.load();
  if (ms == appliedTimeoutMs_)
    return;
  // Outside a transaction, so a rollback cannot undo it. 0 would mean "wait for ever".
  Exec("SET lock_timeout = " + std::to_string(std::max<int64_t>(1, ms)));
  appliedTimeoutMs_ = ms;
}

void PostgresLink::Start() {
  ApplyBusyTimeout();
  // Sent with the first statement (TakeDeferred): the server takes the snapshot at that
  // statement either way.
  beginDeferred_ = true;
  phase_ = Phase::Open;
  holdsRows_ = false;
}

void PostgresLink::RefuseAborted() const {
  if (beginDeferred_)
    return;  // nothing has run on the server yet
  // Failed, or ended behind the layer's back: a statement now would run (and commit) alone.
  const PGTransactionStatusType status = Pq().transactionStatus(conn_);
  if (status == PQTRANS_INERROR || status == PQTRANS_IDLE) {
    throw DatabaseError(DatabaseErrorKind::Other,
                        "The transaction was rolled back by the database after an earlier "
                        "failure; nothing more is written in it");
  }
}

void PostgresLink::RollbackIfOpen() {
  deferred_.clear();
  beginDeferred_ = false;
  const PGTransactionStatusType status = Pq().transactionStatus(conn_);
  if (status == PQTRANS_INTRANS || status == PQTRANS_INERROR) {
    unnamedOwner_ = 0;
    Pq().clear(Pq().exec(conn_, "ROLLBACK"));
  }
}

void PostgresLink::Open(TransactionMode mode) {
  if (phase_ != Phase::None)
    throw DatabaseError(DatabaseErrorKind::Misuse, "A transaction is already open");
  mode_ = mode;
  phase_ = Phase::Pending;
  holdsRows_ = false;
  lostRace_.reset();
  queueing_ = false;
  queued_.clear();
  deferred_.clear();
  beginDeferred_ = false;
}

void PostgresLink::BeforeStatement(bool holdsRows) {
  if (phase_ != Phase::None && lostRace_)
    throw *lostRace_;
  switch (phase_) {
    case Phase::Pending:
      if (holdsRows)
        mode_ = TransactionMode::Write;
      Start();
      break;
    case Phase::Open:
      RefuseAborted();
      break;
    case Phase::None:
      // A write that commits alone waits for a row lock no longer than a transaction's would.
      if (holdsRows)
        ApplyBusyTimeout();
      return;
  }
  holdsRows_ = holdsRows_ || holdsRows;
}

void PostgresLink::Commit() {
  const Phase phase = std::exchange(phase_, Phase::None);
  const bool wrote = std::exchange(holdsRows_, false);
  queueing_ = false;
  const std::vector<QueuedStatement> queued = std::exchange(queued_, {});
  // The commit ends every savepoint: what is deferred need not be sent.
  deferred_.clear();
  if (std::optional<DatabaseError> lost = std::exchange(lostRace_, std::nullopt)) {
    if (phase == Phase::Open)
      RollbackIfOpen();
    throw *lost;
  }
  if (phase != Phase::Open)
    return;
  if (beginDeferred_) {
    if (queued.empty()) {
      beginDeferred_ = false;  // nothing ran: nothing to commit
      return;
    }
    SendDeferred();
  }
  const PGTransactionStatusType status = Pq().transactionStatus(conn_);
  if (status == PQTRANS_INERROR || status == PQTRANS_IDLE || status == PQTRANS_UNKNOWN) {
    RollbackIfOpen();
    if (Pq().status(conn_) != CONNECTION_OK) {
      throw DatabaseError(DatabaseErrorKind::Disconnected,
                          "COMMIT: the connection to the database was lost");
    }
    throw DatabaseError(DatabaseErrorKind::Other,
                        "The transaction was rolled back by the database after an earlier "
                        "failure; nothing more is written in it");
  }
  unnamedOwner_ = 0;
  if (wrote || !queued.empty()) {
    if (std::optional<DatabaseError> failure = CommitWith(queued))
      throw *failure;
    return;
  }
  // Nothing written, so nothing of it can be in doubt: the plain command.
  Result result = RunAfterDeferred(kCommit, false, {});
  // A failed COMMIT leaves nothing open; make sure.
  RollbackIfOpen();
  Check(std::move(result), "COMMIT");
}

std::optional<DatabaseError> PostgresLink::CommitWith(const std::vector<QueuedStatement>& given) {
  std::optional<DatabaseError> failure;
  // The first step of a durable commit goes before the transaction's queued writes.
  std::vector<QueuedStatement> withoutFlush;
  if (flushApart_) {
    withoutFlush.reserve(given.size() + 1);
    withoutFlush.push_back(
        {"", kCommitWithoutFlush, {}, kCommitWithoutFlush, nullptr, nullptr, true});
    withoutFlush.insert(withoutFlush.end(), given.begin(), given.end());
  }
  const std::vector<QueuedStatement>& queued = flushApart_ ? withoutFlush : given;
  if (Pq().enterPipelineMode(conn_) != 1) {
    failure = Failure(nullptr, "COMMIT");
  } else {
    // The transaction's id goes first, and the server sends it at once (the flush request), so
    // that a connection lost before COMMIT's answer leaves the id to ask the server about. With
    // queued writes to come, the id is given out now if it was not yet; a transaction that wrote
    // nothing has none, and a commit of it changes nothing.
    const KeptSend id = SendKept(
        given.empty() ? "SELECT txid_current_if_assigned()::text" : "SELECT txid_current()::text",
        {});
    bool sent = id.sent && Pq().sendFlushRequest(conn_) == 1;
    // For each queued statement and the COMMIT, the command prepared before it, if any.
    std::vector<KeptCommand*> preparing;
    for (const QueuedStatement& statement : queued) {
      if (!sent)
        break;
      std::vector<const char*> values;
      values.reserve(statement.values.size());
      for (const auto& v : statement.values)
        values.push_back(v ? v->c_str() : nullptr);
      const int count = static_cast<int>(values.size());
      if (statement.fixed) {
        const KeptSend send = SendKept(statement.text, values);
        sent = send.sent;
        preparing.push_back(send.preparing);
        continue;
      }
      sent = (statement.name.empty()
                  ? Pq().sendQueryParams(conn_, statement.text.c_str(), count, nullptr,
                                         values.data(), nullptr, nullptr, 0)
                  : Pq().sendQueryPrepared(conn_, statement.name.c_str(), count, values.data(),
                                           nullptr, nullptr, 0)) == 1;
      preparing.push_back(nullptr);
    }
    if (sent) {
      const KeptSend commit = SendKept(kCommit, {});
      sent = commit.sent;
      preparing.push_back(commit.preparing);
    }
    // The second step: a commit record of its own, committed waiting for the flush.
    for (const char* step : {kFlushBegin, kFlushRecord, kFlushCommit}) {
      if (!sent || !flushApart_)
        break;
      const KeptSend send = SendKept(step, {});
      sent = send.sent;
      preparing.push_back(send.preparing);
    }
    sent = sent && Pq().pipelineSync(conn_) == 1;
    failure = sent ? ReadPipeline(queued, id.preparing, preparing) : Failure(nullptr, "COMMIT");
    Pq().exitPipelineMode(conn_);
  }
  // A failed commit leaves nothing open; make sure.
  RollbackIfOpen();
  return failure;
}

std::optional<std::string> PostgresLink::ReadTransactionId(KeptCommand* preparing) {
  if (preparing != nullptr)
    ReadPreparation(preparing);  // a refusal shows as the id's
  std::optional<std::string> id;
  while (Result result{Pq().getResult(conn_)}) {
    if (Pq().resultStatus(result.get()) == PGRES_TUPLES_OK && Pq().ntuples(result.get()) == 1)
      id = Pq().getisnull(result.get(), 0, 0) != 0 ? "" : Pq().getvalue(result.get(), 0, 0);
  }
  return id;
}

std::optional<DatabaseError> PostgresLink::ReadPipeline(
    const std::vector<QueuedStatement>& queued, KeptCommand* idPreparing,
    const std::vector<KeptCommand*>& preparing) {
  const std::optional<std::string> id = ReadTransactionId(idPreparing);
  // A copy: the hook may take itself away.
  if (const auto hook = CommitSentHook(); id && hook)
    hook(conn_, *id);
  std::optional<DatabaseError> failure;
  bool committed = false;
  // The second step of a durable commit follows the COMMIT: it is on disk once its own COMMIT
  // answered.
  const size_t steps = preparing.size() - queued.size() - 1;
  bool flushed = steps == 0;
  // What the statements that answer a value answered, given to them once the COMMIT succeeded.
  std::vector<std::pair<size_t, std::optional<std::string>>> answers;
  // Each statement's answer ends with a null result; after the first failure the server skips
  // the rest (PGRES_PIPELINE_ABORTED), the COMMIT too. The pipeline ends at its sync.
  for (size_t i = 0; i <= queued.size(); ++i) {
    const std::string_view what =
        i < queued.size() ? std::string_view(queued[i].sql) : std::string_view("COMMIT");
    if (preparing[i] != nullptr) {
      const Result refused = ReadPreparation(preparing[i]);
      if (refused && !failure && Pq().resultErrorField(refused.get(), PG_DIAG_SQLSTATE) != nullptr)
        failure = Failure(refused.get(), what);
      if (Pq().status(conn_) != CONNECTION_OK)
        break;
    }
    while (Result result{Pq().getResult(conn_)}) {
      const ExecStatusType status = Pq().resultStatus(result.get());
      if (status == PGRES_TUPLES_OK && i < queued.size() && queued[i].answer) {
        const bool value =
            Pq().ntuples(result.get()) > 0 && Pq().getisnull(result.get(), 0, 0) == 0;
        answers.emplace_back(i, value
                                    ? std::optional<std::string>(Pq().getvalue(result.get(), 0, 0))
                                    : std::nullopt);
      }
      if (status == PGRES_COMMAND_OK && i == queued.size() && !failure)
        committed = true;
      // Only the server's own refusal (it names its SQLSTATE) says the transaction is not
      // stored; the one libpq writes when the connection goes says nothing of it.
      if (status != PGRES_FATAL_ERROR || failure ||
          Pq().resultErrorField(result.get(), PG_DIAG_SQLSTATE) == nullptr)
        continue;
      failure = Failure(result.get(), what);
      if (i < queued.size() && queued[i].stale && PlanOutdated(result.get()))
        *queued[i].stale = true;
    }
    if (Pq().status(conn_) != CONNECTION_OK)
      break;
  }
  if (committed && steps > 0)
    flushed = ReadFlushSteps(std::span(preparing).subspan(queued.size() + 1));
  // The pipeline ends at its sync, which is read whatever the answers were (while the
  // connection lasts).
  for (int nothing = 0; nothing < 2 && Pq().status(conn_) == CONNECTION_OK;) {
    const Result result{Pq().getResult(conn_)};
    if (result && Pq().resultStatus(result.get()) == PGRES_PIPELINE_SYNC)
      break;
    nothing = result ? 0 : nothing + 1;
  }
  if (failure)
    return failure;
  if (!committed) {
    const bool answersLost = std::any_of(queued.begin(), queued.end(),
                                         [](const QueuedStatement& q) { return bool(q.answer); });
    return Unanswered(id, answersLost);
  }
  if (!flushed) {
    if (std::optional<DatabaseError> doubt = UnflushedCommit(id))
      return doubt;
  }
  // COMMIT's answer came (and the flush behind it): done, whatever became of the connection
  // after it.
  for (auto& [i, value] : answers)
    queued[i].answer(std::move(value));
  return std::nullopt;
}

bool PostgresLink::ReadFlushSteps(std::span<KeptCommand* const> preparing) {
  bool flushed = false;
  for (size_t step = 0; step < preparing.size() && Pq().status(conn_) == CONNECTION_OK; ++step) {
    if (preparing[step] != nullptr)
      ReadPreparation(preparing[step]);
    while (Result result{Pq().getResult(conn_)}) {
      if (step + 1 == preparing.size() && Pq().resultStatus(result.get()) == PGRES_COMMAND_OK)
        flushed = true;
    }
  }
  return flushed;
}

std::optional<DatabaseError> PostgresLink::UnflushedCommit(const std::optional<std::string>& id) {
  const std::string detail = "COMMIT of transaction " + id.value_or("") +
                             ": it is stored, but whether it reached the disk could not be learned";
  const std::unique_ptr<PGconn, void (*)(PGconn*)> other(OpenServerConnection(database_),
                                                         [](PGconn* c) { Pq().finish(c); });
  if (!other || Pq().status(other.get()) != CONNECTION_OK)
    return DatabaseError(DatabaseErrorKind::InDoubt, detail);
  // The same server still runs: a commit that waits for the flush, made now, is behind this
  // one in its log.
  const Result start(Pq().exec(other.get(), "SELECT pg_postmaster_start_time()::text"));
  if (Pq().resultStatus(start.get()) != PGRES_TUPLES_OK || Pq().ntuples(start.get()) != 1 ||
      std::string_view(Pq().getvalue(start.get(), 0, 0)) != serverStart_)
    return DatabaseError(DatabaseErrorKind::InDoubt, detail);
  const Result flush(Pq().exec(other.get(), kFlushAlone));
  if (Pq().resultStatus(flush.get()) != PGRES_COMMAND_OK)
    return DatabaseError(DatabaseErrorKind::InDoubt, detail);
  return std::nullopt;
}

std::optional<DatabaseError> PostgresLink::Unanswered(const std::optional<std::string>& id,
                                                      bool answersLost) {
  const DatabaseError lost = Failure(nullptr, "COMMIT");
  // No id came back: the server ran nothing of the pipeline. An empty one: the transaction
  // wrote nothing. Either way a new attempt stores nothing twice.
  if (!id || id->empty() || lost.kind() != DatabaseErrorKind::Disconnected)
    return lost;
  const std::string detail = "COMMIT of transaction " + *id + ": the connection was lost";
  switch (OutcomeOf(*id)) {
    case Outcome::RolledBack:
      return lost;
    case Outcome::Committed:
      // Committed without waiting for the flush: stored for good only once the log is.
      if (flushApart_) {
        if (std::optional<DatabaseError> doubt = UnflushedCommit(id))
          return doubt;
      }
      if (!answersLost)
        return std::nullopt;
      return DatabaseError(DatabaseErrorKind::InDoubt,
                           detail + "; it is stored, but what its statements answered was lost");
    case Outcome::Unknown:
      break;
  }
  return DatabaseError(DatabaseErrorKind::InDoubt,
                       detail + ", and whether it is stored could not be learned");
}

PostgresLink::Outcome PostgresLink::OutcomeOf(const std::string& id) const {
  const std::unique_ptr<PGconn, void (*)(PGconn*)> other(OpenServerConnection(database_),
                                                         [](PGconn* c) { Pq().finish(c); });
  if (!other || Pq().status(other.get()) != CONNECTION_OK)
    return Outcome::Unknown;
  const std::string pid = std::to_string(backendPid_);
  const char* values[] = {id.c_str(), pid.c_str()};
  bool ended = false;
  for (const uint64_t until = win::GetTickCount() + kOutcomeWaitMs;; win::Sleep(kOutcomePauseMs)) {
    const Result answer(Pq().execParams(other.get(),
                                        "SELECT txid_status($1::bigint), "
                                        "pg_postmaster_start_time()::text",
                                        1, nullptr, values, nullptr, nullptr, 0));
    if (Pq().resultStatus(answer.get()) != PGRES_TUPLES_OK) {
      // An id the server never gave out (it restarted without the log that had it): rolled
      // back.
      const char* state = Pq().resultErrorField(answer.get(), PG_DIAG_SQLSTATE);
      return state != nullptr && std::string_view(state) == "22023" ? Outcome::RolledBack
                                                                    : Outcome::Unknown;
    }
    if (Pq().getisnull(answer.get(), 0, 0) != 0)
      return Outcome::Unknown;
    const std::string_view status = Pq().getvalue(answer.get(), 0, 0);
    if (status == "aborted")
      return Outcome::RolledBack;
    // After a restart the id may be another transaction's: only a rollback is sure then.
    if (std::string_view(Pq().getvalue(answer.get(), 0, 1)) != serverStart_)
      return Outcome::Unknown;
    if (status == "committed")
      return Outcome::Committed;
    if (win::GetTickCount() >= until)
      return Outcome::Unknown;
    // In progress: the server's session has not noticed the connection go. It is ended (if it
    // still runs that transaction), and what became of the transaction asked again.
    if (!std::exchange(ended, true)) {
      Pq().clear(Pq().execParams(other.get(),
                                 "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                                 "pid = $2::int AND backend_xid::text = ($1::bigint % "
                                 "4294967296)::text",
                                 2, nullptr, values, nullptr, nullptr, 0));
    }
  }
}

bool PostgresLink::PlanOutdated(const PGresult* result) {
  const char* state = Pq().resultErrorField(result, PG_DIAG_SQLSTATE);
  const char* text = Pq().resultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
  return state != nullptr && std::string_view(state) == "0A000" && text != nullptr &&
         std::string_view(text).find("cached plan") != std::string_view::npos;
}

void PostgresLink::Rollback() {
  const Phase phase = std::exchange(phase_, Phase::None);
  holdsRows_ = false;
  queueing_ = false;
  queued_.clear();
  lostRace_.reset();
  if (phase == Phase::Open)
    RollbackIfOpen();
}

void PostgresLink::ReserveWrites() {
  // A started Read transaction keeps its snapshot: a row another writer changed since fails its
  // write with Conflict, which is exactly the protection a read-then-write step needs.
  if (phase_ == Phase::Pending)
    mode_ = TransactionMode::Write;
}

bool PostgresLink::StartNow(bool /*wait*/) {
  if (phase_ != Phase::None && lostRace_)
    throw *lostRace_;
  if (phase_ == Phase::Pending)
    Start();
  return true;
}

bool PostgresLink::ReleaseForWait(bool savepointsOpen) {
  if (phase_ != Phase::Open || Pq().transactionStatus(conn_) == PQTRANS_IDLE)
    return true;
  if (!holdsRows_ && !savepointsOpen) {
    RollbackIfOpen();
    phase_ = Phase::Pending;
    return true;
  }
  return !holdsRows_;
}

bool PostgresLink::KeyFunction(const char* sql, std::string_view key) {
  const std::string value = std::to_string(StableKey(keyScope_ + '|' + std::string(key)));
  // With the deferred BEGIN and savepoints, in one round trip.
  const Result answer = Check(RunAfterDeferred(sql, false, {value.c_str()}), sql);
  return Pq().ntuples(answer.get()) == 1 &&
         std::string_view(Pq().getvalue(answer.get(), 0, 0)) == "t";
}

void PostgresLink::TakeTurnsForRows(const std::vector<std::string>& rows) {
  if (!queueing_ || rows.empty())
    return;
  // The turns in one statement, taken in the rows' order (a scan of the array's elements goes
  // in their order): every statement between a writer's first turn and its COMMIT keeps the
  // writers behind it waiting.
  static const std::string kTurns =
      "SELECT count(pg_advisory_xact_lock(k)) FROM unnest($1::bigint[]) AS k";
  // From the first turn to the commit the writer holds rows the others wait in line for: its
  // writes there run on the session's kept plans (a writing transaction's do from its start).
  if (mode_ != TransactionMode::Write &&
      std::none_of(queued_.begin(), queued_.end(),
                   [](const QueuedStatement& q) { return q.text == kKeptPlans; }))
    Queue({"", kKeptPlans, {}, kKeptPlans, nullptr, nullptr, true});
  std::string keys = "{";
  for (const std::string& row : rows) {
    if (keys.size() > 1)
      keys += ',';
    keys += std::to_string(StableKey(keyScope_ + "|row|" + row));
  }
  keys += '}';
  Queue({"", kTurns, {std::move(keys)}, kTurns, nullptr, nullptr, true});
}

void PostgresLink::LockKey(std::string_view key, bool shared) {
  if (phase_ == Phase::None)
    throw DatabaseError(DatabaseErrorKind::Misuse, "A key is locked inside a transaction only");
  BeforeStatement(true);
  KeyFunction(shared ? "SELECT pg_advisory_xact_lock_shared($1::bigint) IS NULL"
                     : "SELECT pg_advisory_xact_lock($1::bigint) IS NULL",
              key);
}

bool PostgresLink::HoldKey(std::string_view key) {
  BeforeStatement(false);
  return KeyFunction("SELECT pg_try_advisory_lock($1::bigint)", key);
}

bool PostgresLink::KeyHeld(std::string_view key) {
  BeforeStatement(false);
  // A shared try waits for nothing and is refused only while a connection holds the key; got,
  // it ends with this transaction.
  return !KeyFunction("SELECT pg_try_advisory_xact_lock_shared($1::bigint)", key);
}

bool PostgresLink::Broken() {
  if (Pq().status(conn_) != CONNECTION_OK)
    return true;
  // An idle connection learns that the server went away only by reading: what the server sent
  // before it closed (a termination notice) and the end of the stream show up here, at once.
  pollfd socket{Pq().socket(conn_), POLLIN, 0};
  if (Pq().transactionStatus(conn_) == PQTRANS_IDLE && poll(&socket, 1, 0) > 0)
    Pq().consumeInput(conn_);
  return Pq().status(conn_) != CONNECTION_OK;
}

void PostgresLink::Deallocate(const std::string& name) noexcept {
  // A failed transaction refuses every command; the statement then stays until the connection
  // closes, which frees it with the rest.
  if (closing_ || Pq().status(conn_) != CONNECTION_OK ||
      Pq().transactionStatus(conn_) == PQTRANS_INERROR ||
      Pq().transactionStatus(conn_) == PQTRANS_ACTIVE)
    return;
  unnamedOwner_ = 0;
  Pq().clear(Pq().exec(conn_, ("DEALLOCATE " + name).c_str()));
}

int64_t PostgresLink::LastInsertId() {
  if (lastInsertId_)
    return *lastInsertId_;
  // An INSERT written without RETURNING: the id is the sequence value it took. lastval() fails
  // when this session took none, which must not end the caller's transaction.
  const bool inTransaction = Pq().transactionStatus(conn_) == PQTRANS_INTRANS;
  if (inTransaction)
    Exec("SAVEPOINT nuvo_lastval");
  unnamedOwner_ = 0;
  Result result(Pq().exec(conn_, "SELECT lastval()"));
  const bool ok = Pq().resultStatus(result.get()) == PGRES_TUPLES_OK;
  if (inTransaction)
    Exec(ok ? "RELEASE SAVEPOINT nuvo_lastval" : "ROLLBACK TO SAVEPOINT nuvo_lastval");
  return ok ? std::atoll(Pq().getvalue(result.get(), 0, 0)) : 0;
}

std::optional<ColumnType> PostgresLink::DeclaredType(Oid table, int column) {
  // Reading the catalogue (once per table) replaces the unnamed statement.
  unnamedOwner_ = 0;
  return PostgresColumnTypes::Of(conn_, database_, table, column);
}

}  // namespace database
