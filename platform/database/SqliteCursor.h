// A prepared SQLite statement (Cursor). Exactly one statement per text: a text with a second
// statement after the first is refused, so no caller can run more than it prepared.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/database/Cursor.h"

namespace database {

class SqliteTransactionState;

class SqliteCursor : public Cursor {
 public:
  // Throws DatabaseError when the text does not compile or holds more or less than one statement.
  // `transaction` is the connection's transaction, started by the first step that runs in it.
  static std::unique_ptr<SqliteCursor> Prepare(sqlite3* db, std::string_view sql,
                                               std::shared_ptr<SqliteTransactionState> transaction);

  int ParameterCount() const override;
  void BindNull(int index) override;
  void BindInteger(int index, int64_t value) override;
  void BindReal(int index, double value) override;
  void BindText(int index, std::string_view utf8) override;
  void BindTextInPlace(int index, std::string_view utf8) override;
  size_t BindCellsInPlace(int first, std::span<const CellInPlace> cells) override;

  bool Step() override;
  void Reset() override;
  void Rewind() override;

  int ColumnCount() const override;
  std::string ColumnName(int column) const override;
  std::optional<ColumnType> DeclaredType(int column) const override;
  Storage ColumnStorage(int column) const override;
  void RowStorage(std::span<Storage> storages) const override;
  void AppendRow(std::span<const com::VarType> plan, std::vector<com::Variant>& into,
                 std::vector<int>& left) const override;
  int64_t ColumnInteger(int column) const override;
  double ColumnReal(int column) const override;
  std::string ColumnText(int column) const override;

  std::string Sql() const override;

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
  };

  SqliteCursor(sqlite3* db, sqlite3_stmt* stmt, std::shared_ptr<SqliteTransactionState> transaction)
      : db_(db), stmt_(stmt), transaction_(std::move(transaction)) {}
  void Check(int rc, std::string_view what) const;
  // A statement of many parameters is cleared lazily: its next use mostly binds every one of
  // them in turn (the rows of an insert), and clearing them at the reset walks them all once
  // more. Parameters staleFrom_ onwards (1-based; 0: none) still hold the last use's values;
  // a bind in turn takes the next one off, and before any other bind or a step the rest are
  // cleared, so a use still finds NULL wherever it bound nothing.
  static constexpr int kClearedLazily = 256;
  void BeforeBind(int first) {
    if (staleFrom_ > 0 && first > staleFrom_)
      ClearStale();
  }
  void AfterBind(int end) {
    if (staleFrom_ > 0 && end > staleFrom_)
      staleFrom_ = end > parameters_ ? 0 : end;
  }
  void ClearStale();
  // The value of `column` when ColumnStorage looked at it last on this row, or RowStorage at the
  // whole row, else null. Every column's read asks its storage first and then its value: the
  // value found by the first look serves the second, which then need not find the column again.
  sqlite3_value* Looked(int column) const {
    if (rowLooked_ && static_cast<size_t>(column) < rowValues_.size())
      return rowValues_[static_cast<size_t>(column)];
    return column == looked_ ? lookedValue_ : nullptr;
  }

  sqlite3* db_;  // the connection's handle (not owned)
  std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
  std::shared_ptr<SqliteTransactionState> transaction_;
  // The connection is used by one thread at a time (it is opened without SQLite's own mutex), so
  // the value of the current row may be read outside sqlite3_column_*. Valid until the next
  // step, reset or rewind, which forget it.
  mutable int looked_ = -1;
  mutable sqlite3_value* lookedValue_ = nullptr;
  // The values RowStorage found, when rowLooked_.
  mutable std::vector<sqlite3_value*> rowValues_;
  mutable bool rowLooked_ = false;
  int staleFrom_ = 0;
  int parameters_ = 0;  // the statement's, while staleFrom_ > 0
};

}  // namespace database
