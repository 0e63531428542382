/*
 * Statement texts reach a recorder through a trace callback that an SQLite auto-extension puts on
 * each connection as it opens. The callback appends to a per-thread list, and only while this
 * thread's `recording` pointer is set, so work on other threads stays out. The plan helpers clear
 * that pointer while they run their own EXPLAIN.
 */
#include "support/QueryPlans.h"

#include <sqlite3.h>

#include <utility>

#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace nuvo_test {
namespace {

thread_local std::vector<std::string>* recording = nullptr;
thread_local std::vector<std::string> recorded;

int OnTrace(unsigned type, void*, void* statement, void* text) {
  if (type != SQLITE_TRACE_STMT || recording == nullptr)
    return 0;
  // For a statement inside a trigger SQLite passes a comment beginning with "--" instead of the
  // SQL.
  const auto* sql = static_cast<const char*>(text);
  if (sql != nullptr && sql[0] == '-' && sql[1] == '-')
    return 0;  // a trigger's statement, run by its parent
  recording->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
  return 0;
}

// Any result but SQLITE_OK would make the opening of the connection fail.
int InstallTrace(sqlite3* db, const char**, const void*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &OnTrace, nullptr);
  return SQLITE_OK;
}

}  // namespace

QueryRecorder::QueryRecorder() {
  // Idempotent: SQLite keeps an extension registered once.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&InstallTrace));
  database::Database::CloseThreadSession();
  recorded.clear();
  recording = &recorded;
}

QueryRecorder::~QueryRecorder() {
  recording = nullptr;
  recorded.clear();
}

std::vector<std::string> QueryRecorder::Statements() const {
  return recorded;
}

void QueryRecorder::Clear() {
  recorded.clear();
}

std::string QueryPlan(database::Session& session, const std::string& sql) {
  // The plan's own statement is not the operation's.
  std::vector<std::string>* const paused = std::exchange(recording, nullptr);
  database::Statement plan = session.Prepare("EXPLAIN QUERY PLAN " + sql);
  std::string text;
  while (plan.Step())
    text += plan.Get(3).ToText() + "\n";
  recording = paused;
  return text;
}

std::vector<PlannedQuery> PlansOfLookupsBy(database::Session& session,
                                           const std::vector<std::string>& statements,
                                           const std::string& column) {
  // The match is on text: NDfhDenno gives `"NDfhDenno" = ?`, so an unquoted column or a literal
  // value is not found.
  const std::string term = "\"" + column + "\" = ?";
  std::vector<PlannedQuery> planned;
  for (const std::string& sql : statements) {
    // An UPDATE or DELETE with the same term is passed over.
    if (sql.starts_with("SELECT") && sql.find(term) != std::string::npos)
      planned.push_back({sql, QueryPlan(session, sql)});
  }
  return planned;
}

}  // namespace nuvo_test
