/*
 * Keeps a Dfh header and its Df line in step with a slip. Make and Renew both take their columns
 * from FromSlip, so a new and a renewed journal slip carry the same values, and both wrap header
 * and line in one transaction. Calls that need a stored header go through ExistingHeader, which
 * turns an unknown id into E_FAIL. Deleting only changes the condition class and approving only
 * the check columns; Status turns the two into bits.
 */
#include "platform/components/journal/JournalBook.h"

#include "platform/components/ArgumentRow.h"
#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/query/RowWriter.h"
#include "platform/components/query/RowsUpdate.h"
#include "platform/components/query/Stamp.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

using database::TableQuery;

const database::TableDefinition& DfhTable() {
  return database::SchemaCatalogue::Instance().Table("Dfh");
}
const database::TableDefinition& DfTable() {
  return database::SchemaCatalogue::Instance().Table("Df");
}

// The value of a header column, or `otherwise` when the header lacks it or holds NULL.
com::Variant HeaderValue(ado::Recordset& header, std::string_view column,
                         const com::Variant& otherwise) {
  if (header.FieldIndex(column) < 0)
    return otherwise;
  const com::Variant value = header.GetValue(column);
  return value.IsNull() || value.IsEmpty() ? otherwise : value;
}

ado::Recordset& CurrentRow(ado::Recordset* header) {
  return ArgumentRow(header, "No slip header for the journal", "The slip header has no row");
}

// The columns a journal slip takes from its slip.
std::vector<RowWriter::ColumnValue> FromSlip(ado::Recordset& header,
                                             const JournalBook::Stamps& stamps) {
  // The order matters: Renew takes the date from element 0 and the amount from element 3, so a new
  // column belongs at the end. A slip column that is missing or NULL falls back to the value
  // beside it: a header without NDfhConditionClass is journalled with class 1.
  return {
      {"DfhJournalDate", HeaderValue(header, "NDfhYmd1", com::Variant(int32_t{0}))},
      {"DfhNDfhID", HeaderValue(header, "NDfhID", com::Variant(int32_t{0}))},
      {"DfhNDfhDkbn", HeaderValue(header, "NDfhDkbn", com::Variant(int16_t{0}))},
      {"DfhKingaku", HeaderValue(header, "NDfhKingaku1", com::Variant(com::Currency()))},
      {"DfhConditionClass", HeaderValue(header, "NDfhConditionClass", com::Variant(int16_t{1}))},
      {"DfhComputerName", com::Variant(stamps.computerName)},
      {"DfhProgramClass", com::Variant(stamps.programClass)},
      {"DfhVendorType", com::Variant(stamps.vendorType)}};
}

TableQuery JournalRow(int32_t dfhId) {
  TableQuery row(DfhTable());
  row.Where("DfhID", com::Variant(dfhId));
  return row;
}

// A row just inserted by `writer`, given its id and update time as they were stored, so that it
// holds what the table does without being read back.
void AsStored(ado::Recordset& row, const database::TableDefinition& table, int32_t id,
              const RowWriter& writer) {
  row.MoveFirst();
  row.SetValue(table.identity, com::Variant(id));
  // A table without an update time column gives an empty name here and gets only its id.
  if (const std::string column = writer.UpdateTimeColumn(); !column.empty())
    row.SetValue(column, com::Variant::Date(writer.Stamped()));
  row.Update();
  row.MoveFirst();
}

ado::RecordsetPtr ExistingHeader(int32_t dfhId) {
  ado::RecordsetPtr row = JournalRow(dfhId).Open(*database::Database::ThreadSession());
  // BOF and EOF together mean that the recordset is empty.
  if (row->IsBOF() && row->IsEOF())
    ThrowFailure(com::E_FAIL, "No journal slip " + std::to_string(dfhId));
  return row;
}

}  // namespace

