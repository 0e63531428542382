// The schema library's record conversions: a fixed record filled from the current row of a
// recordset, and records written as new rows.
//
// Filling: the record is zeroed, then every field takes the value of the row's column of the same
// name converted to the field's type; NULL and EMPTY give 0 or "", and a field whose column the
// row lacks stays zero. The row's cursor does not move. Failures are com::ComError:
// ADO_E_NOCURRENTRECORD without a current row, DISP_E_OVERFLOW or DISP_E_TYPEMISMATCH (naming the
// column) for a value that does not fit its field.
//
// Writing: each record becomes one new, committed row; the row's columns that the record has take
// its values, the others stay NULL. A value the column cannot hold (a text longer than the column)
// throws ADO_E_DATACONVERSION naming the column, and that record adds no row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/schema/MasterRecords.h"
#include "platform/schema/NMonRecord.h"
#include "platform/schema/SlipRecords.h"
#include "platform/tools/TaxCodeRecord.h"

namespace nuvschema {

// Slip records from slip rows.
void FillNDfLineRecord(NDfLineRecord& record, const ado::Recordset& lineRow);
void FillNDfhHeaderRecord(NDfhHeaderRecord& record, const ado::Recordset& headerRow);

// FillNDfLineRecord for every row of one recordset: its columns are found once, not per row.
// Given `only`, just those columns are read (the other members stay zero), for a caller that
// needs a few of a line's hundreds of columns.
class NDfLineRows {
 public:
  explicit NDfLineRows(const ado::Recordset& lines, std::span<const std::string_view> only = {});
  // REQUIRES (both): `lines` is the recordset the reader was made for (or one of the same
  // fields).
  void Fill(NDfLineRecord& record, const ado::Recordset& lines) const;
  // Sets just the members of the reader's columns, as Fill does, and leaves the others as they
  // are: for reading row after row into one record zeroed once, without zeroing its many members
  // per row. On a failure the members set before the failing one keep their new values.
  void FillColumns(NDfLineRecord& record, const ado::Recordset& lines) const;

 private:
  struct ColumnAt {
    uint32_t field;    // in the record's field table
    int32_t position;  // in the recordset's fields
  };
  std::vector<ColumnAt> columns_;  // the fields read that the recordset has, in field order
};
void FillOrderLineRecord(OrderLineRecord& record, const ado::Recordset& orderLineRow);
void FillShipmentLineRecord(ShipmentLineRecord& record, const ado::Recordset& shipmentLineRow);
// FillShipmentLineRecord for every row of one recordset: its columns are found once, not per row.
class ShipmentLineRows {
 public:
  explicit ShipmentLineRows(const ado::Recordset& lines);
  // REQUIRES: `lines` is the recordset the reader was made for (or one of the same fields).
  void Fill(ShipmentLineRecord& record, const ado::Recordset& lines) const;

 private:
  std::vector<int32_t> positions_;  // per field of the record, its column's place (-1: none)
};

// Sales slip line rows from line records, in their order, appended to `lines` (an NDf layout).
// When a record fails, the rows of the records before it stay; the caller's call fails and drops
// the recordset.
void AppendNDfRows(ado::Recordset& lines, std::span<const NDfLineRecord> records);
// One header or order-line row from its record.
void AppendNDfhRow(ado::Recordset& headers, const NDfhHeaderRecord& record);
void AppendOrderLineRow(ado::Recordset& orderLines, const OrderLineRecord& record);
// Shipment slip line rows from line records, in their order, appended to `lines` (an NSykd
// layout), as AppendNDfRows does.
void AppendShipmentLineRows(ado::Recordset& lines, std::span<const ShipmentLineRecord> records);

// Monthly totals rows.
void ReadNMonRecord(NMonRecord& record, const ado::Recordset& nmonRow);
void AppendNMonRecord(ado::Recordset& nmonRows, const NMonRecord& record);
// ReadNMonRecord and AppendNMonRecord for many rows of recordsets of one set of fields: the
// columns are found once, not per row.
class NMonRows {
 public:
  explicit NMonRows(const ado::Recordset& rows);
  // REQUIRES (both): `rows` has the fields of the recordset the reader was made for.
  void Read(NMonRecord& record, const ado::Recordset& rows) const;
  void Append(ado::Recordset& rows, const NMonRecord& record) const;

 private:
  std::vector<int32_t> positions_;
};

// Master records from master rows.
void FillCustomerRecord(CustomerRecord& record, const ado::Recordset& customerRow);
void FillSupplierRecord(SupplierRecord& record, const ado::Recordset& supplierRow);
void FillProductRecord(ProductRecord& record, const ado::Recordset& productRow);
void FillEntryEmployeeRecord(EntryEmployeeRecord& record, const ado::Recordset& entryRow);
void FillArrangementProductRecord(ArrangementProductRecord& record,
                                  const ado::Recordset& productRow);

// The tax code table: fills the records from the rows of the tax code master, from its first row
// on, one record per row, until either runs out; answers the number filled. The cursor of `rows`
// ends on its first row (or at EOF without rows).
int32_t FillTaxCodeRecords(std::span<nuvtools::TaxCodeRecord> records, ado::Recordset& rows);
// The same into a table sized to the rows.
std::vector<nuvtools::TaxCodeRecord> ReadTaxCodeRecords(ado::Recordset& rows);

}  // namespace nuvschema
