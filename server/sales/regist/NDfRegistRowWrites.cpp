/*
 * Puts a slip's rows into the slip tables and passes the slip on to stock, related data and
 * monthly totals. The header goes first, because its new id has to be set in the lines before they
 * are written. A transfer slip also gets a second, negated set of lines built in memory, which is
 * either written and booked or used for the stock alone. The functions share no state but the
 * recordsets, and several of them move the current row.
 */
#include "server/sales/regist/NDfRegistRowWrites.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/FieldTables.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistSaveSteps.h"
#include "server/sales/regist/NDfRegistStockBalance.h"

namespace nuvndfregist::regist {
namespace {

using framework::CBOHanCommon;

constexpr int32_t kHeaderWriteOptions = 9;  // the new ids handed back, the stamp kept
constexpr int32_t kLineWriteOptions = 0;    // no one reads the lines' new ids
constexpr int16_t kRelatedDataSlipCode = 2;

// Turns a null pointer into a raised E_POINTER that names the recordset, so the code after it can
// work with a reference.
ado::Recordset& Require(ado::Recordset* rows, std::string_view what) {
  if (rows == nullptr)
    throw com::ComError(com::E_POINTER, "No " + std::string(what) + " recordset.");
  return *rows;
}

// Writes every row of `rows` into table `tableNumber` through its field table; answers the new
// ids when `options` asks for them (CBOHanCommon::kWriteReturnIds), else none. The rows are the
// server's own, made in the table's layout (`make`'s): they are written as they stand, not copied.
// NDFREG_E_RSCOUNT when `rows` has none.
template <class Make>
std::vector<int32_t> WriteRows(const RegistCall& call, int32_t tableNumber,
                               framework::FieldTableGetter fieldTable, Make make,
                               ado::Recordset* rows, int32_t options) {
  // This has to come first, since `rows` is dereferenced from here on.
  if (!HasRows(rows))
    RaiseStep(call.errorText, NDFREG_E_RSCOUNT, kNoRecordsMessage);
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  const ado::RecordsetPtr layout = EmptyLayout(call, make);
  rows->MoveFirst();
  com::Variant ids;
  CBOHanCommon::WriteOwnRecordsByTable(call.userContext, tableNumber, fieldTable, writer.get(),
                                       layout.get(), rows, options, &ids);
  // Without the flag there are no ids to unpack, and InsertDetailRecords ignores the empty answer.
  if ((options & CBOHanCommon::kWriteReturnIds) == 0)
    return {};
  return CBOHanCommon::UnpackLongArray(ids, true);
}

}  // namespace

void InsertHeaderRecord(const RegistCall& call, ado::Recordset* header, ado::Recordset* details) {
  // Only the first of the new ids is used below, so the lines belong to the first header row even
  // if `header` held more.
  const std::vector<int32_t> newIds =
      WriteRows(call, database::kTableNDfh, &framework::GetNDfhFieldTable,
                nuvschema::MakeNDfhRecordset, header, kHeaderWriteOptions);
  // Without an id the lines would have no header to point to, so this stops before any of them is
  // changed.
  if (newIds.empty())
    throw com::ComError(com::E_FAIL, "The slip table gave no id for the new header.");
  // The header stays on its first row: the row just written.
  header->SetValue("NDfhID", com::Variant(newIds.front()));
  header->Update();

  OwnLinesOf(Require(details, "detail"), newIds.front());
}

void OwnLinesOf(ado::Recordset& lines, int32_t headerId) {
  // The columns found once: every line of a long slip is renumbered.
  const int32_t header = lines.FieldIndex("NDfNHedID");
  // A negative index means the layout lacks the column. The loop then sets it by name, just for
  // the error that gives.
  const int32_t journalLine = lines.FieldIndex("NDfDfID");
  const com::Variant id(headerId);
  const com::Variant none(int32_t{0});
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (header >= 0)
      lines.SetValue(header, id);
    else
      lines.SetValue("NDfNHedID", id);  // refused, naming the column
    // Only a 32-bit 0 counts as already cleared. A line holding 15, NULL or a value of another
    // type is written to 0.
    if (journalLine < 0)
      lines.SetValue("NDfDfID", none);  // refused, naming the column
    else if (const com::Variant& held = lines.ValueRef(journalLine);
             held.vt() != com::VT_I4 || held.i4() != 0)
      lines.SetValue(journalLine, none);  // a line already without one keeps its 0
    lines.Update();
  }
  lines.MoveFirst();
}

// The lines must already carry their header's id (InsertHeaderRecord or OwnLinesOf sets it), as
// nothing here fills it in.
void InsertDetailRecords(const RegistCall& call, ado::Recordset* details) {
  WriteRows(call, database::kTableNDf, &framework::GetNDfFieldTable, nuvschema::MakeNDfRecordset,
            details, kLineWriteOptions);
}

