#include "server/order/regist/NJucRegistSlipRoads.h"

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/FieldTables.h"
#include "server/framework/OrderBacklog.h"
#include "server/framework/PJManager.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/ProgramLockStep.h"
#include "server/framework/RecordsetRows.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistApproval.h"
#include "server/order/regist/NJucRegistClientChecks.h"
#include "server/order/regist/NJucRegistDetailRecords.h"
#include "server/order/regist/NJucRegistFigureChecks.h"
#include "server/order/regist/NJucRegistHeaderRow.h"
#include "server/order/regist/NJucRegistHeaderTotals.h"
#include "server/order/regist/NJucRegistMasterChecks.h"
#include "server/order/regist/NJucRegistNumbering.h"
#include "server/order/regist/NJucRegistRowWrites.h"
#include "server/order/regist/NJucRegistStock.h"
#include "server/order/regist/NJucRegistStockRun.h"

namespace nuvnjucregist::regist {
namespace {

using framework::HasRows;

// What both roads do before they read or write: the recordsets hold rows, the pre-write check
// passes (not for the second purchase kind), and the family's program lock is held.
class SlipRoad {
 public:
  SlipRoad(const OrderCall& call, const SlipWrite& slip)
      : call_(call),
        kind86_(slip.slipKind == kPurchaseOrder2),
        kind_(kind86_ ? kPurchaseOrderSlip : slip.slipKind) {
    if (slip.slipKind != kOrderReceivedSlip && slip.slipKind != kPurchaseOrderSlip && !kind86_)
      throw framework::ComFailure(com::E_INVALIDARG, std::nullopt);
    if (!HasRows(slip.header) || !HasRows(slip.lines))
      framework::RaiseStep(call.errorText, NJUCREG_E_RSCOUNT, framework::kNoRecordsMessage);
    slip.header->MoveFirst();
    CheckClientHeader(call, *slip.header);
    CheckClientFigures(call, *slip.header, *slip.lines);
    const auto check = call.Create<components::IPreWriteCheck>(components::kClsidPreWriteCheck);
    if (!kind86_)
      framework::CheckComResult(check->Check(call.userContext));
    // A kind-86 slip is saved inside the arrangement server's call, which holds "P5240T": the
    // lock is the call's already and is not asked for again. A lock that could not be asked for
    // is no master deletion: its own error is the call's.
    if (const auto refused = framework::TakeSaverLock(
            std::string(slip.callerName), lock_, kind_ == kOrderReceivedSlip ? "J5240T" : "P5240T",
            framework::kProgramLockMessage, framework::UnaskedLock::kThrown))
      framework::RaiseStep(call.errorText, NJUCREG_E_PRG_LOCK, *refused);
  }

  int16_t kind() const { return kind_; }
  bool kind86() const { return kind86_; }

  void RequireDate(int32_t date) const {
    if (!CheckSlipDate(call_, date))
      framework::RaiseStep(call_.errorText, NJUCREG_E_INVALID_DATE, framework::kPastDateMessage);
  }
  void RequireMasters(ado::Recordset& header, ado::Recordset& lines) {
    LoadSlipProjects(call_, projects_, header, lines);
    if (!CheckMasters(call_, projects_, header, lines, kind86_))
      framework::RaiseStep(call_.errorText, NJUCREG_E_MST_NOT_EXIST,
                           framework::kMasterMissingMessage);
  }

