// Rows the project stored, read back raw and inserted again under other ids: the raw side of a
// write benchmark doing the project's writes once more, every column as the project stored it,
// each statement prepared once.
//
//   std::vector<StoredRow> rows = ReadStoredRows(db, "SELECT * FROM \"NDf\" WHERE ...");
//   StoredRowInsert insert(db, "NDf", rows.front(), {"NDfID", "NDfNHedID"});
//   insert.Run(rows[i], {newId, headerId});
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvo_bench {

// One stored row: its column names and values (owned copies).
class StoredRow {
 public:
  StoredRow() = default;
  ~StoredRow();
  StoredRow(StoredRow&& other) noexcept;
  StoredRow& operator=(StoredRow&& other) noexcept;
  StoredRow(const StoredRow&) = delete;
  StoredRow& operator=(const StoredRow&) = delete;

  std::vector<std::string> columns;
  std::vector<sqlite3_value*> values;  // sqlite3_value_dup, freed with the row
};

// The rows `select` reads on `db`, every column.
std::vector<StoredRow> ReadStoredRows(sqlite3* db, const std::string& select);

// "INSERT INTO <table> (<the row's columns>) VALUES (?, ...)" prepared once, binding a stored
// row's values but for the id columns named at the start, which each insert is given anew.
class StoredRowInsert {
 public:
  StoredRowInsert(sqlite3* db, const std::string& table, const StoredRow& row,
                  std::initializer_list<std::string_view> idColumns);
  ~StoredRowInsert();
  StoredRowInsert(const StoredRowInsert&) = delete;
  StoredRowInsert& operator=(const StoredRowInsert&) = delete;

  // Inserts `row` (of the same columns) with `ids` for the id columns, in their order.
  void Run(const StoredRow& row, std::initializer_list<int64_t> ids);

 private:
  sqlite3* db_;
  sqlite3_stmt* insert_ = nullptr;
  std::vector<int> idPlaces_;  // the 0-based column of each id column, -1 when the row has none
};

}  // namespace nuvo_bench