ado::RecordsetPtr MakeTransferIssueLines(const RegistCall& call, ado::Recordset& header,
                                         ado::Recordset& details) {
  const ado::RecordsetPtr issue = EmptyLayout(call, nuvschema::MakeNDfRecordset);
  header.MoveFirst();
  const com::Variant issuingWarehouse = header.GetValue("NDfhNMithID");
  // Each line leaves the issuing warehouse as much as it enters the receiving one.
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    ado::AppendRow(*issue, [&](ado::Recordset& line) {
      // The copy has to come before the values set below; the other way round it would put the
      // receiving line's kind, warehouse and signs back.
      for (const framework::FieldTableEntry& entry : framework::GetNDfFieldTable())
        CBOHanCommon::CopyField(line, details, entry.column);
      line.SetValue("NDfDkbn", com::Variant(kTransferIssuingLine));
      line.SetValue("NDfNEmsSoOldID", issuingWarehouse);
      // What the line left unset goes out as 0.
      const int16_t cases = nuvtools::ShortValue(line, "NDfHako");
      // Negating an int16_t gives an int, so the cast restores the column's type. A line of 3
      // cases, 36 pieces and an amount of 7200 goes out as -3, -36 and -7200.
      line.SetValue("NDfHako", com::Variant(static_cast<int16_t>(-cases)));
      line.SetValue("NDfSuryo", com::Variant(-nuvtools::AmountValue(line, "NDfSuryo")));
      line.SetValue("NDfKingaku", com::Variant(-nuvtools::AmountValue(line, "NDfKingaku")));
    });
  }
  // The loop left `details` behind its last row; both sets go back to the first so that the next
  // step can read them.
  details.MoveFirst();
  issue->MoveFirst();
  return issue;
}

com::HRESULT RegistDetails(const RegistCall& call, ado::Recordset& header, ado::Recordset& details,
                           std::string_view programClass, int16_t vendorType) {
  const ado::RecordsetPtr issue = MakeTransferIssueLines(call, header, details);
  InsertDetailRecords(call, issue.get());
  header.MoveFirst();
  if (nuvtools::ShortValue(header, "NDfhConditionClass") != 1)
    return com::S_OK;
  // The stock step gets the very recordset that was just written, so table and stock work from the
  // same figures. Its code goes back as it is, for the caller to judge.
  return UpdateStockBalance(call, kTransferIssuingLine, header, *issue, programClass, vendorType,
                            -1);
}

// Unlike RegistDetails, this does not look at NDfhConditionClass: the caller decides whether stock
// moves at all. To take back exactly what was added, `details` must hold the same quantities as it
// did then.
com::HRESULT ApplyTransferStock(const RegistCall& call, ado::Recordset& header,
                                ado::Recordset& details, std::string_view programClass,
                                int16_t vendorType, int16_t stockSwitch) {
  const ado::RecordsetPtr issue = MakeTransferIssueLines(call, header, details);
  return UpdateStockBalance(call, kTransferIssuingLine, header, *issue, programClass, vendorType,
                            stockSwitch);
}

// The component's code is returned, not raised. ApplySlipEffects passes it through CheckComResult,
// and any other caller has to look at it too.
com::HRESULT UpdateRelatedData(const RegistCall& call, ado::Recordset* header, int32_t flag) {
  const auto related = CreateComponent<components::IRelatedData>(
      components::kClsidRelatedDataComponent, call.errorText);
  return related->UpdateRelatedData(kRelatedDataSlipCode, flag, header);
}

// As with UpdateRelatedData, a failure comes back only as the returned code.
com::HRESULT WriteMonthlyTotals(const RegistCall& call, int16_t slipKind, ado::Recordset* header,
                                ado::Recordset* details, int16_t normalUpdate) {
  const auto totals = CreateComponent<nuvnmon::INUVONMonRegistCollection>(
      nuvnmon::kClsidNUVONMonRegist, call.errorText);
  return totals->WriteNMonFromDenpyoEX(slipKind, header, details, normalUpdate);
}

com::HRESULT MakeBusinessResult(const RegistCall& call, bool raise, std::string_view text,
                                com::HRESULT hr, ado::RecordsetPtr* result,
                                std::source_location where) {
  if (raise) {
    // Only S_OK itself passes here. Any other code is raised, even a success code such as S_FALSE.
    // `result` is left untouched in this mode.
    if (hr == com::S_OK)
      return com::S_OK;
    // `where` defaults to the place of the call, so the failure points to the step that asked and
    // not to this function.
    RaiseStep(call.errorText, hr, text, where);
  }
  ado::RecordsetPtr business = EmptyLayout(call, [](ado::RecordsetPtr& layout) {
    return nuvschema::MakeEmptyRecordset("HResult", layout);
  });
  ado::AppendRow(*business, {{"HResult", com::Variant(static_cast<int32_t>(hr))},
                             {"Message", com::Variant(text)}});
  // With a null `result` the row is dropped and only the code reaches the caller. Otherwise a row
  // is handed over for S_OK as well.
  if (result != nullptr)
    *result = std::move(business);
  return hr;
}

}  // namespace nuvndfregist::regist
