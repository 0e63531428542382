// The record writer of a table component, as a base the component lists among its interfaces:
// `Derived` names its `kInfo` and `kTables`. Writes run on the calling thread's session and so
// join the caller's business call (RowWriter.h).
#pragma once

#include <algorithm>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/query/RowWriter.h"
#include "platform/components/query/ServedQueries.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableQuery.h"

namespace components {

// Each method resolves the table number first, so a number the component does not serve is refused
// before the rows are looked at. A RowWriter is made for each call and nothing is kept here
// between calls; failures are thrown inside ComponentCall::Run, which answers the HRESULT.
template <class Derived>
class TableWrites : public IRecordWriter {
 public:
  // `newIds` may be null when the caller does not want the ids; otherwise it needs room for
  // `count` of them, filled in row order.
  HRESULT InsertRecords(const std::string& /*userContext*/, int32_t tableNumber,
                        ado::Recordset* rows, int32_t mode, int32_t count,
                        int32_t* newIds) override {
    return ComponentCall::Run(Derived::kInfo, IRecordWriter::kIid, [&] {
      const database::TableDefinition& table =
          ServedQueries::WritableTable(Derived::kTables, tableNumber);
      if (rows == nullptr)
        ThrowFailure(com::E_POINTER, "No rows to insert into " + table.name);
      // `newIds` carries no length of its own, and one id per row is copied into it. A count of 2
      // with 3 rows would write past the caller's array, so it is refused before anything is
      // inserted.
      if (count != rows->RecordCount()) {
        ThrowFailure(com::E_INVALIDARG, "The count " + std::to_string(count) + " is not the " +
                                            std::to_string(rows->RecordCount()) +
                                            " rows to insert into " + table.name);
      }
      // In this mode the rows may be written after the call has returned, so the writer gets a
      // RecordsetPtr to hold on to instead of a plain reference.
      if (mode == kInsertWhenTableUsed) {
        // Ids are asked for only when the caller takes them, because asking can force the rows to
        // be written at once.
        const std::vector<int32_t> ids =
            RowWriter(*database::Database::ThreadSession(), table)
                .InsertLater(ado::RecordsetPtr(rows), newIds != nullptr);
        if (newIds != nullptr)
          std::copy(ids.begin(), ids.end(), newIds);
        return com::S_OK;
      }
      // Every mode other than the two named ones is a plain insert with generated ids.
      const std::vector<int32_t> ids =
          RowWriter(*database::Database::ThreadSession(), table)
              .Insert(*rows, mode == kInsertKeepingIds ? database::TableWriter::Ids::Keep
                                                       : database::TableWriter::Ids::Generate);
      if (newIds != nullptr)
        std::copy(ids.begin(), ids.end(), newIds);
      return com::S_OK;
    });
  }

  HRESULT UpdateRecords(const std::string& /*userContext*/, int32_t tableNumber,
                        ado::Recordset* row) override {
    return ComponentCall::Run(Derived::kInfo, IRecordWriter::kIid, [&] {
      const database::TableDefinition& table =
          ServedQueries::WritableTable(Derived::kTables, tableNumber);
      RowWriter(*database::Database::ThreadSession(), table).Update(OneRow(row, table));
      return com::S_OK;
    });
  }

  // A key that names no stored row is no failure here, unlike in UpdateRecords: the call still
  // answers S_OK.
  HRESULT DeleteRecords(const std::string& /*userContext*/, int32_t tableNumber,
                        ado::Recordset* row) override {
    return ComponentCall::Run(Derived::kInfo, IRecordWriter::kIid, [&] {
      const database::TableDefinition& table =
          ServedQueries::WritableTable(Derived::kTables, tableNumber);
      RowWriter(*database::Database::ThreadSession(), table).Delete(OneRow(row, table));
      return com::S_OK;
    });
  }

 private:
  // The one row of `row`, made current.
  static ado::Recordset& OneRow(ado::Recordset* row, const database::TableDefinition& table) {
    if (row == nullptr)
      ThrowFailure(com::E_POINTER, "No row for " + table.name);
    // The writer looks at the current row only, so further rows would be passed over in silence;
    // an empty recordset has no row to take a key from.
    if (row->RecordCount() != 1) {
      ThrowFailure(com::E_INVALIDARG, "A row of " + table.name + " is one row, not " +
                                          std::to_string(row->RecordCount()));
    }
    // A caller that has looped over the recordset leaves the cursor past its row, where no field
    // can be read.
    if (row->IsBOF() || row->IsEOF())
      row->MoveFirst();
    return *row;
  }
};

// The many-row update of a table component (IRecordsUpdate), as a base the component lists among
// its interfaces beside TableWrites.
template <class Derived>
class TableRowsUpdate : public IRecordsUpdate {
 public:
  HRESULT UpdateEachRecord(const std::string& /*userContext*/, int32_t tableNumber,
                           ado::Recordset* rows) override {
    return ComponentCall::Run(Derived::kInfo, IRecordsUpdate::kIid, [&] {
      const database::TableDefinition& table =
          ServedQueries::WritableTable(Derived::kTables, tableNumber);
      if (rows == nullptr)
        ThrowFailure(com::E_POINTER, "No rows to update in " + table.name);
      RowWriter(*database::Database::ThreadSession(), table).UpdateEach(*rows);
      return com::S_OK;
    });
  }

  // Deletes by a single column, which need not be a key. How many rows went is not reported, so a
  // value that matches none also answers S_OK.
  HRESULT DeleteRecordsWhere(const std::string& /*userContext*/, int32_t tableNumber,
                             const std::string& column, const com::Variant& value) override {
    return ComponentCall::Run(Derived::kInfo, IRecordsUpdate::kIid, [&] {
      const database::TableDefinition& table =
          ServedQueries::WritableTable(Derived::kTables, tableNumber);
      // The column name comes from the caller, so it is checked against the catalogue before a
      // condition is built from it.
      if (table.FindColumn(column) == nullptr)
        ThrowFailure(com::E_INVALIDARG, "No column \"" + column + "\" in table " + table.name);
      database::TableQuery which(table);
      which.Where(column, value);
      RowWriter(*database::Database::ThreadSession(), table).DeleteWhere(which);
      return com::S_OK;
    });
  }
};

}  // namespace components
