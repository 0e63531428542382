// Writes rows of one catalogue table for the record writers and the slip stamps: every value is
// bound as a parameter through the database layer (TableWriter, TableQuery). Each write runs in
// a transaction of its own on the session, which inside a business call is a savepoint of the
// call's transaction: a failing write leaves nothing of itself, and the call's vote decides on
// the rest. Where a failed statement undoes itself (SQLite) a write of one statement needs no
// savepoint, and inside a business call neither does one of several: one that fails after a
// statement of it ran dooms the call instead, which then rolls back whole. A writer made with
// Scope::Caller leaves that to its caller's one transaction around all its writes.
//
// Stamps: the table's update-time column (<table>UpdateTime) takes the current time on every
// insert and update. A table with an id column and a history id column (<table>OldID, as NDfh)
// gives a new row whose history id is 0 or NULL its own new id: a new history starts; a given
// history id is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

#include "platform/database/DatabaseFwd.h"
#include "platform/database/TableWriter.h"

namespace components {

class RowWriter {
 public:
  using ColumnValue = database::ColumnValue;

  enum class Scope {
    EachWrite,  // each write in a transaction of its own (a savepoint inside a business call)
    Caller,     // the caller holds one transaction around all the writer's writes, which undoes
                // a failing write with the rest: no transaction per write
  };

  // Both must outlive the writer.
  RowWriter(database::Session& session, const database::TableDefinition& table,
            Scope scope = Scope::EachWrite);

  // Inserts every row in row order, the cursor left on the first row; the new ids in row order
  // (0 for a table without an id column). Fields that are no column of the table are ignored;
  // a value that does not fit its column (a text longer than the column) throws the recordset's
  // ComError. With Ids::Keep the rows keep the ids they carry (a row put back under the id it
  // had); the answer then holds them.
  std::vector<int32_t> Insert(
      ado::Recordset& rows, database::TableWriter::Ids ids = database::TableWriter::Ids::Generate);
  // The update time the last Insert stamped its rows with (0 before one, and for a table without
  // the column).
  double Stamped() const { return stamped_; }
  // The table's update-time column, "" for a table without one.
  std::string UpdateTimeColumn() const;
  // Insert of every row of `rows`, inside a transaction when the table is next read or written
  // or at the commit (database::Session::InsertLater), together with the rows other calls kept
  // for it in the same layout; outside one at once. The writer keeps `rows`. With `ids` the
  // rows' new ids are asked for: the rows are kept only where the session can hand them out
  // now (Session::ReserveId), each row then carrying its own, else written at once; the ids in
  // row order.
  std::vector<int32_t> InsertLater(ado::RecordsetPtr rows, bool ids);
  // Rewrites the stored row named by the key columns of the current row with every other column
  // present. Throws E_INVALIDARG when a key column is missing or NULL, E_FAIL when no stored row
  // has that key.
  void Update(const ado::Recordset& row);
  // Update for every row of `rows` (all with the same fields), several rows to a statement.
  // Throws as Update, E_FAIL when a row's key names no stored row (nothing written then).
  void UpdateEach(ado::Recordset& rows);
  // Deletes the stored row named by the key columns of the current row (none there: nothing).
  void Delete(const ado::Recordset& row);
  // Deletes every row that `which` (a query on this table) selects; returns how many.
  int64_t DeleteWhere(const database::TableQuery& which);
  // Sets `sets` on every row that `which` (a query on this table) selects; returns how many
  // rows changed.
  int64_t UpdateWhere(const database::TableQuery& which, const std::vector<ColumnValue>& sets);

 private:
  std::string HistoryColumn() const;
  // An empty open recordset of the named table columns (names checked against the catalogue).
  ado::RecordsetPtr RowOf(const std::vector<std::string>& columns) const;
  // The same for the table's columns marked present, in table order, then `added` (when not "").
  ado::RecordsetPtr RowOfColumns(const std::vector<bool>& present, const std::string& added) const;
  // Throws unless every key column of the table is a field of `row` with a value. `fields`
  // receives the key columns' fields on the first row checked and serves the next rows.
  void CheckKeys(const ado::Recordset& row) const;
  void CheckKeys(const ado::Recordset& row, std::vector<int32_t>& fields) const;
  // The columns an update of rows of `rows`' fields writes: an empty recordset of them in table
  // order, the update time last when the rows lack it, and per column the rows' field (-1: the
  // update time, stamped now).
  struct UpdatedColumns {
    ado::RecordsetPtr layout;
    std::vector<int32_t> sources;
  };
  UpdatedColumns ColumnsToUpdate(const ado::Recordset& rows) const;
  // Whether `rows` has exactly the table's fields, in column order, of the columns' types and
  // sizes.
  bool HasTableLayout(const ado::Recordset& rows) const;
  // Whether every field of `rows` that is a column of the table has the column's type and size.
  bool HasColumnTypes(const ado::Recordset& rows) const;
  // Every row's keys set (CheckKeys), the cursor left on the first row.
  void CheckEveryKey(ado::Recordset& rows) const;
  // Insert of rows in another layout: copied into the table's layout a chunk at a time;
  // `writing` is called before each chunk is written.
  template <class NoteHistory, class KeptIds, class Writing>
  std::vector<int32_t> InsertCopies(database::TableWriter& writer, ado::Recordset& rows,
                                    database::TableWriter::Ids keep, double now,
                                    NoteHistory noteHistory, KeptIds keptIds, Writing writing);

  database::Session& session_;
  const database::TableDefinition& table_;
  double stamped_ = 0;
  Scope scope_;
};

}  // namespace components
