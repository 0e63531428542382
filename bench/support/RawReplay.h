// Raw SQLite doing exactly what the project did: the statements one operation of the project
// ran on this thread (recorded through SQLite's own trace, with their bound values), replayed
// on a raw connection set up like the project's, each statement prepared once and reused.
//
//   RecordStatements();                 // before the project's session is opened
//   StartRecording();  operation();  std::vector<std::string> ran = StopRecording();
//   RawReplay raw(database::Database::Path(), ran);
//   raw.Run();                          // every statement stepped to its end, columns read
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nuvo_bench {

// One statement an operation ran: the database file it ran on, its text with the values, and its
// own text with its parameters.
struct RecordedStatement {
  std::string file;
  std::string sql;
  std::string text;
};

// Traces every SQLite connection opened in this process from now on (idempotent).
void RecordStatements();
// Records the statements the calling thread runs from now until StopRecording, with their
// values in the text (sqlite3_expanded_sql).
void StartRecording();
std::vector<std::string> StopRecording();
// The same, with the file each statement ran on (a call's lock store is a file of its own).
std::vector<RecordedStatement> StopRecordingWithFiles();
// Lists the statements on standard error when NUVO_BENCH_STATEMENTS is set (the first 200
// characters of each; "full": the whole text).
void ShowStatements(const std::vector<RecordedStatement>& ran);

// The statements `call` runs on this thread, with their files (shown as ShowStatements says).
template <class Call>
std::vector<RecordedStatement> RecordCall(Call&& call) {
  StartRecording();
  call();
  std::vector<RecordedStatement> ran = StopRecordingWithFiles();
  ShowStatements(ran);
  return ran;
}

// A raw connection (WAL, synchronous=FULL, foreign keys) replaying a list of statements.
class RawReplay {
 public:
  RawReplay(const std::string& path, std::vector<std::string> statements);
  ~RawReplay();
  RawReplay(const RawReplay&) = delete;
  RawReplay& operator=(const RawReplay&) = delete;

  // Steps every statement in order to its end, reading each column of each row.
  void Run();
  size_t size() const { return statements_.size(); }
  sqlite3* db() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> statements_;  // in the order run; owned by prepared_
  std::map<std::string, sqlite3_stmt*> prepared_;
  volatile int64_t sink_ = 0;  // keeps the column reads
};

// Throws std::runtime_error with SQLite's message unless rc is OK, ROW or DONE.
void CheckSqlite(sqlite3* db, int rc);
// Steps `stmt` to its end, reading each column of each row into `sink`, and resets it.
void StepToEnd(sqlite3* db, sqlite3_stmt* stmt, int64_t& sink);
// Opens a raw connection set up like the project's.
sqlite3* OpenRaw(const std::string& path);

}  // namespace nuvo_bench
