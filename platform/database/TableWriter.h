// Writes recordset rows into a catalogue table: the insert and update path of the data
// components' record writer. Columns and fields meet by name; every value is bound as a
// parameter, converted to its column's type.
//
// Runs on the session's open transaction when there is one; otherwise each statement commits
// on its own, so callers writing several rows open a Transaction (or a CallScope) first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/database/Increment.h"

namespace database {

class Session;
struct TableDefinition;

class TableWriter {
 public:
  enum class Ids {
    Generate,  // the database numbers the id column; the recordset's ids are ignored
    Keep,      // the recordset's ids are stored as they are (copying rows with their ids)
  };

  // `table` must be a stored table of the catalogue; both must outlive the writer.
  TableWriter(Session& session, const TableDefinition& table);

  // Inserts every row of `rows` in row order, the cursor left on the first row. Fields that are
  // no column of the table are ignored; columns without a field are stored NULL. Returns the
  // new ids in row order (empty with Ids::Keep or when the table has no id column). Throws
  // DatabaseError (a key taken: Duplicate) or the recordset's ComError; the rows inserted
  // before the failure stay in the open transaction, which the caller rolls back.
  std::vector<int32_t> Insert(ado::Recordset& rows, Ids ids = Ids::Generate);
  // The same with `fixed` (a column of the table, a value) stored in that column of every row in
  // place of the row's own value (a stamp), whether or not the rows have the column.
  std::vector<int32_t> Insert(ado::Recordset& rows, Ids ids, const ColumnValue& fixed);

  // Updates the stored row that the key columns of the current row name, with every other
  // column present as a field. Returns the number of rows changed (0 when no row has that key).
  // Throws DatabaseError (Schema) when a key field is missing or NULL.
  int64_t Update(const ado::Recordset& row);
  // Updates the stored rows that the key columns of each row of `rows` name, each with its own
  // values of every other column present as a field (all rows have the same fields), several rows
  // to a statement. Returns the number of rows changed (a key without a row changes none), the
  // cursor left on the first row. Throws DatabaseError (Schema) when a key field is missing or
  // NULL, nothing written then.
  int64_t UpdateRows(ado::Recordset& rows);
  // The same with `fixed` (a column of the table, not a key; a value) set in every row in place
  // of the row's own value (a stamp), whether or not the rows have the column.
  int64_t UpdateRows(ado::Recordset& rows, const ColumnValue& fixed);

  using Value = ColumnValue;
  // Adds to a row without reading it first, for running totals: the row that `keys` (every key
  // column of the table, no other) names gets each of `added` added to its column (a NULL there
  // counting as 0) and each of `set` set; a row not stored yet is made of the keys, the added
  // values (or their newValue) and `set`, its other columns NULL. The statement locks the row to
  // the end of the transaction: writers adding to one row wait for each other, and none loses
  // another's amount, whatever the database's isolation. Inside a transaction that keeps its
  // increments to its end (Session::AddTo) it is written then. Throws DatabaseError (Schema for a
  // column the table lacks or keys that are not the table's; OutOfRange, then or at the commit,
  // for a sum beyond its column's range, nothing of it written).
  void AddTo(const std::vector<Value>& keys, const std::vector<Addend>& added,
             const std::vector<Value>& set = {});
  // AddTo for each of `rows` (their table is this writer's), written together.
  void AddTo(std::vector<Increment> rows);

 private:
  Session& session_;
  const TableDefinition& table_;
};

}  // namespace database
