/*
 * Reduces a recorded run of SQL statements to a smaller program and replays that on raw SQLite
 * connections. ReplayedProgram does the reduction; the ProgramReplay constructor opens each file
 * once, compiles the statements and recovers their values by laying each statement's text beside
 * its expanded form, so that the Run methods only bind and step. A replay from a snapshot needs
 * SnapshotDatabase called first, because the constructor opens that "-raw" copy without making it.
 * The copies are deleted with the ProgramReplay that used them.
 */
#include "HandWritten.h"

#include <unistd.h>

#include <algorithm>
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

// The result has the length of `text`, byte for byte, so NameAfter and RowsRead can use a position
// found in it on the original string. The cast to unsigned char is needed because toupper is
// undefined for negative values, which bytes outside ASCII can have.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The result is a view into `sql` and must not outlive it. Text that starts with no letter gives
// an empty word, which KindOf sorts as Other.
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
  // The search runs on the upper-case copy, so `keyword` must be in capitals, while the name is
  // cut from `sql` in its own case. The first match counts: of a join, only the first table is
  // named.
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
  // The query must contain " FROM ", since substr throws for a start past the end. An ORDER BY
  // counts only when it stands after that FROM.
  std::string rows = sql.substr(
      from, order == std::string::npos || order < from ? std::string::npos : order - from);
  // For example, "SELECT a FROM T WHERE (x IN (5)) ORDER BY a" is cut to " FROM T WHERE (x IN
  // (5))", becomes " FROM T WHERE (x = 5)" and ends as " FROM T WHERE x = 5". The replacement must
  // come before the parentheses go, because the pattern needs them.
  static const std::regex kOneValueIn(R"( IN \((-?[0-9.]+|'[^']*')\))", std::regex::icase);
  rows = std::regex_replace(rows, kOneValueIn, " = $1");
  std::erase_if(rows, [](char c) { return c == '(' || c == ')'; });
  return rows;
}

bool IsCount(const std::string& sql) {
  // rfind with position 0 tests the start of the text alone, so a COUNT(*) inside a subquery does
  // not make the whole query a count.
  return Upper(sql).rfind("SELECT COUNT(*) FROM ", 0) == 0;
}

enum class Kind { Begin, End, Savepoint, Read, Write, Other };

