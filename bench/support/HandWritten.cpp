#include "HandWritten.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <stdexcept>
#include <string_view>

namespace nuvo_bench {
namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::string_view FirstWord(std::string_view sql) {
  size_t start = 0;
  while (start < sql.size() && std::isspace(static_cast<unsigned char>(sql[start])))
    ++start;
  size_t end = start;
  while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end])))
    ++end;
  return sql.substr(start, end - start);
}

// The name after `keyword` (" FROM ", "INTO ", "UPDATE "), unquoted; "" when there is none.
std::string NameAfter(const std::string& sql, std::string_view keyword) {
  const size_t at = Upper(sql).find(keyword);
  if (at == std::string::npos)
    return "";
  size_t start = at + keyword.size();
  while (start < sql.size() && sql[start] == ' ')
    ++start;
  const bool quoted = start < sql.size() && sql[start] == '"';
  if (quoted)
    ++start;
  size_t end = start;
  while (end < sql.size() &&
         (quoted ? sql[end] != '"'
                 : (std::isalnum(static_cast<unsigned char>(sql[end])) != 0 || sql[end] == '_')))
    ++end;
  return sql.substr(start, end - start);
}

// Which rows a query reads: its text from FROM on without the order, a one-value IN list as an
// equality, no parentheses. Two queries of one key read the same rows, whatever their columns.
std::string RowsRead(const std::string& sql) {
  const std::string upper = Upper(sql);
  const size_t from = upper.find(" FROM ");
  const size_t order = upper.rfind(" ORDER BY ");
  std::string rows = sql.substr(
      from, order == std::string::npos || order < from ? std::string::npos : order - from);
  static const std::regex kOneValueIn(R"( IN \((-?[0-9.]+|'[^']*')\))", std::regex::icase);
  rows = std::regex_replace(rows, kOneValueIn, " = $1");
  std::erase_if(rows, [](char c) { return c == '(' || c == ')'; });
  return rows;
}

bool IsCount(const std::string& sql) {
  return Upper(sql).rfind("SELECT COUNT(*) FROM ", 0) == 0;
}

enum class Kind { Begin, End, Savepoint, Read, Write, Other };

Kind KindOf(const std::string& sql) {
  const std::string word = Upper(FirstWord(sql));
  if (word == "BEGIN")
    return Kind::Begin;
  if (word == "COMMIT" || word == "END")
    return Kind::End;
  if (word == "ROLLBACK")
    return Upper(sql).find(" TO ") != std::string::npos ? Kind::Savepoint : Kind::End;
  if (word == "SAVEPOINT" || word == "RELEASE")
    return Kind::Savepoint;
  if (word == "SELECT" || word == "WITH")
    return Kind::Read;
  if (word == "INSERT" || word == "UPDATE" || word == "DELETE" || word == "REPLACE")
    return Kind::Write;
  return Kind::Other;
}

std::string WrittenTable(const std::string& sql) {
  const std::string word = Upper(FirstWord(sql));
  if (word == "UPDATE")
    return NameAfter(sql, "UPDATE ");
  if (word == "DELETE")
    return NameAfter(sql, " FROM ");
  return NameAfter(sql, "INTO ");
}

// Rule 2: the begin and end of each transaction that wrote nothing.
std::vector<bool> ReadOnlyTransactionEnds(const std::vector<RecordedStatement>& ran) {
  std::vector<bool> drop(ran.size(), false);
  std::map<std::string, std::pair<size_t, bool>> open;  // file → its BEGIN, whether it wrote
  for (size_t i = 0; i < ran.size(); ++i) {
    const Kind kind = KindOf(ran[i].sql);
    if (kind == Kind::Begin) {
      open[ran[i].file] = {i, false};
    } else if (kind == Kind::Write) {
      if (auto found = open.find(ran[i].file); found != open.end())
        found->second.second = true;
    } else if (kind == Kind::End) {
      auto found = open.find(ran[i].file);
      if (found != open.end() && !found->second.second)
        drop[found->second.first] = drop[i] = true;
      if (found != open.end())
        open.erase(found);
    }
  }
  return drop;
}

