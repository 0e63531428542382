// Writing a slip's rows and telling the neighbouring stores about it. The client's recordsets
// are never written as they stand: each row goes through the table's field table into a fresh
// recordset of the table's layout (framework::CBOHanCommon::WriteRecordsByTable), so the ids,
// history id and update stamps are the table component's to give.
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/components/ComponentIds.h"
#include "platform/components/DataInterfaces.h"
#include "platform/components/StockInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/FieldTables.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/regist/NDfRegist.h"

namespace nuvndfregist {
namespace {

constexpr int32_t kHeaderWriteOptions = 9;  // the new ids handed back, the stamp kept
constexpr int32_t kLineWriteOptions = 1;
constexpr int16_t kRelatedDataSlipCode = 2;
constexpr int16_t kTransferIssueLineKind = 72;

bool HasRows(const ado::Recordset* rows) {
  return rows != nullptr && !(rows->IsBOF() && rows->IsEOF()) && rows->RecordCount() >= 1;
}

ado::Recordset& Require(ado::Recordset* rows, std::string_view what) {
  if (rows == nullptr)
    throw com::ComError(com::E_POINTER, "No " + std::string(what) + " recordset.");
  return *rows;
}

}  // namespace

void CNDfRegist::InsertHeaderRecord(ado::Recordset* header, ado::Recordset* details) {
  if (!HasRows(header))
    Fail(NDFREG_E_RSCOUNT, kNoRecordsMessage);
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSalesSlipTableComponent, errorText());
  ado::RecordsetPtr layout;
  if (com::FAILED(nuvschema::MakeNDfhRecordset(layout)) || !layout)
    Fail(NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);

  header->MoveFirst();
  com::Variant ids;
  WriteRecordsByTable(callerContext(), database::kTableNDfh, &framework::GetNDfhFieldTable,
                      writer.get(), layout.get(), header, kHeaderWriteOptions, &ids);
  const std::vector<int32_t> newIds = UnpackLongArray(ids, true);
  if (newIds.empty())
    throw com::ComError(com::E_FAIL, "The slip table gave no id for the new header.");
  // The header stays on its first row: the row just written.
  header->SetValue("NDfhID", com::Variant(newIds.front()));
  header->Update();

  ado::Recordset& lines = Require(details, "detail");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    lines.SetValue("NDfNHedID", com::Variant(newIds.front()));
    lines.SetValue("NDfDfID", com::Variant(int32_t{0}));
    lines.Update();
  }
  lines.MoveFirst();
}

void CNDfRegist::InsertDetailRecords(ado::Recordset* details) {
  if (!HasRows(details))
    Fail(NDFREG_E_RSCOUNT, kNoRecordsMessage);
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSalesSlipTableComponent, errorText());
  ado::RecordsetPtr layout;
  if (com::FAILED(nuvschema::MakeNDfRecordset(layout)) || !layout)
    Fail(NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  details->MoveFirst();
  com::Variant ids;
  WriteRecordsByTable(callerContext(), database::kTableNDf, &framework::GetNDfFieldTable,
                      writer.get(), layout.get(), details, kLineWriteOptions, &ids);
}

ado::RecordsetPtr CNDfRegist::MakeTransferIssueLines(ado::Recordset& header,
                                                     ado::Recordset& details) {
  ado::RecordsetPtr issue;
  if (com::FAILED(nuvschema::MakeNDfRecordset(issue)) || !issue)
    Fail(NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  header.MoveFirst();
  const com::Variant issuingWarehouse = header.GetValue("NDfhNMithID");
  // Each line leaves the issuing warehouse as much as it enters the receiving one.
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    issue->AddNew();
    for (const framework::FieldTableEntry& entry : framework::GetNDfFieldTable())
      CopyField(*issue, details, entry.column);
    issue->SetValue("NDfDkbn", com::Variant(kTransferIssueLineKind));
    issue->SetValue("NDfNEmsSoOldID", issuingWarehouse);
    // What the line left unset goes out as 0.
    const int16_t cases = nuvtools::ShortValue(*issue, "NDfHako");
    issue->SetValue("NDfHako", com::Variant(static_cast<int16_t>(-cases)));
    issue->SetValue("NDfSuryo", com::Variant(-nuvtools::AmountValue(*issue, "NDfSuryo")));
    issue->SetValue("NDfKingaku", com::Variant(-nuvtools::AmountValue(*issue, "NDfKingaku")));
    issue->Update();
  }
  details.MoveFirst();
  issue->MoveFirst();
  return issue;
}

com::HRESULT CNDfRegist::UpdateRelatedData(ado::Recordset* header, int32_t flag) {
  const auto related = CreateComponent<components::IRelatedData>(
      components::kClsidRelatedDataComponent, errorText());
  return related->UpdateRelatedData(kRelatedDataSlipCode, flag, header);
}

com::HRESULT CNDfRegist::WriteMonthlyTotals(int16_t slipKind, ado::Recordset* header,
                                            ado::Recordset* details, int16_t normalUpdate) {
  const auto totals = CreateComponent<nuvnmon::INUVONMonRegistCollection>(
      nuvnmon::kClsidNUVONMonRegist, errorText());
  return totals->WriteNMonFromDenpyoEX(slipKind, header, details, normalUpdate);
}

com::HRESULT CNDfRegist::MakeBusinessResult(bool raise, std::string_view text, com::HRESULT hr,
                                            ado::RecordsetPtr* result, std::source_location where) {
  if (raise) {
    if (hr == com::S_OK)
      return com::S_OK;
    Fail(hr, text, where);
  }
  ado::RecordsetPtr business;
  if (com::FAILED(nuvschema::MakeEmptyRecordset("HResult", business)) || !business)
    Fail(NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  business->AddNew();
  business->SetValue("HResult", com::Variant(static_cast<int32_t>(hr)));
  business->SetValue("Message", com::Variant(text));
  business->Update();
  if (result != nullptr)
    *result = std::move(business);
  return hr;
}

}  // namespace nuvndfregist
