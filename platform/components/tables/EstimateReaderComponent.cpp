/*
 * Reads an estimate as a header and its lines, and stores new ones from rows the caller supplies.
 * On the way in, those rows are copied into the layouts of NMith and NMitd, stamped with the
 * call's values and passed to the estimate slip table component inside one transaction. The header
 * must be stored first, because its new id links the lines to it. A product lookup goes to the
 * master versions by date instead. The methods check and clear their out pointers, then work
 * inside ComponentCall::Run.
 */
#include "platform/components/tables/EstimateReaderComponent.h"

#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/masters/MasterVersions.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableNumbers.h"
#include "platform/database/TableQuery.h"
#include "platform/database/Transaction.h"
#include "platform/schema/EmptyLayouts.h"

namespace components {

namespace {

using com::Variant;

constexpr const ComponentInfo& kEstimateReaderInfo = EstimateReaderComponent::kInfo;
constexpr com::IID kIid = IEstimateReader::kIid;

// The cast checks nothing at run time, so the pointer must really be an ado::Recordset. A null
// pointer stays null, and the callers test for it.
ado::Recordset* RowsOf(com::IDispatch* rows) {
  return static_cast<ado::Recordset*>(rows);
}

// Numbers are looked up within their kind, so the same number under another kind does not count as
// taken.
bool NumberTaken(database::Session& session, int16_t kind, int32_t number) {
  database::TableQuery head(database::SchemaCatalogue::Instance().Table("NMith"));
  head.Where("NMithDkbn", Variant(kind)).Where("NMithDenno", Variant(number));
  return head.Open(session)->RecordCount() > 0;
}

// The rows of `from` in the table's own layout: every column both have, from the first row.
ado::RecordsetPtr TableRows(std::string_view table, ado::Recordset& from) {
  ado::RecordsetPtr rows;
  if (com::FAILED(nuvschema::MakeEmptyRecordset(table, rows)) || !rows)
    ThrowFailure(com::E_FAIL, "No layout of the table " + std::string(table));
  // Pairs of target and source field positions, worked out once so that the row loop copies by
  // index instead of searching names for each row.
  std::vector<std::pair<int32_t, int32_t>> shared;
  for (int32_t i = 0; i < rows->FieldCount(); ++i) {
    const int32_t at = from.FieldIndex(rows->Field(i).name);
    if (at >= 0)
      shared.emplace_back(i, at);
  }
  // Returns the empty layout before any cursor move, since there is no first row to go to.
  if (from.RecordCount() == 0)
    return rows;
  for (from.MoveFirst(); !from.IsEOF(); from.MoveNext()) {
    rows->AddNew();
    for (const auto& [to, at] : shared) {
      const Variant value = from.GetValue(at);
      // NULL and EMPTY source values are not copied, so the new row keeps whatever AddNew gave
      // that column.
      if (!value.IsNull() && !value.IsEmpty())
        rows->SetValue(to, value);
    }
    rows->Update();
  }
  // Both cursors go back to the first row, because the loop left the source at its end and callers
  // go on reading from the copy's start.
  from.MoveFirst();
  rows->MoveFirst();
  return rows;
}

// Columns every stored row of an estimate takes from the call, whatever the rows carry.
void StampEstimateRows(ado::Recordset& rows, std::string_view prefix, std::string_view programClass,
                       int16_t vendorType) {
  const std::string p(prefix);
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    // The id is reset to 0 so that an id carried in from the source rows does not travel on; the
    // real one comes back from InsertRecords.
    rows.SetValue(p + "ID", Variant(int32_t{0}));
    rows.SetValue(p + "Dkbn", Variant(IEstimateReader::kEstimateKind));
    rows.SetValue(p + "ProgramClass", Variant(std::string(programClass)));
    rows.SetValue(p + "VendorType", Variant(vendorType));
    rows.Update();
  }
  rows.MoveFirst();
}

}  // namespace

