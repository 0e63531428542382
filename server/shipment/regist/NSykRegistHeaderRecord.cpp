/*
 * Builds the header row a shipment slip is saved with, and reads a stored header back.
 * BuildHeaderRecord copies the client's columns into a fresh row, stamps the server's own values,
 * settles the slip number and then sets the approval columns. It writes no header to the table
 * itself, though settling the number can move the number series of the slip kind.
 */
#include "server/shipment/regist/NSykRegistHeaderRecord.h"

#include <string>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/Dates.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistNumbering.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

namespace columns = nuvschema::columns;

// Looks for the kind and the number together, so the same number under another kind is no clash.
// One column is enough, since only the presence of a row matters.
bool NumberTaken(const ShipmentCall& call, int16_t slipKind, int32_t number) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  return HasRows(*framework::ComponentQuery::Rows(*tables, database::kTableNSykh)
                      .Equal("NSykhDkbn", com::Variant(slipKind))
                      .Equal("NSykhDenno", com::Variant(number))
                      .Columns({"NSykhID"})
                      .Open(call.userContext, 3, 3, 1));
}

// The client's number, or a new one of the kind.
void Number(const ShipmentCall& call, const HeaderRecordInput& input, ado::Recordset& row) {
  const int32_t given = Long(row, "NSykhDenno");
  // Zero and negative numbers both count as left open.
  if (given < 1) {
    // No number is drawn from the series on this path, and the range and duplicate checks below
    // are skipped too.
    if (input.numberOnceWritten && NumbersWrittenHeaders(call)) {
      row.SetValue("NSykhDenno", com::Variant(int32_t{0}));
      return;
    }
    // A negative answer means no number could be taken.
    const int32_t number = GetNewDenno(call, input.slipKind, true);
    if (number < 0)
      call.Refuse(NSYKREG_E_GET_DENNO, kTextNumbering);
    row.SetValue("NSykhDenno", com::Variant(number));
    return;
  }
  // The range check comes first, so a number out of range neither reaches the table search nor
  // moves the series.
  if (!IsSlipNumber(given))
    call.Refuse(NSYKREG_E_GET_DENNO, kTextNumberRange);
  // Checked inside the saving call: two callers typing one number meet here, or at the latest
  // at the table's unique index.
  if (input.isNew && NumberTaken(call, input.slipKind, given))
    call.Refuse(NSYKREG_E_REPETITION_KEY, kTextKeyTaken);
  // This follows the checks, so a refused number leaves the series alone. It applies to updated
  // slips as well as new ones.
  if (input.updateJournalNumber)
    StoreDenno(call, input.slipKind, given);
}

}  // namespace

ado::RecordsetPtr BuildHeaderRecord(const ShipmentCall& call, const HeaderRecordInput& input,
                                    ado::Recordset& client, const ado::Recordset* stored) {
  ado::RecordsetPtr built = EmptyLayout(call, nuvschema::MakeNSykhRecordset);
  ado::Recordset& row = *built;
  client.MoveFirst();
  row.AddNew();
  row.SetValue("NSykhID", com::Variant(int32_t{0}));
  row.SetValue("NSykhDkbn", com::Variant(input.slipKind));
  for (const std::string_view column : columns::kNSykhRegistFirst)
    CopyColumn(row, client, column);
  row.SetValue("NSykhDenpEndDateFlg", com::Variant(int32_t{0}));
  row.SetValue("NSykhFusenFlag", com::Variant(int16_t{0}));
  row.SetValue("NSykhInputDate", com::Variant(nuvtools::Today()));
  row.SetValue("NSykhInputUserID", com::Variant(call.base.GetOriginalCallerName()));
  row.SetValue("NSykhUpdateTime", com::Variant(0.0));
  row.SetValue("NSykhProgramClass", com::Variant(std::string(input.programClass)));
  for (const std::string_view column : columns::kNSykhRegistLast)
    CopyColumn(row, client, column);
  row.SetValue("NSykhVendorType", com::Variant(input.vendorType));
  // Number reads NSykhDenno from the new row, not from the client, so it must run after the
  // columns are copied.
  Number(call, input, row);

  // Mode 1 gives class 0; modes such as 0 or 2 give class 1.
  const bool awaitsApproval = call.base.GetApprovalMode() == 1;
  row.SetValue("NSykhConditionClass", com::Variant(static_cast<int16_t>(awaitsApproval ? 0 : 1)));
  // These come from the stored row or start at zero, whatever the client's header holds in them.
  for (const std::string_view column : columns::kNSykhApproval) {
    if (stored != nullptr)
      CopyColumn(row, *stored, column);
    else
      row.SetValue(column, ZeroOf(row, column));
  }
  row.Update();
  row.MoveFirst();
  return built;
}

// The id and the kind must both match, so a slip with this id but another kind is refused as
// changed.
ado::RecordsetPtr ReadStoredHeader(const ShipmentCall& call, components::ITableQueryFactory& tables,
                                   int32_t slipId, int16_t slipKind,
                                   std::initializer_list<std::string_view> columns) {
  ado::RecordsetPtr header = framework::ComponentQuery::Rows(tables, database::kTableNSykh)
                                 .Equal("NSykhID", com::Variant(slipId))
                                 .Equal("NSykhDkbn", com::Variant(slipKind))
                                 .Columns(columns)
                                 .Open(call.userContext, 3, 3, 3);
  if (!HasRows(*header))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
  header->MoveFirst();
  return header;
}

}  // namespace nuvnsykregist::regist
