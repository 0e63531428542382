// A prepared statement of a backend: positional parameters bound as the storage classes every
// backend has (null, 64-bit integer, double, UTF-8 text), and the columns of the current row read
// back the same way. Statement puts the catalogue's types on top of it.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/database/ColumnType.h"

namespace database {

enum class Storage { Null, Integer, Real, Text };

// A value of the current row as its backend stores it (Cursor::RowCells): its storage and, when
// `held`, its integer, real or text by that storage (the text valid until the next step, reset
// or rewind). A cell not held is read through the cursor's column reads.
struct Cell {
  Storage storage = Storage::Null;
  bool held = false;
  int64_t integer = 0;
  double real = 0;
  std::string_view text;
};

// The value a stored integer, real or text is made as for a column read as `as` (ReadTypeOf its
// type: VT_EMPTY, of unknown type, by what is stored), appended to `into`;
// false, and nothing appended, where Statement::Get would make it otherwise (an integer out of the
// column's range, a kind of value its type does not take as it is), which is left to Get's road.
// Inline in the read of every value of a row.
template <class Int>
[[gnu::always_inline]] inline bool AppendWithin(int64_t v, std::vector<com::Variant>& into) {
  if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
    return false;
  into.emplace_back(static_cast<Int>(v));
  return true;
}
[[gnu::always_inline]] inline bool AppendInteger(com::VarType as, int64_t v,
                                                 std::vector<com::Variant>& into) {
  switch (as) {
    case com::VT_I2:
      return AppendWithin<int16_t>(v, into);
    case com::VT_EMPTY:
    case com::VT_I4:
      return AppendWithin<int32_t>(v, into);
    case com::VT_CY:
      into.emplace_back(com::Currency::FromRaw(v));
      return true;
    case com::VT_R8:
      into.emplace_back(static_cast<double>(v));
      return true;
    case com::VT_DATE:
      into.push_back(com::Variant::Date(static_cast<double>(v)));
      return true;
    default:
      return false;
  }
}
[[gnu::always_inline]] inline bool AppendReal(com::VarType as, double v,
                                              std::vector<com::Variant>& into) {
  switch (as) {
    case com::VT_EMPTY:
    case com::VT_R8:
      into.emplace_back(v);
      return true;
    case com::VT_DATE:
      into.push_back(com::Variant::Date(v));
      return true;
    default:
      return false;
  }
}
// Whether a column read as `as` takes a stored text as it is (AppendText).
constexpr bool TakesText(com::VarType as) {
  return as == com::VT_EMPTY || as == com::VT_BSTR;
}
// REQUIRES: TakesText(as).
inline void AppendText(std::string_view text, std::vector<com::Variant>& into) {
  into.emplace_back(text);
}

// A value bound in place (Cursor::BindCellsInPlace): it stays as it is until the statement is
// bound again, reset or released; `target` is the type of its column.
struct CellInPlace {
  const com::Variant* value = nullptr;
  com::VarType target = com::VT_EMPTY;
};

class Cursor {
 public:
  virtual ~Cursor() = default;

  virtual int ParameterCount() const = 0;
  // 1-based parameters. A failing bind throws DatabaseError.
  virtual void BindNull(int index) = 0;
  virtual void BindInteger(int index, int64_t value) = 0;
  virtual void BindReal(int index, double value) = 0;
  virtual void BindText(int index, std::string_view utf8) = 0;
  // The text without a copy where the backend allows: it must stay as it is until the statement
  // is bound again, reset or released.
  virtual void BindTextInPlace(int index, std::string_view utf8) { BindText(index, utf8); }
  // Binds cells[k] as parameter first + k while each value is NULL or EMPTY (bound as NULL) or
  // already a short, long, money, date or text of its column's type (bound as its storage, a text
  // in place); answers how many it bound, stopping at the first other one, which the caller
  // converts. A whole row of a table is bound by one call, not one call per value.
  virtual size_t BindCellsInPlace(int first, std::span<const CellInPlace> cells);

  // Runs to the next row: true when a row is ready, false when the statement is done.
  virtual bool Step() = 0;
  // The first value of the statement's first row as text (nullopt: no row, or NULL), given
  // to `answer`.
  using FirstValue = std::function<void(std::optional<std::string>)>;
  // Runs the statement with the transaction's commit where the backend sends writes with it
  // (Connection::QueueWritesUntilCommit): `answer` is called once the commit has succeeded, and
  // never when it fails. Elsewhere it runs now and answers at once.
  virtual void RunAnswering(FirstValue answer);
  // Ready to run again; bindings are cleared to NULL.
  virtual void Reset() = 0;
  // Ready to run again with the same bindings (for a caller that binds every parameter anew).
  virtual void Rewind() = 0;

  // 0-based columns of the current row.
  virtual int ColumnCount() const = 0;
  virtual std::string ColumnName(int column) const = 0;
  // The column's declared type when it is a table column whose declaration is a T-SQL type.
  virtual std::optional<ColumnType> DeclaredType(int column) const = 0;
  virtual Storage ColumnStorage(int column) const = 0;
  // ColumnStorage of the current row's first storages.size() columns at once, for a read of the
  // whole row: a backend may keep what it found for the reads of the values that follow.
  virtual void RowStorage(std::span<Storage> storages) const;
  // The current row's first cells.size() values at once, for a read of the whole row: each
  // cell's storage, and its value where the backend has it at hand. This one gives storages
  // only (ColumnStorage).
  virtual void RowCells(std::span<Cell> cells) const;
  // The current row's first plan.size() values appended to `into`, each made as plan[c] says
  // (AppendInteger, AppendReal, AppendText; NULL as VT_NULL). A value those leave is appended as
  // NULL and its column added to `left`, for the caller to read through the column reads. This
  // one makes them of RowCells.
  virtual void AppendRow(std::span<const com::VarType> plan, std::vector<com::Variant>& into,
                         std::vector<int>& left) const;
  virtual int64_t ColumnInteger(int column) const = 0;
  virtual double ColumnReal(int column) const = 0;
  virtual std::string ColumnText(int column) const = 0;

  // The statement's text, for messages.
  virtual std::string Sql() const = 0;

  // The name and catalogue type of each column (the declared type of a table column, else the
  // catalogue's type of a column or field of that name; nullopt when unknown), looked up once
  // and kept with the prepared statement: a statement taken from the cache again does not look
  // them up again. Asked on a row, when every dialect knows its columns; a different number of
  // columns (a table changed under a cached statement) looks them up again.
  struct ColumnDescription {
    std::string name;
    std::optional<ColumnType> type;
  };
  const std::vector<ColumnDescription>& Columns() const;
  // ReadTypeOf each column's type, in order, described with Columns (valid after it).
  const std::vector<com::VarType>& ReadTypes() const { return readTypes_; }
  // The layout (a recordset's fields, which never change) whose fields the columns were last
  // found to be, in order and named alike (without regard to case): a cached statement mostly
  // loads into one layout, and need not compare the names again. Forgotten when the columns are
  // looked up again.
  const std::shared_ptr<const void>& MatchedLayout() const { return matchedLayout_; }
  void SetMatchedLayout(std::shared_ptr<const void> layout) const {
    matchedLayout_ = std::move(layout);
  }

 private:
  mutable std::vector<ColumnDescription> columns_;
  mutable std::vector<com::VarType> readTypes_;
  mutable bool described_ = false;
  mutable std::shared_ptr<const void> matchedLayout_;
};

// Where a statement's text goes on from `at`, past blanks, comments and the characters `also`.
size_t PastBlanksAndComments(std::string_view sql, size_t at, std::string_view also = {});

}  // namespace database