HRESULT EstimateReaderComponent::GetEstimate(int32_t estimateId, int16_t kind, com::Variant* rights,
                                             com::Variant* status, com::Variant* header,
                                             com::Variant* details) {
  // Tested before Run because the next statement writes through these four pointers. Once that
  // statement has run, a failed call leaves EMPTY values rather than old ones.
  if (rights == nullptr || status == nullptr || header == nullptr || details == nullptr)
    return ComponentCall::Report(kEstimateReaderInfo, kIid, com::E_POINTER,
                                 "No place for the estimate");
  *rights = *status = *header = *details = com::Variant();
  return ComponentCall::Run(kEstimateReaderInfo, kIid, [&] {
    if (kind != kEstimateKind)
      ThrowFailure(com::E_INVALIDARG, "Not the kind of an estimate slip");
    const auto& catalogue = database::SchemaCatalogue::Instance();
    auto session = database::Database::ThreadSession();
    database::TableQuery head(catalogue.Table("NMith"));
    head.Where("NMithID", com::Variant(estimateId));
    database::TableQuery lines(catalogue.Table("NMitd"));
    // The lines are tied to the header by NMitdNMithID and come back in the order of NMitdEda, the
    // running number InsertQuotation gives them.
    lines.Where("NMitdNMithID", com::Variant(estimateId)).OrderBy("NMitdEda");
    *header = head.Open(*session)->ToVariant();
    *details = lines.Open(*session)->ToVariant();
    return com::S_OK;
  });
}

// Takes the product id from the first row of `lookup` and reads that product's version at `date`.
// The answer has one row in either case: NSmsmResult first, then the columns of the version. A
// product without a version at the date is therefore a successful call whose NSmsmResult is
// kNoProductAtDate, not a failed HRESULT.
HRESULT EstimateReaderComponent::GetQuotationProduct(int16_t kind, com::IDispatch* lookup,
                                                     int32_t date, com::IDispatch** product) {
  if (product == nullptr)
    return ComponentCall::Report(kEstimateReaderInfo, kIid, com::E_POINTER,
                                 "No place for the product");
  *product = nullptr;
  return ComponentCall::Run(kEstimateReaderInfo, kIid, [&] {
    if (kind != kEstimateKind)
      ThrowFailure(com::E_INVALIDARG, "Not the kind of an estimate slip");
    ado::Recordset* record = RowsOf(lookup);
    if (record == nullptr || record->RecordCount() == 0)
      ThrowFailure(com::E_POINTER, "No product lookup record");
    record->MoveFirst();
    const Variant productId = record->GetValue("NSmsmOldID");
    const ado::RecordsetPtr version = MasterVersions::ReadAt(
        kEstimateReaderInfo, "NSmsm", {{"NSmsmOldID", productId}}, date, "NSmsmOldID");
    // The field list is built from the version's own fields even when it has no row, so the answer
    // has the same shape whether or not the product was found.
    std::vector<ado::FieldInfo> fields{{"NSmsmResult", ado::adInteger}};
    for (int32_t i = 0; i < version->FieldCount(); ++i)
      fields.push_back(version->Field(i));
    ado::RecordsetPtr answer = ado::MakeRecordset(fields);
    answer->AddNew();
    answer->SetValue("NSmsmResult", Variant(version->RecordCount() > 0 ? 0 : kNoProductAtDate));
    if (version->RecordCount() > 0) {
      version->MoveFirst();
      // NSmsmResult occupies position 0, so version field 0 goes to answer field 1, field 1 to
      // field 2, and so on.
      for (int32_t i = 0; i < version->FieldCount(); ++i)
        answer->SetValue(i + 1, version->GetValue(i));
    }
    answer->Update();
    answer->MoveFirst();
    *product = answer.Detach();
    return com::S_OK;
  });
}