 private:
  const OrderCall& call_;
  const bool kind86_;
  const int16_t kind_;
  framework::CProgramLock lock_;  // released on every way out
  framework::CPJManager projects_;
};

StockChange Stock(const SlipWrite& slip, int16_t kind, StockDirection direction,
                  StockOperation operation) {
  return {kind, slip.programClass, slip.vendorType, direction, operation};
}

// The current row of `line` takes what the slips that take an order line over have done to it
// (kNJucdTakenOver) from the stored line of its id, whatever the client sends; a new line
// (`stored` null) starts with none of it; a line id the order does not hold is refused.
void KeepTakenOver(ado::Recordset& line, ado::Recordset* stored) {
  if (stored == nullptr) {
    for (const std::string_view column : nuvschema::columns::kNJucdTakenOver) {
      const bool quantity = column == "NJucdRuikei" || column == "NJucdHaraiRuikei";
      line.SetValue(column, quantity ? com::Variant(com::Currency()) : com::Variant(int16_t{0}));
    }
    line.Update();
    return;
  }
  for (const std::string_view column : nuvschema::columns::kNJucdTakenOver)
    line.SetValue(column, stored->GetValue(column));
  line.Update();
}

// Moves `stored` to the line with id `lineId`; refuses one the order does not hold.
ado::Recordset& StoredLine(const OrderCall& call, ado::Recordset& stored, int32_t lineId) {
  if (stored.RecordCount() > 0) {
    for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
      if (LongValue(stored, "NJucdID") == lineId)
        return stored;
    }
  }
  framework::RaiseStep(call.errorText, NJUCREG_E_DITL_INFO, "対象の明細は既に削除されています。");
}

// The client's header must carry the update time of the slip as stored: a screen that read the
// slip before another clerk's slip took its lines over would otherwise write over what they did.
void RequireCurrent(const OrderCall& call, ado::Recordset& client, ado::Recordset& stored) {
  client.MoveFirst();
  const com::Variant given = client.FieldIndex("NJuchUpdateTime") >= 0
                                 ? client.GetValue("NJuchUpdateTime")
                                 : com::Variant();
  if (!IsCurrent(call, &given, stored.GetValue("NJuchUpdateTime")))
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kStaleForUpdateMessage);
}

}  // namespace

ado::RecordsetPtr InsertSlip(const OrderCall& call, const SlipWrite& slip, bool updateJournalNumber,
                             StockRun* run) {
  SlipRoad road(call, slip);
  ado::Recordset& client = *slip.header;
  client.MoveFirst();
  road.RequireDate(LongValue(client, "NJuchYmd1"));
  road.RequireMasters(client, *slip.lines);
  client.MoveFirst();

  const ado::RecordsetPtr header =
      BuildHeaderRecord(call,
                        {road.kind(), updateJournalNumber, slip.programClass, slip.vendorType,
                         road.kind86(), slip.callerName},
                        client);
  // The orders of an arrangement slip carry the numbers its lines give, shared or not.
  if (!road.kind86())
    RefuseTakenNumber(call, road.kind(), LongValue(*header, "NJuchDenno"));
  // The lines are entered on the header's date, not the clock asked again.
  const ado::RecordsetPtr lines = MakeDetailRecordset(
      call, {road.kind(), slip.programClass, slip.vendorType, LongValue(*header, "NJuchInputDate")},
      *header, *slip.lines);
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext())
    KeepTakenOver(*lines, nullptr);
  header->MoveFirst();
  SetHeaderTotals(call, *header, *lines);
  InsertHeaderRecord(call, *header, *lines, road.kind86());
  InsertDetailRecords(call, *lines, road.kind86());
  header->MoveFirst();
  // The rows just written are what the new order counts: they are not read back.
  const StockChange change =
      Stock(slip, road.kind(), StockDirection::Apply, StockOperation::InsertOrDelete);
  if (run != nullptr && road.kind86()) {
    run->Add(change, *header, *lines);
  } else {
    framework::OrderBacklog backlog(call.userContext, call.errorText, NJUCREG_E_CREATE_IF);
    backlog.Move(*header, *lines, slip.programClass, slip.vendorType);
    header->MoveFirst();
    UpdateArrangement(call, change, *header, *lines);
  }
  header->MoveFirst();
  return header;
}

namespace {

// The stored header of the slip to update; refused when it is gone, approved or cancelled.
ado::RecordsetPtr ReadEditableHeader(const OrderCall& call, components::ITableQueryFactory& tables,
                                     int32_t slipId, int16_t kind) {
  ado::RecordsetPtr storedHeader = framework::ComponentQuery::Rows(tables, database::kTableNJuch)
                                       .Equal("NJuchID", com::Variant(slipId))
                                       .Equal("NJuchDkbn", com::Variant(kind))
                                       .Open(call.userContext, 3, 3, 3);
  if (storedHeader->IsEOF())
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kSlipDeletedMessage);
  if (LongValue(*storedHeader, "NJuchCheckDate") != 0)
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kSlipApprovedMessage);
  if (LongValue(*storedHeader, "NJuchCloseDate") != 0)
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO,
                         "取消済みの伝票のため削除、修正はできません。");
  return storedHeader;
}