Kind KindOf(const std::string& sql) {
  const std::string word = Upper(FirstWord(sql));
  if (word == "BEGIN")
    return Kind::Begin;
  if (word == "COMMIT" || word == "END")
    return Kind::End;
  // ROLLBACK TO returns to a savepoint and leaves the transaction open, so it must not be taken
  // for the transaction's end.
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

// Expects a statement that KindOf calls Write; INSERT and REPLACE both fall through to the name
// after INTO.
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
      // The position of the BEGIN is kept so that it can be dropped together with its end;
      // dropping one without the other would leave the replay's transactions unbalanced. A BEGIN
      // whose end was not recorded stays in the program.
      open[ran[i].file] = {i, false};
    } else if (kind == Kind::Write) {
      // A write outside a recorded transaction has no entry here and changes nothing.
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
std::string ReleasingTheRoundsLock(const std::string& text) {
  struct LockTable {
    std::string_view table, id;
  };
  // The text `DELETE FROM "RecordLock" WHERE "RlockNo" = ?` becomes `DELETE FROM "RecordLock"
  // WHERE "RlockNo" = (SELECT MAX("RlockNo") FROM "RecordLock")`. The new text has no parameter
  // left, which is why the ProgramReplay constructor trims the values it binds.
  for (const LockTable lock : {LockTable{"ProgramLock", "PlockID"}, {"RecordLock", "RlockNo"}}) {
    const std::string prefix =
        "DELETE FROM \"" + std::string(lock.table) + "\" WHERE \"" + std::string(lock.id) + "\" = ";
    if (text.rfind(prefix, 0) == 0)
      return prefix + "(SELECT MAX(\"" + std::string(lock.id) + "\") FROM \"" +
             std::string(lock.table) + "\")";
  }
  return text;
}

// Where the quoted literal or name starting at `at` ends (past its closing quote; a doubled quote
// is one character of it).
size_t QuotedEnd(const std::string& text, size_t at) {
  // For 'it''s' starting at 0, the doubled quote at 3 and 4 is skipped and the result is 7.
  // Without a closing quote the result is the length of the text.
  const char quote = text[at];
  size_t i = at + 1;
  while (i < text.size()) {
    if (text[i] == quote) {
      if (i + 1 < text.size() && text[i + 1] == quote) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return i;
}

// The literal sqlite3_expanded_sql wrote at `at` (NULL, a number, a quoted text), and `at` moved
// past it.
BoundValue LiteralAt(const std::string& expanded, size_t& at) {
  if (expanded.compare(at, 4, "NULL") == 0) {
    at += 4;
    return std::monostate{};
  }
  if (at < expanded.size() && expanded[at] == '\'') {
    const size_t end = QuotedEnd(expanded, at);
    std::string text;
    // The bounds leave out the enclosing quotes. Of a doubled quote the first is appended and the
    // second skipped, so 'it''s' yields it's.
    for (size_t i = at + 1; i + 1 < end; ++i) {
      text += expanded[i];
      if (expanded[i] == '\'')
        ++i;  // a doubled quote
    }
    at = end;
    return text;
  }
  size_t end = at;
  bool real = false;
  while (end < expanded.size() &&
         (std::isdigit(static_cast<unsigned char>(expanded[end])) != 0 ||
          std::string_view("-+.eE").find(expanded[end]) != std::string_view::npos)) {
    // A point or an exponent makes the number a double: 12 is returned as an int64_t, 1.5 and 1e3
    // as doubles. The type matters because Bind chooses the SQLite call by it.
    real = real || std::string_view(".eE").find(expanded[end]) != std::string_view::npos;
    ++end;
  }
  // Nothing was consumed, so this is some other form, such as a blob written as x'..', and the
  // replay stops instead of binding a wrong value.
  if (end == at)
    throw std::runtime_error("a value the replay cannot read: " + expanded.substr(at, 40));
  const std::string number = expanded.substr(at, end - at);
  at = end;
  if (real)
    return std::strtod(number.c_str(), nullptr);
  return static_cast<int64_t>(std::strtoll(number.c_str(), nullptr, 10));
}

BoundValue ColumnValue(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(stmt, column);
    case SQLITE_NULL:
      return std::monostate{};
    // Text and blobs both end up here and are copied by byte count, so embedded zero bytes
    // survive. The copy is needed because SQLite's pointer is valid only until the next step or
    // reset.
    default:
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                         static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
  }
}

}  // namespace

void CopyDatabase(const std::string& from, const std::string& to) {
  sqlite3* source = nullptr;
  sqlite3* target = nullptr;
  CheckSqlite(source, sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr));
  CheckSqlite(target, sqlite3_open_v2(to.c_str(), &target,
                                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
  sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
  // The step count -1 copies all pages in one call, replacing what the target held. Reading
  // through a connection also picks up committed pages that are still in the source's write-ahead
  // log.
  const int rc = backup != nullptr ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
  sqlite3_backup_finish(backup);
  // The message belongs to the target connection, so it is copied into a string before that
  // connection is closed.
  const std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(target);
  sqlite3_close(source);
  sqlite3_close(target);
  if (!error.empty())
    throw std::runtime_error("cannot copy " + from + ": " + error);
}

std::vector<RecordedStatement> ReplayedProgram(const std::vector<RecordedStatement>& ran) {
  const std::vector<bool> readOnlyEnds = ReadOnlyTransactionEnds(ran);
  // This needs a pass of its own before the main loop: a count is dropped even when the query that
  // reads its rows comes later in the recording.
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
      // A count goes when its rows are also read one by one; any other query goes when an earlier
      // one in the same file read the same rows. Counts are not entered in `queried`, so a
      // repeated count with no matching row read stays.
      if (IsCount(statement.sql) ? readWhole.count(rows) != 0 : !queried.insert(rows).second)
        continue;
      // Order matters here: a read is dropped after a write to its first table in the same file,
      // while a read before that write stays.
      if (written.count({statement.file, NameAfter(statement.sql, " FROM ")}) != 0)
        continue;
    }
    if (kind == Kind::Write)
      written.insert({statement.file, WrittenTable(statement.sql)});
    program.push_back(statement);
  }
  return program;
}

void ReportStatements(benchmark::State& state, const std::vector<RecordedStatement>& ran,
                      int handWritten) {
  state.counters["statements"] = static_cast<double>(ran.size());
  state.counters["replayed"] = static_cast<double>(ReplayedProgram(ran).size());
  state.counters["hand_written"] = handWritten;
  // The ratio takes the recorded statements, not the replayed ones: 30 recorded against 10 written
  // by hand gives 3. Without a positive hand-written count it is 0, which avoids the division.
  state.counters["over_hand_written"] =
      handWritten > 0 ? static_cast<double>(ran.size()) / handWritten : 0;
}