// Stores one header with at least one line and answers with a one-row recordset holding the new
// NMithID. The input is checked and the rows are prepared before the transaction opens. A failure
// after that point leaves before Commit, and `answer` stays null.
HRESULT EstimateReaderComponent::InsertQuotation(int16_t kind, com::IDispatch* header,
                                                 com::IDispatch* details,
                                                 int16_t /*updateJournalNumber*/,
                                                 std::string_view programClass, int16_t vendorType,
                                                 std::string_view /*identity*/,
                                                 com::IDispatch** answer) {
  if (answer == nullptr)
    return ComponentCall::Report(kEstimateReaderInfo, kIid, com::E_POINTER,
                                 "No place for the answer");
  *answer = nullptr;
  return ComponentCall::Run(kEstimateReaderInfo, kIid, [&] {
    if (kind != kEstimateKind)
      ThrowFailure(com::E_INVALIDARG, "Not the kind of an estimate slip");
    ado::Recordset* head = RowsOf(header);
    ado::Recordset* lines = RowsOf(details);
    if (head == nullptr || lines == nullptr)
      ThrowFailure(com::E_POINTER, "No estimate rows");
    if (head->RecordCount() != 1)
      ThrowFailure(com::E_INVALIDARG, "An estimate has one header row");
    if (lines->RecordCount() == 0)
      ThrowFailure(com::E_INVALIDARG, "An estimate has lines");
    head->MoveFirst();
    const int32_t number = head->GetValue("NMithDenno").ToI4();
    // Works on copies in the table layouts, so the stamps, ids and line numbers written below do
    // not change the values in the caller's rows.
    const ado::RecordsetPtr headRow = TableRows("NMith", *head);
    const ado::RecordsetPtr lineRows = TableRows("NMitd", *lines);
    StampEstimateRows(*headRow, "NMith", programClass, vendorType);
    StampEstimateRows(*lineRows, "NMitd", programClass, vendorType);

    com::ComPtr<IRecordWriter> writer;
    if (com::FAILED(com::CreateInstance(kClsidEstimateSlipTableComponent, writer)) || !writer)
      ThrowFailure(com::E_FAIL, "The estimate slip table cannot be created");
    auto session = database::Database::ThreadSession();
    database::Transaction transaction(*session);
    // Checked inside the transaction that also does the insert, with the kind the rows were
    // stamped with. A taken number ends the call before anything is written.
    if (NumberTaken(*session, kEstimateKind, number))
      ThrowFailure(database::DB_E_DUPLICATE,
                   "The estimate number " + std::to_string(number) + " is already used");
    int32_t id = 0;
    // One row in, one id out: `id` has room for exactly the single header checked above.
    ComponentCall::Check(
        writer->InsertRecords({}, database::kTableNMith, headRow.get(), 1, 1, &id));
    // An id of 0 would leave the lines pointing at no header, so it counts as a failure even
    // though the insert itself succeeded.
    if (id == 0)
      ThrowFailure(com::E_FAIL, "The estimate slip table gave no id for the new header");
    int16_t lineNumber = 0;
    // Links the lines to the new header and numbers them from 1 in the order given, replacing any
    // NMitdEda they carried. Three lines carrying 10, 20 and 30 are stored as 1, 2 and 3.
    for (lineRows->MoveFirst(); !lineRows->IsEOF(); lineRows->MoveNext()) {
      lineRows->SetValue("NMitdNMithID", Variant(id));
      lineRows->SetValue("NMitdEda", Variant(++lineNumber));
      lineRows->Update();
    }
    lineRows->MoveFirst();
    // InsertRecords gets one slot for each line to write its new id to, so the vector must be as
    // long as the row count passed with it. The ids are not used afterwards.
    std::vector<int32_t> lineIds(static_cast<size_t>(lineRows->RecordCount()));
    ComponentCall::Check(writer->InsertRecords({}, database::kTableNMitd, lineRows.get(), 1,
                                               lineRows->RecordCount(), lineIds.data()));
    // Comes after both inserts, so a header is not committed without its lines.
    transaction.Commit();
    ado::RecordsetPtr stored = ado::MakeRecordset({{"NMithID", ado::adInteger}});
    stored->AddNew();
    stored->SetValue("NMithID", Variant(id));
    stored->Update();
    stored->MoveFirst();
    *answer = stored.Detach();
    return com::S_OK;
  });
}

// Answers 1 for a number in use and 0 for a free one. Unlike the other methods here it accepts any
// kind. The answer reserves nothing, which is why InsertQuotation looks the number up again.
HRESULT EstimateReaderComponent::CheckQuotationNumber(int16_t kind, int32_t number,
                                                      com::Variant* result) {
  if (result == nullptr)
    return ComponentCall::Report(kEstimateReaderInfo, kIid, com::E_POINTER,
                                 "No place for the answer");
  *result = Variant();
  return ComponentCall::Run(kEstimateReaderInfo, kIid, [&] {
    auto session = database::Database::ThreadSession();
    *result = Variant(int32_t{NumberTaken(*session, kind, number) ? 1 : 0});
    return com::S_OK;
  });
}

}  // namespace components
