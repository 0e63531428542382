// A prepared statement with bound parameters. Values go in as variants and come out as variants
// typed by the catalogue (ColumnType.h): a money column reads as VT_CY, a smallint as VT_I2.
// Nothing a caller passes as a value ever becomes SQL text.
//
// A statement belongs to the session (and thread) that prepared it and must not outlive it.
// A statement of the session's cache goes back to it when the object ends (StatementCache.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/database/ColumnType.h"

namespace database {

class Cursor;
struct CellInPlace;
enum class Storage;
class StatementCache;

class Statement {
 public:
  explicit Statement(std::unique_ptr<Cursor> cursor);
  // A statement that goes back to `cache` under its text `sql` when it ends (when the cache
  // still exists).
  Statement(std::unique_ptr<Cursor> cursor, std::weak_ptr<StatementCache> cache,
            std::shared_ptr<const std::string> sql, size_t hash);
  Statement(Statement&&) noexcept;
  Statement& operator=(Statement&&) noexcept;
  ~Statement();

  int ParameterCount() const;

  // Binds the 1-based parameter by the value's own type: EMPTY and NULL as NULL; I2, I4, BOOL
  // (-1/0) and the other integers as integers; R4, R8 and DATE as reals; CY as its ten-thousandths
  // (so it matches a money column); BSTR as text. Arrays and objects throw DatabaseError (Schema).
  // Compare a money column only with a CY value or use the typed form.
  Statement& Bind(int index, const com::Variant& value);
  // Converts the value to the column type first (VariantChangeType rules), so a column only ever
  // holds its own type: an I4 100 bound as money is stored as 100.0000. A value that does not
  // convert throws DatabaseError (Schema) naming the parameter.
  Statement& Bind(int index, const com::Variant& value, ColumnType as);
  // The same for a value that stays where it is, unchanged, until this statement has run and is
  // bound again, reset or released (a row of a recordset being written): a text already of the
  // column's type is bound without a copy. `target` is as.varType().
  Statement& BindInPlace(int index, const com::Variant& value, ColumnType as, com::VarType target);
  // BindInPlace of parameters 1, 2, ... to `cells`, each of column type `as[k]` (its varType()
  // is cells[k].target): the values already of their columns' types, nearly all of a row being
  // written, bound by the backend at once.
  Statement& BindRowInPlace(std::span<const CellInPlace> cells, std::span<const ColumnType> as);
  // The same from parameter `first` on: one row of several a statement writes.
  Statement& BindRowInPlace(int first, std::span<const CellInPlace> cells,
                            std::span<const ColumnType> as);

  // Runs to the next row: true when a row is ready, false when done. Throws DatabaseError.
  bool Step();
  // Runs to the end, for statements that answer no rows.
  void Execute();
  // For a write that answers one value (its first row's first column, as text; nullopt for no
  // row or NULL): inside a transaction whose writes are sent with its commit
  // (Session::AtCommit), it goes with the commit and `answer` is called once the commit
  // succeeded, never when it fails; elsewhere it runs now and answers at once.
  void RunAnswering(std::function<void(std::optional<std::string>)> answer);
  // Ready to run again with new bindings (all parameters back to NULL).
  void Reset();
  // Ready to run again keeping the bindings: for running a statement row after row where every
  // parameter is bound anew each time.
  void Rewind();

  int ColumnCount() const;
  // Kept with the prepared statement (Cursor::Columns).
  const std::string& ColumnName(int column) const;
  // Every column's name, in order (valid while the statement lives and is not prepared again).
  std::vector<std::string_view> ColumnNames() const;
  // Whether the columns are known to be the fields of `layout` in order, named alike; and the
  // note that they are (Cursor::MatchedLayout).
  bool MatchesLayout(const std::shared_ptr<const void>& layout) const;
  void NoteMatchedLayout(std::shared_ptr<const void> layout) const;
  // The column's catalogue type: its declared type when it is a table column, else the type of
  // the catalogue column or layout field of the same name (an alias such as
  // "SUM(NDfKingaku) AS NDfKingaku" reads as money), else nullopt.
  std::optional<ColumnType> TypeOf(int column) const;
  // Fixes the type a column is read as (for computed columns the catalogue does not name).
  void SetType(int column, ColumnType type);

  // The 0-based column of the current row (DatabaseError Misuse without a row or for a column
  // that does not exist). NULL reads as VT_NULL; a column of unknown type reads
  // as VT_I4 (VT_I8 when larger), VT_R8 or VT_BSTR by what is stored. A stored value that does
  // not fit its column type (40000 in a smallint) throws DatabaseError (Schema).
  com::Variant Get(int column) const;
  // Every column of the current row, read as Get reads each, appended to `values`; nothing is
  // appended when a value fails to read.
  void ReadRow(std::vector<com::Variant>& values) const;
  // Per column, the type of every value but NULL that Get and ReadRow read of it: its column
  // type's; VT_EMPTY for a column of unknown type, whose values' types vary.
  std::vector<com::VarType> MadeTypes() const;

  std::string Sql() const;

 private:
  void CheckColumn(int column) const;
  // TypeOf for a column already checked.
  std::optional<ColumnType> TypeAt(int column) const;
  // Get for a column already checked, on a row, read as `type`.
  com::Variant Read(int column, const std::optional<ColumnType>& type) const;
  // Read of a value whose storage (not NULL) is known.
  com::Variant ReadStored(int column, Storage storage, const std::optional<ColumnType>& type) const;
  // How ReadRow makes each column's values while SetType has fixed some types.
  const std::vector<com::VarType>& FixedPlan() const;
  // Gives the cursor back to the cache it came from, or finalizes it.
  void Release() noexcept;

  std::unique_ptr<Cursor> cursor_;
  std::weak_ptr<StatementCache> cache_;
  std::shared_ptr<const std::string> cacheKey_;  // the text, shared with the cache
  size_t cacheHash_ = 0;                         // StatementCache::TextHash(*cacheKey_)
  bool onRow_ = false;
  int columnCount_ = -1;  // on a row: the statement's columns; else -1 (ask the cursor)
  // Per column: the type SetType fixed for this use of the statement, if any.
  std::vector<std::optional<ColumnType>> types_;
  mutable std::vector<com::VarType> fixedPlan_;  // FixedPlan's, made again after a SetType
};

}  // namespace database
