/*
 * A snapshot turns each stored table into a sorted list of row texts, built by the database itself
 * from one SQL expression per table. Two snapshots are compared as sorted multisets, which gives
 * the rows lost and gained without needing keys. TableComparer puts this around a call: it reads
 * through a session of its own, before the call and again after the thread's session is closed.
 */
#include "support/TableSnapshot.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "platform/com/ErrorInfo.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "support/TempHome.h"

namespace nuvo_test {
namespace {

bool OnPostgres() {
  return !TestDatabase().empty();
}

// A cell as stored: SQLite's quote() tells 5 from 5.0 and '5'; PostgreSQL's columns hold one type
// each, so their text is enough.
std::string CellText(const database::Dialect& dialect, const std::string& column) {
  const std::string name = dialect.QuoteIdentifier(column);
  // NULL must become text here, since joining a NULL with || would make the whole row NULL.
  // quote() already yields the word NULL.
  return OnPostgres() ? "COALESCE(CAST(" + name + " AS TEXT), 'NULL')" : "quote(" + name + ")";
}

// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// of non-ASCII names can be.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// One row of `t` as one text: its cells joined by "|", those `leftOut` names left out ('' when
// it names them all).
std::string RowText(const database::Dialect& dialect, const database::TableDefinition& t,
                    const LeftOut& leftOut) {
  std::string cells;
  // The filter gets the table name as the catalogue spells it but the column name in lower case,
  // so it must compare columns in lower case.
  for (const database::Column& column : t.columns) {
    if (leftOut.column && leftOut.column(t.name, Lower(column.name)))
      continue;
    cells += (cells.empty() ? "" : " || '|' || ") + CellText(dialect, column.name);
  }
  // With no cells left, each row still yields an empty text, so added or removed rows still show
  // by their number.
  return cells.empty() ? "''" : cells;
}

// The rows of `from` that `other` lacks (both sorted), each after `mark`.
std::string Missing(const std::vector<std::string>& from, const std::vector<std::string>& other,
                    const char* mark) {
  // Duplicates count: a row held three times in `from` and once in `other` is reported twice.
  std::vector<std::string> missing;
  std::set_difference(from.begin(), from.end(), other.begin(), other.end(),
                      std::back_inserter(missing));
  std::string text;
  for (const std::string& row : missing)
    text += std::string(mark) + row + "\n";
  return text;
}

TableSnapshot SnapshotOn(database::Session& session, const LeftOut& leftOut = {}) {
  const database::Dialect& dialect = session.dialect();
  TableSnapshot snapshot;
  for (const database::TableDefinition& table :
       database::SchemaCatalogue::Instance().definitions()) {
    if (!table.stored || leftOut.tables.contains(table.name))
      continue;
    // Indexing creates the entry even when the table has no rows.
    std::vector<std::string>& rows = snapshot[table.name];
    database::Statement query = session.Prepare("SELECT " + RowText(dialect, table, leftOut) +
                                                " FROM " + dialect.QuoteIdentifier(table.name));
    while (query.Step())
      rows.push_back(query.Get(0).ToText());
    // The query sets no order, and set_difference needs both lists sorted by the same comparison.
    std::sort(rows.begin(), rows.end());
  }
  return snapshot;
}

}  // namespace

TableSnapshot SnapshotTables() {
  return SnapshotOn(*database::Database::ThreadSession());
}

LeftOut RoundTripLeftOut(LeftOut more) {
  more.tables.insert("NDen");
  // The caller's filter is moved into the new one before the assignment replaces it. It may be
  // empty, hence the test before it is called.
  more.column = [also = std::move(more.column)](const std::string& table,
                                                const std::string& column) {
    return column.ends_with("updatetime") || (also && also(table, column));
  };
  return more;
}

TableSnapshot SnapshotTables(const LeftOut& leftOut) {
  return SnapshotOn(*database::Database::ThreadSession(), leftOut);
}

std::string TableChanges(const TableSnapshot& before, const TableSnapshot& after) {
  // Static, because rowsOf returns its address for a table that a snapshot lacks.
  static const std::vector<std::string> none;
  std::string text;
  const auto rowsOf = [](const TableSnapshot& snapshot, const std::string& table) {
    const auto found = snapshot.find(table);
    return found != snapshot.end() ? &found->second : &none;
  };
  std::vector<std::string> tables;
  for (const TableSnapshot* snapshot : {&before, &after}) {
    for (const auto& [table, rows] : *snapshot)
      tables.push_back(table);
  }
  // A table found in just one snapshot is compared too, against no rows.
  std::sort(tables.begin(), tables.end());
  tables.erase(std::unique(tables.begin(), tables.end()), tables.end());
  for (const std::string& table : tables) {
    const std::vector<std::string>& was = *rowsOf(before, table);
    const std::vector<std::string>& is = *rowsOf(after, table);
    // An updated row shows twice: a cell going from 5 to 6 gives a "- " line with 5 and a "+ "
    // line with 6.
    const std::string changed = Missing(was, is, "- ") + Missing(is, was, "+ ");
    if (!changed.empty())
      text += table + ":\n" + changed;
  }
  return text;
}

std::string MoneyStoredAsReal() {
  if (OnPostgres())
    return "";
  database::Session& session = *database::Database::ThreadSession();
  const database::Dialect& dialect = session.dialect();
  std::string text;
  for (const database::TableDefinition& table :
       database::SchemaCatalogue::Instance().definitions()) {
    if (!table.stored)
      continue;
    for (const database::Column& column : table.columns) {
      if (column.type.type != database::SqlType::Money)
        continue;
      const std::string name = dialect.QuoteIdentifier(column.name);
      // SQLite keeps a storage class for each value, not each column, so typeof has to be asked
      // row by row.
      database::Statement query =
          session.Prepare("SELECT quote(" + name + ") FROM " + dialect.QuoteIdentifier(table.name) +
                          " WHERE typeof(" + name + ") = 'real'");
      while (query.Step())
        text += table.name + "." + column.name + ": " + query.Get(0).ToText() + "\n";
    }
  }
  return text;
}

// A session apart from the thread's own, so it stays open when Run closes that one.
TableComparer::TableComparer() : session_(database::Database::Open()) {}

TableComparer::~TableComparer() = default;

TableSnapshot TableComparer::Snapshot() {
  return SnapshotOn(*session_);
}

// The thread's session is closed on both sides of the call, so the call starts on a new one and
// leaves none open when the second snapshot is read.
CallOutcome TableComparer::Run(const std::function<com::HRESULT()>& call) {
  database::Database::CloseThreadSession();
  const TableSnapshot before = Snapshot();
  // Without this, an error from earlier work would be reported as this call's when the call sets
  // none.
  com::SetErrorInfo(std::nullopt);
  CallOutcome outcome;
  outcome.hr = call();
  if (const auto info = com::GetErrorInfo())
    outcome.error = info->description;
  database::Database::CloseThreadSession();
  outcome.changes = TableChanges(before, Snapshot());
  return outcome;
}

// Opens a session for this one call; for several calls in a row, one TableComparer can be kept and
// reused.
CallOutcome RunComparingTables(const std::function<com::HRESULT()>& call) {
  return TableComparer().Run(call);
}

}  // namespace nuvo_test