// Walks both texts in step, `t` in the statement and `e` in its expansion. They agree character by
// character except at a parameter, where `t` passes the placeholder and `e` the literal in its
// place. Quoted parts are skipped whole, so a question mark inside one is not taken for a
// parameter.
std::vector<BoundValue> BoundValues(const std::string& text, const std::string& expanded) {
  std::vector<BoundValue> values;
  size_t t = 0;
  size_t e = 0;
  const auto mismatch = [&] {
    return std::runtime_error("the expanded text does not match its statement: " +
                              text.substr(0, 200));
  };
  while (t < text.size()) {
    const char c = text[t];
    if (c == '\'' || c == '"') {  // a literal or a name: the same in both texts
      const size_t end = QuotedEnd(text, t);
      if (expanded.compare(e, end - t, text, t, end - t) != 0)
        throw mismatch();
      e += end - t;
      t = end;
    } else if (c == '?') {
      // "?NNN" is parameter NNN wherever it stands (the project numbers an update's keys
      // before its values); a bare "?" is the one after the highest so far, as SQLite counts.
      ++t;
      const size_t digits = t;
      while (t < text.size() && std::isdigit(static_cast<unsigned char>(text[t])))
        ++t;
      // With "SET a = ?2 WHERE k = ?1" expanded to "SET a = 'x' WHERE k = 7", the first
      // placeholder grows the list to two and fills the second place, the other fills the first,
      // giving 7 and x. The list's size is thus the highest number so far.
      const size_t number =
          t > digits ? std::stoul(text.substr(digits, t - digits)) : values.size() + 1;
      // Numbers start at 1, and a 0 would index before the first element below.
      if (number == 0)
        throw mismatch();
      if (values.size() < number)
        values.resize(number);
      values[number - 1] = LiteralAt(expanded, e);
    } else {
      if (e >= expanded.size() || expanded[e] != c)
        throw mismatch();
      ++t;
      ++e;
    }
  }
  return values;
}

// The "-raw" name is the one the ProgramReplay constructor opens for Files::kFromSnapshot. That
// object deletes the copy when it is destroyed, so another replay from a snapshot needs a new one.
void SnapshotDatabase(const std::string& path) {
  CopyDatabase(path, path + "-raw");
}