// A lock row's release names the id its take made; replayed, each take makes a new id.
std::string ReleasingTheRoundsLock(const std::string& sql) {
  struct LockTable {
    std::string_view table, id;
  };
  for (const LockTable lock : {LockTable{"ProgramLock", "PlockID"}, {"RecordLock", "RlockNo"}}) {
    const std::string prefix =
        "DELETE FROM \"" + std::string(lock.table) + "\" WHERE \"" + std::string(lock.id) + "\" = ";
    if (sql.rfind(prefix, 0) == 0)
      return prefix + "(SELECT MAX(\"" + std::string(lock.id) + "\") FROM \"" +
             std::string(lock.table) + "\")";
  }
  return sql;
}

void CopyDatabase(const std::string& from, const std::string& to) {
  sqlite3* source = nullptr;
  sqlite3* target = nullptr;
  CheckSqlite(source, sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr));
  CheckSqlite(target, sqlite3_open_v2(to.c_str(), &target,
                                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
  sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
  const int rc = backup != nullptr ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
  sqlite3_backup_finish(backup);
  const std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(target);
  sqlite3_close(source);
  sqlite3_close(target);
  if (!error.empty())
    throw std::runtime_error("cannot copy " + from + ": " + error);
}

}  // namespace

std::vector<RecordedStatement> HandWrittenProgram(const std::vector<RecordedStatement>& ran) {
  const std::vector<bool> readOnlyEnds = ReadOnlyTransactionEnds(ran);
  std::set<std::pair<std::string, std::string>> readWhole;  // (file, rows) read row by row
  for (const RecordedStatement& statement : ran) {
    if (KindOf(statement.sql) == Kind::Read && !IsCount(statement.sql))
      readWhole.insert({statement.file, RowsRead(statement.sql)});
  }
  std::set<std::pair<std::string, std::string>> queried;  // (file, rows)
  std::set<std::pair<std::string, std::string>> written;  // (file, table)
  std::vector<RecordedStatement> program;
  for (size_t i = 0; i < ran.size(); ++i) {
    const RecordedStatement& statement = ran[i];
    const Kind kind = KindOf(statement.sql);
    if (kind == Kind::Savepoint || readOnlyEnds[i])
      continue;
    if (kind == Kind::Read) {
      const std::pair<std::string, std::string> rows{statement.file, RowsRead(statement.sql)};
      if (IsCount(statement.sql) ? readWhole.count(rows) != 0 : !queried.insert(rows).second)
        continue;
      if (written.count({statement.file, NameAfter(statement.sql, " FROM ")}) != 0)
        continue;
    }
    if (kind == Kind::Write)
      written.insert({statement.file, WrittenTable(statement.sql)});
    program.push_back(statement);
  }
  return program;
}

CopiedReplay::CopiedReplay(std::vector<RecordedStatement> program) {
  // NUVO_BENCH_STATEMENTS=1 shows what is replayed (the first 200 characters of each; "full":
  // the whole text).
  const char* show = std::getenv("NUVO_BENCH_STATEMENTS");
  const int shown = show != nullptr && std::string_view(show) == "full" ? INT32_MAX : 200;
  for (const RecordedStatement& statement : program) {
    if (show != nullptr)
      std::fprintf(stderr, "  raw: %.*s\n", shown, statement.sql.c_str());
    auto copy = copies_.find(statement.file);
    if (copy == copies_.end()) {
      const std::string path = statement.file + "-raw";
      CopyDatabase(statement.file, path);
      copy = copies_.emplace(statement.file, std::pair(path, OpenRaw(path))).first;
    }
    sqlite3* db = copy->second.second;
    const std::string sql = ReleasingTheRoundsLock(statement.sql);
    auto found = prepared_.find({db, sql});
    if (found == prepared_.end()) {
      sqlite3_stmt* stmt = nullptr;
      CheckSqlite(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr));
      found = prepared_.emplace(std::pair(db, sql), stmt).first;
    }
    steps_.push_back({db, found->second});
  }
}

CopiedReplay::~CopiedReplay() {
  for (auto& [key, stmt] : prepared_)
    sqlite3_finalize(stmt);
  for (auto& [file, copy] : copies_) {
    sqlite3_close(copy.second);
    for (const char* suffix : {"", "-wal", "-shm"})
      ::unlink((copy.first + suffix).c_str());
  }
}

void CopiedReplay::Run() {
  int64_t sink = 0;
  for (const Step& step : steps_)
    StepToEnd(step.db, step.stmt, sink);
  sink_ = sink;
}

}  // namespace nuvo_bench
