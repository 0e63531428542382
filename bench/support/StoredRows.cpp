/*
 * Copies the rows of a SQLite query into memory and inserts them again through one prepared
 * statement with chosen columns overridden. StoredRowInsert builds its column list from one sample
 * row, and Run binds purely by position, so each row handed to it must have the same columns in
 * the same order.
 */
#include "StoredRows.h"

#include "RawReplay.h"

namespace nuvo_bench {

StoredRow::~StoredRow() {
  for (sqlite3_value* value : values)
    sqlite3_value_free(value);
}

// Emptying the source's list leaves each value with one owner, so the source's destructor frees
// nothing.
StoredRow::StoredRow(StoredRow&& other) noexcept
    : columns(std::move(other.columns)), values(std::exchange(other.values, {})) {}

StoredRow& StoredRow::operator=(StoredRow&& other) noexcept {
  // Without this test a self-move would free the values and then keep the dangling pointers.
  if (this != &other) {
    for (sqlite3_value* value : values)
      sqlite3_value_free(value);
    columns = std::move(other.columns);
    values = std::exchange(other.values, {});
  }
  return *this;
}

std::vector<StoredRow> ReadStoredRows(sqlite3* db, const std::string& select) {
  sqlite3_stmt* statement = nullptr;
  CheckSqlite(db, sqlite3_prepare_v2(db, select.c_str(), -1, &statement, nullptr));
  std::vector<StoredRow> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    StoredRow row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      row.columns.emplace_back(sqlite3_column_name(statement, c));
      // SQLite's column value lasts only until the next step or the finalize; the duplicate
      // outlives both.
      row.values.push_back(sqlite3_value_dup(sqlite3_column_value(statement, c)));
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  return rows;
}

StoredRowInsert::StoredRowInsert(sqlite3* db, const std::string& table, const StoredRow& row,
                                 std::initializer_list<std::string_view> idColumns)
    : db_(db) {
  std::string names, marks;
  for (const std::string& column : row.columns) {
    // Columns a and b give "a", "b" here and ?, ? in the marks.
    names += (names.empty() ? "\"" : ", \"") + column + "\"";
    marks += marks.empty() ? "?" : ", ?";
  }
  const std::string sql = "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")";
  CheckSqlite(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &insert_, nullptr));
  for (const std::string_view id : idColumns) {
    int place = -1;
    for (size_t c = 0; c < row.columns.size() && place < 0; ++c) {
      // Names compare without regard to ASCII case, and the first match ends the search.
      if (sqlite3_stricmp(row.columns[c].c_str(), std::string(id).c_str()) == 0)
        place = static_cast<int>(c);
    }
    idPlaces_.push_back(place);
  }
}

StoredRowInsert::~StoredRowInsert() {
  sqlite3_finalize(insert_);
}

void StoredRowInsert::Run(const StoredRow& row, std::initializer_list<int64_t> ids) {
  for (size_t c = 0; c < row.values.size(); ++c)
    sqlite3_bind_value(insert_, static_cast<int>(c) + 1, row.values[c]);
  size_t i = 0;
  // Ids are bound after the row's values, so they replace them. With fewer ids than id columns,
  // the remaining columns keep the stored value.
  for (const int64_t id : ids) {
    if (i < idPlaces_.size() && idPlaces_[i] >= 0)
      sqlite3_bind_int64(insert_, idPlaces_[i] + 1, id);
    ++i;
  }
  CheckSqlite(db_, sqlite3_step(insert_));
  sqlite3_reset(insert_);
}

}  // namespace nuvo_bench
