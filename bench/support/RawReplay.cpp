/*
 * Captures the statements a thread runs on SQLite and runs them again on a connection of its own.
 * A trace hook put on each newly opened connection appends to a thread-local list while recording
 * is on; stopping hands the list over, and a RawReplay built from its texts steps them in order.
 * The hook must be registered before the connection to be recorded is opened, since connections
 * already open get no trace.
 */
#include "RawReplay.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace nuvo_bench {
namespace {

thread_local std::vector<RecordedStatement>* recording = nullptr;

int OnTrace(unsigned type, void*, void* p, void* x) {
  if (type != SQLITE_TRACE_STMT || recording == nullptr)
    return 0;
  const auto* text = static_cast<const char*>(x);
  if (text != nullptr && text[0] == '-' && text[1] == '-')
    return 0;  // a trigger's statement, run by its parent
  auto* stmt = static_cast<sqlite3_stmt*>(p);
  char* expanded = sqlite3_expanded_sql(stmt);
  if (expanded != nullptr) {
    const char* file = sqlite3_db_filename(sqlite3_db_handle(stmt), "main");
    // All three texts are copied into strings here, so the expanded one, which SQLite allocated,
    // can be freed right after. The file is empty for an in-memory database.
    recording->push_back({file != nullptr ? file : "", expanded, sqlite3_sql(stmt)});
    sqlite3_free(expanded);
  }
  return 0;
}

int InstallTrace(sqlite3* db, const char**, const void*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &OnTrace, nullptr);
  return SQLITE_OK;
}

thread_local std::vector<RecordedStatement> recorded;

}  // namespace

void CheckSqlite(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw std::runtime_error(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

void RecordStatements() {
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&InstallTrace));
}

void StartRecording() {
  recorded.clear();
  recording = &recorded;
}

std::vector<RecordedStatement> StopRecordingWithFiles() {
  // Recording is switched off before the list moves out, so nothing is appended to a moved-from
  // vector; StartRecording clears it before the next use.
  recording = nullptr;
  return std::move(recorded);
}

void ShowStatements(const std::vector<RecordedStatement>& ran) {
  const char* show = std::getenv("NUVO_BENCH_STATEMENTS");
  if (show == nullptr)
    return;
  const int shown = std::string_view(show) == "full" ? INT32_MAX : 200;
  for (const RecordedStatement& statement : ran)
    std::fprintf(stderr, "  %.*s\n", shown, statement.sql.c_str());
}

std::vector<std::string> StopRecording() {
  std::vector<std::string> texts;
  for (RecordedStatement& statement : StopRecordingWithFiles())
    texts.push_back(std::move(statement.sql));
  return texts;
}

sqlite3* OpenRaw(const std::string& path) {
  sqlite3* db = nullptr;
  // Without the create flag a path that has no file fails here instead of giving an empty
  // database.
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + path);
  }
  for (const char* pragma :
       {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"})
    CheckSqlite(db, sqlite3_exec(db, pragma, nullptr, nullptr, nullptr));
  sqlite3_busy_timeout(db, 30000);
  return db;
}

RawReplay::RawReplay(const std::string& path, std::vector<std::string> statements)
    : db_(OpenRaw(path)) {
  // NUVO_BENCH_STATEMENTS=1 shows what is replayed (the first 300 characters of each).
  const bool show = std::getenv("NUVO_BENCH_STATEMENTS") != nullptr;
  for (const std::string& sql : statements) {
    if (show)
      std::fprintf(stderr, "  %.300s\n", sql.c_str());
    // Equal texts share one handle: 200 inserts of the same text fill 200 entries of statements_
    // but are prepared once.
    auto found = prepared_.find(sql);
    if (found == prepared_.end()) {
      sqlite3_stmt* stmt = nullptr;
      CheckSqlite(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr));
      found = prepared_.emplace(sql, stmt).first;
    }
    statements_.push_back(found->second);
  }
}

RawReplay::~RawReplay() {
  // SQLite refuses to close a connection that still has unfinalized statements, so these go first.
  for (auto& [sql, stmt] : prepared_)
    sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void StepToEnd(sqlite3* db, sqlite3_stmt* stmt, int64_t& sink) {
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER:
          sink += sqlite3_column_int64(stmt, c);
          break;
        case SQLITE_FLOAT:
          sink += static_cast<int64_t>(sqlite3_column_double(stmt, c));
          break;
        case SQLITE_NULL:
          break;
        default:
          sink += sqlite3_column_bytes(stmt, c) + (sqlite3_column_text(stmt, c) != nullptr);
      }
    }
  }
  // The reset comes before the check, so a statement that failed is also left ready to run again
  // and holds no lock when the exception leaves; rc still carries the result of the last step.
  sqlite3_reset(stmt);
  CheckSqlite(db, rc);
}

void RawReplay::Run() {
  int64_t sink = 0;
  for (sqlite3_stmt* stmt : statements_)
    StepToEnd(db_, stmt, sink);
  sink_ = sink;
}

}  // namespace nuvo_bench