// The built lines take the ids of the client lines they come from (an empty tax line made
// none) and what the stored lines had taken over; answers whether the slip is done, every line
// but the tax lines being done.
bool TakeClientLineIds(const OrderCall& call, int32_t headerId, ado::Recordset& lines,
                       ado::Recordset& clientLines, ado::Recordset& storedLines) {
  bool complete = true;
  clientLines.MoveFirst();
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    while (!clientLines.IsEOF() && IsEmptyTaxLine(clientLines))
      clientLines.MoveNext();
    if (clientLines.IsEOF())
      break;
    const int32_t lineId = LongValue(clientLines, "NJucdID");
    lines.SetValue("NJucdID", com::Variant(lineId));
    lines.SetValue("NJucdNHedID", com::Variant(headerId));
    lines.Update();
    KeepTakenOver(lines, lineId != 0 ? &StoredLine(call, storedLines, lineId) : nullptr);
    if (lineId != 0)
      RefreshDoneAndRemainder(call, ShortValue(lines, "NJucdDkbn"), lines);
    if (ShortValue(lines, "NJucdMkbn") != kTaxLine && ShortValue(lines, "NJucdSumiFlg") == 0)
      complete = false;
    clientLines.MoveNext();
  }
  return complete;
}

}  // namespace

void UpdateSlip(const OrderCall& call, int32_t slipId, const SlipWrite& slip) {
  SlipRoad road(call, slip);
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidOrderSlipTableComponent);
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);

  const ado::RecordsetPtr storedHeader = ReadEditableHeader(call, *tables, slipId, road.kind());
  RequireCurrent(call, *slip.header, *storedHeader);
  const ado::RecordsetPtr storedLines =
      framework::ComponentQuery::Rows(*tables, database::kTableNJucd)
          .Equal("NJucdDkbn", com::Variant(road.kind()))
          .Equal("NJucdNHedID", com::Variant(LongValue(*storedHeader, "NJuchID")))
          .SortBy("NJucdEda")
          .Open(call.userContext, 3, 3, 3);

  ado::Recordset& client = *slip.header;
  client.MoveFirst();
  road.RequireDate(LongValue(client, "NJuchYmd1"));
  road.RequireDate(LongValue(*storedHeader, "NJuchYmd1"));
  road.RequireMasters(client, *slip.lines);
  client.MoveFirst();

  framework::OrderBacklog backlog(call.userContext, call.errorText, NJUCREG_E_CREATE_IF);
  backlog.Read(slipId);
  UpdateArrangement(call, Stock(slip, road.kind(), StockDirection::Revert, StockOperation::Update),
                    *storedHeader, *storedLines);

  const ado::RecordsetPtr header = BuildHeaderRecord(
      call,
      {road.kind(), false, slip.programClass, slip.vendorType, road.kind86(), slip.callerName},
      client);
  header->MoveFirst();
  header->SetValue("NJuchID", com::Variant(LongValue(*storedHeader, "NJuchID")));
  header->Update();
  const ado::RecordsetPtr lines = MakeDetailRecordset(
      call, {road.kind(), slip.programClass, slip.vendorType, LongValue(*header, "NJuchInputDate")},
      *header, *slip.lines);

  const bool complete =
      TakeClientLineIds(call, LongValue(*header, "NJuchID"), *lines, *slip.lines, *storedLines);
  header->MoveFirst();
  header->SetValue("NJuchDenku", com::Variant(static_cast<int16_t>(complete ? 1 : 0)));
  header->Update();
  SetHeaderTotals(call, *header, *lines);

  storedHeader->MoveFirst();
  framework::CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNJuch,
                                            &framework::GetNJuchFieldTable, writer.get(),
                                            storedHeader.get(), header.get());
  UpdateDetailRecords(call, *lines, *storedLines);
  ForgetOrderImages(call, slipId);
  backlog.Move(slipId, slip.programClass, slip.vendorType);
  header->MoveFirst();
  UpdateArrangement(call, Stock(slip, road.kind(), StockDirection::Apply, StockOperation::Update),
                    *header, *lines);
}

}  // namespace nuvnjucregist::regist
