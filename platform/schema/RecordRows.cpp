/*
 * Pairs each record type with its generated field table and hands both to the shared templates,
 * which turn a recordset row into a record or a record into an appended row. The one-off functions
 * look the columns up by name on every call. The reader classes look them up once in the
 * constructor and keep only positions, so a reader suits recordsets with the same fields in the
 * same order. Apart from the tax code functions, which walk the rows themselves, reading uses the
 * row the cursor is on.
 */
#include "platform/schema/RecordRows.h"

#include <algorithm>

#include "platform/schema/RecordFields.h"
#include "schemagen/RecordMembers.h"

namespace nuvschema {
namespace {

// The member tables (detail::k<Record>Fields) are generated with the records, in the column order
// of their tables.
template <class R, size_t N>
std::span<const detail::RecordField<R>> Fields(const detail::RecordField<R> (&fields)[N]) {
  // The templates deduce the record type from a span, which a plain array does not match, so the
  // array becomes a span here.
  return fields;
}

}  // namespace

void FillNDfLineRecord(NDfLineRecord& record, const ado::Recordset& lineRow) {
  detail::FillFromRow(record, lineRow, Fields(detail::kNDfLineRecordFields));
}

// Walks the field table rather than `only`, so the kept columns follow field order, and a name in
// `only` that matches no field is ignored. Names must match exactly, case included. Nothing of
// `only` is kept after construction.
NDfLineRows::NDfLineRows(const ado::Recordset& lines, std::span<const std::string_view> only) {
  const auto fields = Fields(detail::kNDfLineRecordFields);
  for (size_t f = 0; f < fields.size(); ++f) {
    const bool wanted =
        only.empty() || std::any_of(only.begin(), only.end(), [&](std::string_view column) {
          return column == fields[f].column;
        });
    if (!wanted)
      continue;
    // A field whose column the recordset lacks gets no entry, so every stored position is 0 or
    // more and FillColumns can index with it unchecked. Field 5 found at place 2 is kept as {5,
    // 2}.
    const int32_t position = ado::FieldIndexNear(lines, fields[f].column, static_cast<int32_t>(f));
    if (position >= 0)
      columns_.push_back({static_cast<uint32_t>(f), position});
  }
}

void NDfLineRows::Fill(NDfLineRecord& record, const ado::Recordset& lines) const {
  // Filled apart and moved in last, so a value that fails to convert leaves the caller's record as
  // it was.
  NDfLineRecord filled{};
  FillColumns(filled, lines);
  record = std::move(filled);
}

void NDfLineRows::FillColumns(NDfLineRecord& record, const ado::Recordset& lines) const {
  const auto fields = Fields(detail::kNDfLineRecordFields);
  // Fetched before any member is set: if the row cannot be had, the record is still unchanged.
  const std::span<const com::Variant> values = lines.RowValues();
  for (const ColumnAt& column : columns_) {
    // NULL must go through SetMember here, not be skipped as FillFromRow does: the record may
    // still hold the previous row's value, which has to become 0 or "".
    detail::SetMember(record, fields[column.field], values[static_cast<size_t>(column.position)]);
  }
}

void FillNDfhHeaderRecord(NDfhHeaderRecord& record, const ado::Recordset& headerRow) {
  detail::FillFromRow(record, headerRow, Fields(detail::kNDfhHeaderRecordFields));
}

void FillOrderLineRecord(OrderLineRecord& record, const ado::Recordset& orderLineRow) {
  detail::FillFromRow(record, orderLineRow, Fields(detail::kOrderLineRecordFields));
}

void FillShipmentLineRecord(ShipmentLineRecord& record, const ado::Recordset& shipmentLineRow) {
  detail::FillFromRow(record, shipmentLineRow, Fields(detail::kShipmentLineRecordFields));
}

// Unlike NDfLineRows, this keeps one entry per field, -1 included, because FillFromRow matches
// positions to fields by index.
ShipmentLineRows::ShipmentLineRows(const ado::Recordset& lines)
    : positions_(detail::FieldPositions(lines, Fields(detail::kShipmentLineRecordFields))) {}

void ShipmentLineRows::Fill(ShipmentLineRecord& record, const ado::Recordset& lines) const {
  detail::FillFromRow(record, lines, Fields(detail::kShipmentLineRecordFields),
                      std::span<const int32_t>(positions_));
}

// The columns are looked up once, before the first append, and serve every record. Each record is
// appended and committed separately, so nothing here takes back earlier rows. With no records,
// only the lookup happens.
void AppendNDfRows(ado::Recordset& lines, std::span<const NDfLineRecord> records) {
  const auto fields = Fields(detail::kNDfLineRecordFields);
  const std::vector<int32_t> positions = detail::FieldPositions(lines, fields);
  for (const NDfLineRecord& record : records)
    detail::AppendAsRow(lines, record, fields, positions);
}

void AppendShipmentLineRows(ado::Recordset& lines, std::span<const ShipmentLineRecord> records) {
  const auto fields = Fields(detail::kShipmentLineRecordFields);
  const std::vector<int32_t> positions = detail::FieldPositions(lines, fields);
  for (const ShipmentLineRecord& record : records)
    detail::AppendAsRow(lines, record, fields, positions);
}

void AppendNDfhRow(ado::Recordset& headers, const NDfhHeaderRecord& record) {
  detail::AppendAsRow(headers, record, Fields(detail::kNDfhHeaderRecordFields));
}

void AppendOrderLineRow(ado::Recordset& orderLines, const OrderLineRecord& record) {
  detail::AppendAsRow(orderLines, record, Fields(detail::kOrderLineRecordFields));
}

// NULL amounts read as 0, and AppendNMonRecord writes that 0 out, so a row read and appended again
// does not keep its NULLs.
void ReadNMonRecord(NMonRecord& record, const ado::Recordset& nmonRow) {
  detail::FillFromRow(record, nmonRow, Fields(detail::kNMonRecordFields));
}

void AppendNMonRecord(ado::Recordset& nmonRows, const NMonRecord& record) {
  detail::AppendAsRow(nmonRows, record, Fields(detail::kNMonRecordFields));
}

// One set of positions serves both directions: a reader made from the rows being read can also
// append to another recordset of the same fields.
NMonRows::NMonRows(const ado::Recordset& rows)
    : positions_(detail::FieldPositions(rows, Fields(detail::kNMonRecordFields))) {}

void NMonRows::Read(NMonRecord& record, const ado::Recordset& rows) const {
  detail::FillFromRow(record, rows, Fields(detail::kNMonRecordFields), positions_);
}

void NMonRows::Append(ado::Recordset& rows, const NMonRecord& record) const {
  detail::AppendAsRow(rows, record, Fields(detail::kNMonRecordFields), positions_);
}

void FillCustomerRecord(CustomerRecord& record, const ado::Recordset& customerRow) {
  detail::FillFromRow(record, customerRow, Fields(detail::kCustomerRecordFields));
}

void FillSupplierRecord(SupplierRecord& record, const ado::Recordset& supplierRow) {
  detail::FillFromRow(record, supplierRow, Fields(detail::kSupplierRecordFields));
}

void FillProductRecord(ProductRecord& record, const ado::Recordset& productRow) {
  detail::FillFromRow(record, productRow, Fields(detail::kProductRecordFields));
}

void FillEntryEmployeeRecord(EntryEmployeeRecord& record, const ado::Recordset& entryRow) {
  detail::FillFromRow(record, entryRow, Fields(detail::kEntryEmployeeRecordFields));
}

void FillArrangementProductRecord(ArrangementProductRecord& record,
                                  const ado::Recordset& productRow) {
  detail::FillFromRow(record, productRow, Fields(detail::kArrangementProductRecordFields));
}

// With 10 records and 3 rows, the first 3 records are filled, the answer is 3 and the other 7 keep
// what they held. If a row fails to convert, the exception leaves the records before it filled and
// the cursor on that row.
int32_t FillTaxCodeRecords(std::span<nuvtools::TaxCodeRecord> records, ado::Recordset& rows) {
  rows.MoveFirst();
  int32_t filled = 0;
  for (nuvtools::TaxCodeRecord& record : records) {
    if (rows.IsEOF())
      break;
    detail::FillFromRow(record, rows, Fields(detail::kTaxCodeRecordFields));
    ++filled;
    rows.MoveNext();
  }
  rows.MoveFirst();
  return filled;
}

std::vector<nuvtools::TaxCodeRecord> ReadTaxCodeRecords(ado::Recordset& rows) {
  std::vector<nuvtools::TaxCodeRecord> records(static_cast<size_t>(rows.RecordCount()));
  // RecordCount only sets the upper limit; the table is then cut to the number of rows actually
  // read.
  records.resize(static_cast<size_t>(FillTaxCodeRecords(records, rows)));
  return records;
}

}  // namespace nuvschema
