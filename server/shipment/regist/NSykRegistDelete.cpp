#include <initializer_list>
#include <string>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ProgramLock.h"
#include "server/shipment/common/NSykProgramLock.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistClose.h"
#include "server/shipment/regist/NSykRegistHeaderRecord.h"
#include "server/shipment/regist/NSykRegistMasterChecks.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderOnDelete.h"
#include "server/shipment/regist/NSykRegistRoads.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistStock.h"

namespace nuvnsykregist::regist {
namespace {

using nuvtools::CurrencyAdd;
using nuvtools::CurrencySubtract;

constexpr std::string_view kTextUsedBySales =
    "未反映売上伝票で参照されている販売出荷伝票の削除はできません。\n売上伝票番号";
constexpr std::string_view kTextInvoicedBySales =
    "売上伝票で参照されている販売出荷伝票の削除はできません。\n売上伝票番号";
constexpr int kNumbersShown = 10;

com::ComPtr<components::ITableQueryFactory> Tables(const ShipmentCall& call, const com::CLSID& id) {
  return call.Create<components::ITableQueryFactory>(id);
}

// Adds the slip numbers (NDfhDenno) of the rows of `rows` in condition class `conditionClass`,
// ten at most over calls, then "…".
void ListNumbers(ado::Recordset& rows, int16_t conditionClass, std::string& text, int& shown) {
  if (!HasRows(rows))
    return;
  for (rows.MoveFirst(); !rows.IsEOF() && shown <= kNumbersShown; rows.MoveNext()) {
    if (Short(rows, "NDfhConditionClass") != conditionClass)
      continue;
    if (shown == kNumbersShown) {
      text += "…";
      ++shown;
      return;
    }
    if (shown++ > 0)
      text += ",";
    text += std::to_string(Long(rows, "NDfhDenno"));
  }
}

// Sales slips made from the shipment keep it: unreflected ones will invoice it, live ones have
// (their delete gives it back). Their numbers, ten at most, name them; unreflected ones first.
// The live table's slips of both classes come in one read, the archive's live ones in another.
void RefuseWhileSold(const ShipmentCall& call, int32_t slipId) {
  const auto sales = Tables(call, components::kClsidSalesSlipTableComponent);
  const auto slips = [&](int32_t table, std::initializer_list<int16_t> conditionClasses) {
    framework::ComponentQuery query = framework::ComponentQuery::Rows(*sales, table);
    query.Equal("NDfhDkbn", com::Variant(kSalesSlip)).Equal("NDfhNSykhID", com::Variant(slipId));
    for (const int16_t conditionClass : conditionClasses)
      query.OneOf("NDfhConditionClass", com::Variant(conditionClass));
    return query.SortBy("NDfhDenno").Open(call.userContext, 3, 3, 3);
  };
  const ado::RecordsetPtr current = slips(database::kTableNDfh, {0, 1});
  std::string text(kTextUsedBySales);
  int shown = 0;
  ListNumbers(*current, 0, text, shown);
  if (shown > 0)
    call.Refuse(NSYKREG_E_RSCOUNT, text);
  text = kTextInvoicedBySales;
  ListNumbers(*current, 1, text, shown);
  ListNumbers(*slips(database::kTableOldNDfh, {1}), 1, text, shown);
  if (shown > 0)
    call.Refuse(NSYKREG_E_RSCOUNT, text);
}

void DeleteRow(const ShipmentCall& call, components::IRecordWriter& writer, int32_t table,
               LayoutMaker layout, std::string_view key, int32_t id) {
  const ado::RecordsetPtr row = EmptyLayout(call, layout);
  row->AddNew();
  row->SetValue(key, com::Variant(id));
  row->Update();
  framework::CheckComResult(writer.DeleteRecords(call.userContext, table, row.get()));
}

// What the stock took of a goods line and still holds in transit: what was not invoiced (none is,
// once no sales slip keeps the shipment) nor cancelled in transit.
void LeaveUninvoiced(ado::Recordset& lines) {
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (Short(lines, "NSykdMkbn") != 0)
      continue;
    const com::Currency invoiced =
        CurrencyAdd(Money(lines, "NSykdRuikei"), Money(lines, "NSykdRuikei2"));
    if (Short(lines, "NSykdSumiFlg") == 1 || invoiced != com::Currency()) {
      lines.SetValue("NSykdSuryo",
                     com::Variant(CurrencySubtract(Money(lines, "NSykdSuryo"), invoiced)));
      lines.Update();
    }
  }
  lines.MoveFirst();
}

// Only what the delete's steps read of the slip's lines: the masters and projects they name, what
// they took from the order and the stock, and what was invoiced of them. A slip's lines are many
// rows of many columns, and the rest of each row goes with the row.
ado::RecordsetPtr LinesToDelete(const ShipmentCall& call, components::ITableQueryFactory& tables,
                                const DeleteRequest& request) {
  return framework::ComponentQuery::Rows(tables, database::kTableNSykd)
      .Equal("NsykdDkbn", com::Variant(request.slipKind))
      .Equal("NSykdNHedID", com::Variant(request.slipId))
      .SortBy("NSykdEda")
      .Columns({"NSykdID", "NSykdDkbn", "NSykdNHedID", "NSykdEda", "NSykdMkbn", "NSykdNSmsmOldID",
                "NSykdNEmsSoOldID", "NSykdPj1ID", "NSykdPj2ID", "NSykdPj3ID", "NSykdNJucdID",
                "NSykdSketa", "NSykdSuryo", "NSykdRuikei", "NSykdRuikei2", "NSykdSumiFlg"})
      .Open(call.userContext, 3, 3, 3);
}

}  // namespace