namespace {

// A copy whose runs are committed stores the same slip again at every run: the partial unique
// indexes that keep a live slip number once (the slip tables' "…_Live…Number" guards) would refuse
// the second. The copy serves timing only, so it goes without them; the raw side then writes a
// little less than the project does.
void DropLiveNumberGuards(sqlite3* db) {
  // The names are gathered and the query finalized before the first DROP, because SQLite refuses
  // to drop an index while a statement is still reading on the connection.
  std::vector<std::string> names;
  sqlite3_stmt* stmt = nullptr;
  CheckSqlite(db, sqlite3_prepare_v2(db,
                                     "SELECT name FROM sqlite_master WHERE type = 'index' AND sql "
                                     "LIKE 'CREATE UNIQUE INDEX%WHERE%'",
                                     -1, &stmt, nullptr));
  while (sqlite3_step(stmt) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  for (const std::string& name : names) {
    const std::string drop = "DROP INDEX \"" + name + "\"";
    CheckSqlite(db, sqlite3_exec(db, drop.c_str(), nullptr, nullptr, nullptr));
  }
}

}  // namespace

ProgramReplay::ProgramReplay(std::vector<RecordedStatement> program, Files files,
                             const std::string& snapshot) {
  // NUVO_BENCH_STATEMENTS=1 shows what is replayed (the first 200 characters of each; "full":
  // the whole text).
  const char* show = std::getenv("NUVO_BENCH_STATEMENTS");
  const int shown = show != nullptr && std::string_view(show) == "full" ? INT32_MAX : 200;
  for (const RecordedStatement& statement : program) {
    // Any value of the variable turns the listing on, even an empty one.
    if (show != nullptr)
      std::fprintf(stderr, "  raw: %.*s\n", shown, statement.sql.c_str());
    // The map is keyed by the recorded path, not the path opened, so all statements of one file
    // share a connection and therefore its transactions.
    auto file = files_.find(statement.file);
    if (file == files_.end()) {
      File opened;
      opened.path = statement.file;
      // Only the snapshot file itself is used as it stands and rolled back. Under kFromSnapshot
      // the other files are copied here and their transactions committed, as under kCopies; in the
      // remaining mode the recorded file is opened directly and is not deleted later.
      const bool fromSnapshot = files == Files::kFromSnapshot && statement.file == snapshot;
      if (files == Files::kCopies || files == Files::kFromSnapshot) {
        opened.path += "-raw";
        if (!fromSnapshot)
          CopyDatabase(statement.file, opened.path);
        opened.copied = true;
        opened.rolledBack = fromSnapshot;
      }
      opened.db = OpenRaw(opened.path);
      if (opened.copied && !opened.rolledBack)
        DropLiveNumberGuards(opened.db);
      file = files_.emplace(statement.file, std::move(opened)).first;
    }
    sqlite3* db = file->second.db;
    // A run on the snapshot leaves it as it found it, for the next run.
    const std::string text = file->second.rolledBack && KindOf(statement.text) == Kind::End
                                 ? std::string("ROLLBACK")
                                 : ReleasingTheRoundsLock(statement.text);
    // Statements with the same text on one connection share a compiled statement, and each step
    // carries its own values. The connection is part of the key because a compiled statement
    // belongs to the connection that prepared it.
    auto found = prepared_.find({db, text});
    if (found == prepared_.end()) {
      sqlite3_stmt* stmt = nullptr;
      CheckSqlite(db, sqlite3_prepare_v2(db, text.c_str(), -1, &stmt, nullptr));
      found = prepared_.emplace(std::pair(db, text), stmt).first;
    }
    std::vector<BoundValue> values = BoundValues(statement.text, statement.sql);
    // Values are read against the recorded text, but the prepared text may have been rewritten
    // with fewer parameters. Binding past the last one would fail with SQLITE_RANGE.
    values.resize(
        std::min(values.size(), static_cast<size_t>(sqlite3_bind_parameter_count(found->second))));
    steps_.push_back({db, found->second, std::move(values)});
  }
}

ProgramReplay::~ProgramReplay() {
  // Statements go first, since sqlite3_close refuses to close a connection that still has
  // unfinalized ones.
  for (auto& [key, stmt] : prepared_)
    sqlite3_finalize(stmt);
  for (auto& [name, file] : files_) {
    sqlite3_close(file.db);
    if (!file.copied)
      continue;
    // The log and shared-memory files exist only in WAL mode; the result of unlink is ignored, so
    // a missing one does no harm.
    for (const char* suffix : {"", "-wal", "-shm"})
      ::unlink((file.path + suffix).c_str());
  }
}

// The statement must be fresh or reset, or SQLite rejects the binding. Text is bound with
// SQLITE_STATIC, so SQLite keeps a pointer into `step.values`; this holds because the steps stay
// unchanged in `steps_` until the statements are finalized. Parameters count from 1, the values
// from 0.
void ProgramReplay::Bind(const Step& step) {
  for (size_t i = 0; i < step.values.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const BoundValue& value = step.values[i];
    int rc = SQLITE_OK;
    if (const auto* integer = std::get_if<int64_t>(&value))
      rc = sqlite3_bind_int64(step.stmt, index, *integer);
    else if (const auto* real = std::get_if<double>(&value))
      rc = sqlite3_bind_double(step.stmt, index, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
      rc = sqlite3_bind_text(step.stmt, index, text->data(), static_cast<int>(text->size()),
                             SQLITE_STATIC);
    else
      rc = sqlite3_bind_null(step.stmt, index);
    CheckSqlite(step.db, rc);
  }
}

// Each step is bound right before it runs and not ahead of time, because a later step may use the
// same compiled statement with other values.
void ProgramReplay::Run() {
  int64_t sink = 0;
  for (const Step& step : steps_) {
    Bind(step);
    StepToEnd(step.db, step.stmt, sink);
  }
  sink_ = sink;
}

// One transaction per file spans the whole run, so the reads do not each start and end their own.
// The program must hold no BEGIN itself, since SQLite does not nest transactions; ReplayedProgram
// has already removed those that enclosed reads alone.
void ProgramReplay::RunInReadTransaction() {
  for (auto& [name, file] : files_)
    CheckSqlite(file.db, sqlite3_exec(file.db, "BEGIN", nullptr, nullptr, nullptr));
  Run();
  for (auto& [name, file] : files_)
    CheckSqlite(file.db, sqlite3_exec(file.db, "COMMIT", nullptr, nullptr, nullptr));
}

// Unlike Run, this copies every cell into memory and holds all rows until the end, as a caller
// that uses the results would. It returns the number of cells: three rows of four columns give 12.
size_t ProgramReplay::RunKeepingRows() {
  std::vector<std::vector<BoundValue>> rows;
  for (const Step& step : steps_) {
    Bind(step);
    int rc;
    while ((rc = sqlite3_step(step.stmt)) == SQLITE_ROW) {
      const int columns = sqlite3_column_count(step.stmt);
      std::vector<BoundValue>& row = rows.emplace_back();
      row.reserve(static_cast<size_t>(columns));
      for (int c = 0; c < columns; ++c)
        row.push_back(ColumnValue(step.stmt, c));
    }
    // The reset comes before the check, so the statement can be bound again even if the check
    // throws; `rc` still holds the result of the last step.
    sqlite3_reset(step.stmt);
    CheckSqlite(step.db, rc);
  }
  size_t cells = 0;
  for (const std::vector<BoundValue>& row : rows)
    cells += row.size();
  return cells;
}

}  // namespace nuvo_bench