JournalBook::Made JournalBook::Make(ado::Recordset& header, const Stamps& stamps) {
  // Called only for its check: a header without a row fails here, before a transaction is opened.
  CurrentRow(&header);
  auto session = database::Database::ThreadSession();
  database::Transaction transaction(*session);
  ado::RecordsetPtr row = database::SchemaCatalogue::Instance().EmptyRecordset("Dfh");
  row->AddNew();
  for (const RowWriter::ColumnValue& v : FromSlip(header, stamps))
    row->SetValue(v.column, v.value);
  row->SetValue("DfhJournalNumberClass", com::Variant(int16_t{0}));
  row->SetValue("DfhAdminClass", com::Variant(int16_t{0}));
  row->SetValue("DfhAccStdType", com::Variant(int16_t{0}));
  row->SetValue("DfhInputUserID", HeaderValue(header, "NDfhInputUserID", com::Variant("")));
  row->SetValue("DfhInputDate", com::Variant(Stamp::Today()));
  // Status reads a check date of 0 as not approved, so a new journal slip starts unapproved.
  row->SetValue("DfhCheckDate", com::Variant(int32_t{0}));
  row->SetValue("DfhCheckUserID", com::Variant(""));
  row->Update();
  RowWriter headers(*session, DfhTable());
  // The header is inserted first because the line needs its id. The recordset holds one row, so
  // the first id returned is that row's.
  const int32_t dfhId = headers.Insert(*row).at(0);
  AsStored(*row, DfhTable(), dfhId, headers);

  ado::RecordsetPtr line = database::SchemaCatalogue::Instance().EmptyRecordset("Df");
  line->AddNew();
  line->SetValue("DfDfhID", com::Variant(dfhId));
  line->SetValue("DfEda", com::Variant(int16_t{1}));
  // Date and amount are copied from the journal header, not from the slip, so the line agrees with
  // it even where a default was used.
  line->SetValue("DfJournalDate", row->GetValue("DfhJournalDate"));
  line->SetValue("DfKingaku", row->GetValue("DfhKingaku"));
  line->Update();
  RowWriter lines(*session, DfTable());
  AsStored(*line, DfTable(), lines.Insert(*line).at(0), lines);
  transaction.Commit();
  return {dfhId, row, line};
}

void JournalBook::Renew(int32_t dfhId, ado::Recordset& header, const Stamps& stamps) {
  CurrentRow(&header);
  // Called for its E_FAIL on an unknown id, before anything is written.
  ExistingHeader(dfhId);
  auto session = database::Database::ThreadSession();
  database::Transaction transaction(*session);
  // The check columns are not among these values, so an approval outlasts the renewal. The
  // condition class is, so a retired journal slip takes on the slip's class again.
  const std::vector<RowWriter::ColumnValue> values = FromSlip(header, stamps);
  UpdateRowsWhere(*session, DfhTable(), JournalRow(dfhId), values);
  TableQuery lines(DfTable());
  lines.Where("DfDfhID", com::Variant(dfhId));
  UpdateRowsWhere(*session, DfTable(), lines,
                  {{"DfJournalDate", values[0].value}, {"DfKingaku", values[3].value}});
  transaction.Commit();
}

void JournalBook::Delete(int32_t dfhId, const Stamps& stamps) {
  ado::RecordsetPtr stored = ExistingHeader(dfhId);
  const com::Variant current = stored->GetValue("DfhConditionClass");
  // A NULL class counts as not 1: class 1 becomes 9, while 0 or NULL becomes 10. The Df line is
  // left as it is.
  const int16_t retired = !current.IsNull() && current.ToI2() == 1 ? 9 : 10;
  UpdateRowsWhere(*database::Database::ThreadSession(), DfhTable(), JournalRow(dfhId),
                  {{"DfhConditionClass", com::Variant(retired)},
                   {"DfhComputerName", com::Variant(stamps.computerName)},
                   {"DfhProgramClass", com::Variant(stamps.programClass)},
                   {"DfhVendorType", com::Variant(stamps.vendorType)}});
}

int32_t JournalBook::Status(int32_t dfhId) {
  ado::RecordsetPtr stored = ExistingHeader(dfhId);
  // The two bits are independent: class 9 with a nonzero check date sets both, class 1 with check
  // date 0 leaves the status 0. A NULL in either column sets no bit.
  int32_t status = 0;
  const com::Variant conditionClass = stored->GetValue("DfhConditionClass");
  if (!conditionClass.IsNull() && (conditionClass.ToI2() == 9 || conditionClass.ToI2() == 10))
    status |= kJournalDeleted;
  const com::Variant checkDate = stored->GetValue("DfhCheckDate");
  if (!checkDate.IsNull() && checkDate.ToI4() != 0)
    status |= kJournalApproved;
  return status;
}

void JournalBook::Approve(int32_t dfhId, bool approve, const std::string& user) {
  ExistingHeader(dfhId);
  // Withdrawing writes the same 0 and empty user that Make starts with, so Status no longer
  // reports the journal slip as approved.
  UpdateRowsWhere(*database::Database::ThreadSession(), DfhTable(), JournalRow(dfhId),
                  {{"DfhCheckDate", com::Variant(approve ? Stamp::Today() : int32_t{0})},
                   {"DfhCheckUserID", com::Variant(approve ? user : std::string())}});
}

ado::RecordsetPtr JournalBook::Header(int32_t dfhId) {
  return ExistingHeader(dfhId);
}

// Unlike Header, this does not fail on an unknown id but gives a recordset without rows.
ado::RecordsetPtr JournalBook::Lines(int32_t dfhId) {
  TableQuery lines(DfTable());
  lines.Where("DfDfhID", com::Variant(dfhId)).OrderBy("DfEda");
  return lines.Open(*database::Database::ThreadSession());
}

}  // namespace components