com::HRESULT DeleteSlip(const ShipmentCall& call, const DeleteRequest& request) {
  const auto check = call.Create<components::IPreWriteCheck>(components::kClsidPreWriteCheck);
  framework::CheckComResult(check->Check(call.userContext));
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidShipmentSlipTableComponent);
  const auto tables = Tables(call, components::kClsidShipmentSlipTableComponent);
  // Asking for the order's lock may give the call's transaction up (CProgramLock), and another
  // call may change or delete the slip meanwhile: the lock is taken before what decides the
  // writes is read, and the order step holds it beside this one.
  const auto shipsFromOrder = [](ado::Recordset& header) {
    return Short(header, "NSykhConditionClass") == 1 && Long(header, "NSykhNJuchID") != 0;
  };
  framework::CProgramLock orderLock;
  // Before the lock only whether it is needed: the two columns that decide it, a plain read on
  // the call's snapshot. Read to be rewritten they would take the database's write lock,
  // which the lock store's write gives up again at once: other savers would wait for nothing.
  // What the delete does is decided by the header read again below, under the write lock.
  const ado::RecordsetPtr asRead = framework::ComponentQuery::Rows(*tables, database::kTableNSykh)
                                       .Equal("NSykhID", com::Variant(request.slipId))
                                       .Equal("NSykhDkbn", com::Variant(request.slipKind))
                                       .Columns({"NSykhConditionClass", "NSykhNJuchID"})
                                       .Open(call.userContext, 3, 3, 1);
  if (!HasRows(*asRead))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
  asRead->MoveFirst();
  if (shipsFromOrder(*asRead))
    TakeProgramLock(call, orderLock, "J5240T");
  RefuseWhileSold(call, request.slipId);
  const ado::RecordsetPtr header =
      ReadStoredHeader(call, *tables, request.slipId, request.slipKind);
  if (!request.ignoreApproval && Long(*header, "NSykhCheckDate") != 0)
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipApproved);
  const ado::RecordsetPtr lines = LinesToDelete(call, *tables, request);
  // A slip cancelled in transit is restored before it is deleted, but where its order can no
  // longer take the remainder back (it was lowered or shipped again since): the cancel gave the
  // remainder back already, so the delete only takes back what is left of the slip.
  if (!request.ignoreClose && nuvtools::IsValidDate(Long(*header, "NSykhDenpEndDateFlg")) &&
      !StaysCancelled(call, *header, *lines))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextInTransitCancelled);
  header->MoveFirst();
  lines->MoveFirst();
  call.base.LoadSlipProjects(*header, *lines, SlipFamily::Shipment);
  if (!CheckMasters(call, *header, *lines))
    call.Refuse(NSYKREG_E_MST_NOT_EXIST_DEL, kTextMasterMissingOnDelete);
  header->MoveFirst();
  if (shipsFromOrder(*header)) {
    // Linked to an order only since the first read: changed under the call.
    if (!orderLock.IsHeld())
      call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
    // Taking back what the slip shipped changes only what a booking changes on the order's
    // lines: they are read with those columns (whole again where restored images change more).
    const int32_t orderId = Long(*header, "NSykhNJuchID");
    ReadNarrowOrderLines(call, orderId);
    UpdateOrderOnDelete(call, {request.programClass, request.vendorType, false}, request.slipId,
                        orderId, lines.get());
  }
  DeleteRow(call, *writer, database::kTableNSykh, nuvschema::MakeNSykhRecordset, "NSykhID",
            request.slipId);
  // The lines read above are every line of the slip: they go by their header's id together.
  if (HasRows(*lines)) {
    const auto rows =
        call.Create<components::IRecordsUpdate>(components::kClsidShipmentSlipTableComponent);
    framework::CheckComResult(rows->DeleteRecordsWhere(
        call.userContext, database::kTableNSykd, "NSykdNHedID", com::Variant(request.slipId)));
  }
  LeaveUninvoiced(*lines);
  header->MoveFirst();
  header->SetValue("NSykhID", com::Variant(int32_t{0}));
  header->Update();
  return UpdateStock(call, {request.slipKind, request.programClass, request.vendorType, 0}, *header,
                     *lines);
}

void WriteNote(const ShipmentCall& call, const NoteRequest& note) {
  const auto tables = Tables(call, components::kClsidShipmentSlipTableComponent);
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidShipmentSlipTableComponent);
  const ado::RecordsetPtr line = framework::ComponentQuery::Rows(*tables, database::kTableNSykd)
                                     .Equal("NsykdDkbn", com::Variant(note.slipKind))
                                     .Equal("NSykdNHedID", com::Variant(note.slipId))
                                     .Equal("NSykdEda", com::Variant(note.lineNumber))
                                     .Open(call.userContext, 3, 3, 3);
  if (!HasRows(*line))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
  line->MoveFirst();
  // Only the key and the note's columns: the writer rewrites every column the row has.
  const ado::RecordsetPtr row = ado::Recordset::Create();
  row->AppendField("NSykdID", ado::adInteger);
  row->AppendField("NSykdFusenFlag", ado::adSmallInt);
  row->AppendField("NSykdFusenString", ado::adVarWChar, 255);
  row->AppendField("NSykdProgramClass", ado::adVarWChar, 255);
  row->Open();
  row->AddNew();
  row->SetValue("NSykdID", line->GetValue("NSykdID"));
  row->SetValue("NSykdFusenFlag", com::Variant(note.flag));
  row->SetValue("NSykdFusenString", com::Variant(std::string(note.text)));
  row->SetValue("NSykdProgramClass", com::Variant(std::string(note.programClass)));
  row->Update();
  framework::CheckComResult(
      writer->UpdateRecords(call.userContext, database::kTableNSykd, row.get()));
}

}  // namespace nuvnsykregist::regist
