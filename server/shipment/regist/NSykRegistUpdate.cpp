#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/com/SameValue.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/Dates.h"
#include "platform/tools/FirstById.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/UpdateTime.h"
#include "server/shipment/common/NSykProgramLock.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistClientChecks.h"
#include "server/shipment/regist/NSykRegistFigureChecks.h"
#include "server/shipment/regist/NSykRegistHeaderRecord.h"
#include "server/shipment/regist/NSykRegistLineBuild.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderOnDelete.h"
#include "server/shipment/regist/NSykRegistOrderOnInsert.h"
#include "server/shipment/regist/NSykRegistOrderOnUpdate.h"
#include "server/shipment/regist/NSykRegistRoadSteps.h"
#include "server/shipment/regist/NSykRegistRoads.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistSalesSlips.h"
#include "server/shipment/regist/NSykRegistStock.h"
#include "server/shipment/regist/NSykRegistTableWrites.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;

// Two clerks may not write over each other's change: the client's copy must carry the stored
// update time (0 skips the test).
void RequireCurrentCopy(const ShipmentCall& call, ado::Recordset& client, ado::Recordset& stored) {
  client.MoveFirst();
  const com::Variant given = client.FieldIndex("NSykhUpdateTime") >= 0
                                 ? client.GetValue("NSykhUpdateTime")
                                 : com::Variant();
  const com::Variant current = stored.GetValue("NSykhUpdateTime");
  if (!framework::IsUpdateTime(given))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextStaleCopy);
  const bool skip = framework::UpdateTimeSeconds(given) == 0;
  if (!skip && (!framework::IsUpdateTime(current) ||
                framework::UpdateTimeSeconds(given) != framework::UpdateTimeSeconds(current)))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextStaleCopy);
}

// The stored header of the slip, on its row; refused when gone, approved or closed.
ado::RecordsetPtr StoredHeader(const ShipmentCall& call, components::ITableQueryFactory& tables,
                               int32_t slipId, int16_t slipKind) {
  ado::RecordsetPtr header = ReadStoredHeader(call, tables, slipId, slipKind);
  if (Long(*header, "NSykhCheckDate") != 0)
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipApproved);
  if (nuvtools::IsValidDate(Long(*header, "NSykhDenpEndDateFlg")))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextInTransitCancelled);
  return header;
}

// Sales slips made from the shipment: none may be dated before the shipment's new date.
void RequireNoEarlierSale(const ShipmentCall& call, int32_t slipId, int32_t shipmentDate) {
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  int32_t earliest = 0;
  for (const int32_t table : {database::kTableNDfh, database::kTableOldNDfh}) {
    const ado::RecordsetPtr rows = SalesSlipsOfShipment(*sales, table, slipId)
                                       .SortBy("NDfhYmd1")
                                       .Open(call.userContext, 3, 3, 3);
    if (!HasRows(*rows))
      continue;
    rows->MoveFirst();
    const int32_t date = Long(*rows, "NDfhYmd1");
    if (date != 0 && (earliest == 0 || date < earliest))
      earliest = date;
  }
  if (earliest != 0 && earliest < shipmentDate)
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextSalesBeforeShipment);
}

// The stock of the slip as it is (mode -1) or taken back (0); an unreflected slip goes by id 0.
com::HRESULT SlipStock(const ShipmentCall& call, const SlipWrite& slip, ado::Recordset& header,
                       ado::Recordset& lines, int32_t mode) {
  header.MoveFirst();
  const com::Variant id = header.GetValue("NSykhID");
  if (call.base.GetApprovalMode() == 1) {
    header.SetValue("NSykhID", com::Variant(int32_t{0}));
    header.Update();
  }
  const com::HRESULT hr =
      UpdateStock(call, {slip.slipKind, slip.programClass, slip.vendorType, mode}, header, lines);
  header.MoveFirst();
  header.SetValue("NSykhID", id);
  header.Update();
  return hr;
}

// A client line may name a stored row once: a second line with its id would rewrite it again.
void RequireDistinctIds(const ShipmentCall& call, ado::Recordset& lines) {
  std::vector<int32_t> ids;  // sorted once: no tree node per line
  const nuvtools::RowColumn lineId(lines, "NSykdID");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (const int32_t id = lineId.Long(lines); id != 0)
      ids.push_back(id);
  }
  lines.MoveFirst();
  std::sort(ids.begin(), ids.end());
  if (std::adjacent_find(ids.begin(), ids.end()) != ids.end())
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
}

constexpr std::string_view kTextSoldStaysReflected =
    "売上伝票が作成されている伝票を未反映伝票へ変更する修正はできません。\n売上伝票番号:";
constexpr int16_t kShipInPart = 2;  // NsykdSiji: the line ships part of its order line

constexpr std::string_view kTextBelowInvoiced = "出荷が済んだ数量より少ない数量にはできません。";
constexpr std::string_view kTextInvoicedProduct = "出荷が済んだ明細の商品は変更できません。";
constexpr std::string_view kTextInvoicedLine = "出荷が済んだ明細があるため、この操作はできません。";

// Saved while approvals are needed, a reflected slip waits for approval again: not while sales
// slips are made from it, which invoice goods it shipped.
void RequireNoSaleWhenUnreflected(const ShipmentCall& call, int32_t slipId, int16_t storedClass) {
  if (storedClass != 1 || call.base.GetApprovalMode() != 1)
    return;
  const std::string list = SalesNumbersOfShipment(call, slipId);
  if (!list.empty())
    call.Refuse(NSYKREG_E_HEAD_INFO, std::string(kTextSoldStaysReflected) + list);
}

// What sales slips invoiced of a stored line (NSykdRuikei) and what was cancelled in transit
// (NSykdRuikei2, with the date of the last sale) are the stored line's, whatever the client's
// copy says; a line invoiced keeps its product and warehouse, at least what was invoiced (by the
// sign of the invoiced quantity), and its place on the slip.
void TakeStoredInvoicing(const ShipmentCall& call, ado::Recordset& client, ado::Recordset& stored) {
  // The stored lines on a cursor of their own, each found by its place: no copy of a line.
  const ado::RecordsetPtr line = stored.Clone();
  nuvtools::FirstById<int32_t> invoiced;  // stored line id -> its place on `line`
  std::vector<bool> named;                // by place: a client line names the stored one
  const nuvtools::RowColumn storedId(*line, "NSykdID");
  const nuvtools::RowColumn storedSold(*line, "NSykdRuikei");
  const nuvtools::RowColumn storedKind(*line, "NSykdMkbn");
  const nuvtools::RowColumn storedProduct(*line, "NSykdNSmsmOldID");
  const nuvtools::RowColumn storedWarehouse(*line, "NSykdNEmsSoOldID");
  if (HasRows(*line)) {
    for (line->MoveFirst(); !line->IsEOF(); line->MoveNext())
      invoiced.Add(storedId.Long(*line), line->AbsolutePosition());
    named.assign(static_cast<size_t>(line->RecordCount()) + 1, false);
  }
  invoiced.Seal();
  const nuvtools::RowColumn clientId(client, "NSykdID");
  const nuvtools::RowColumn clientProduct(client, "NSykdNSmsmOldID");
  const nuvtools::RowColumn clientWarehouse(client, "NSykdNEmsSoOldID");
  const nuvtools::RowColumn clientQuantity(client, "NSykdSuryo");
  constexpr std::array<std::string_view, 3> kTaken{"NSykdRuikei", "NSykdRuikei2",
                                                   "NSykdEndUriDate"};
  std::array<std::pair<int32_t, int32_t>, 3> taken{};  // each column's place in client, stored
  for (size_t i = 0; i < kTaken.size(); ++i)
    taken[i] = {client.FieldIndex(kTaken[i]), line->FieldIndex(kTaken[i])};
  for (client.MoveFirst(); !client.IsEOF(); client.MoveNext()) {
    const int32_t* const place = invoiced.Find(clientId.Long(client));
    if (place == nullptr)
      continue;  // a new line, or one the rewrite refuses
    named[static_cast<size_t>(*place)] = true;
    line->SetAbsolutePosition(*place);
    // The stored line's values fetched once; `line` is not changed here.
    const std::span<const com::Variant> was = line->RowValues();
    for (size_t i = 0; i < kTaken.size(); ++i) {
      const auto [to, from] = taken[i];
      SetAt(client, to, kTaken[i],
            from >= 0 ? was[static_cast<size_t>(from)] : line->GetValue(kTaken[i]));
    }
    client.Update();
    const Currency sold = storedSold.Amount(*line, was);
    if (sold == Currency() || storedKind.Short(*line, was) == kTaxLine)
      continue;
    const std::span<const com::Variant> is = client.RowValues();
    if (clientProduct.Long(client, is) != storedProduct.Long(*line, was) ||
        clientWarehouse.Long(client, is) != storedWarehouse.Long(*line, was))
      call.Refuse(NSYKREG_E_DITL_INFO, kTextInvoicedProduct);
    const Currency quantity = clientQuantity.Amount(client, is);
    if (sold > Currency() ? quantity < sold : quantity > sold)
      call.Refuse(NSYKREG_E_DITL_INFO, kTextBelowInvoiced);
  }
  for (const auto& [id, place] : invoiced) {
    if (named[static_cast<size_t>(place)])
      continue;
    line->SetAbsolutePosition(place);
    if (storedSold.Amount(*line) != Currency() && storedKind.Short(*line) != kTaxLine)
      call.Refuse(NSYKREG_E_DITL_INFO, kTextInvoicedLine);
  }
  client.MoveFirst();
}

// NSykhDenpEndDateFlg: 1 when every line but tax lines is done.
void SetEndFlag(ado::Recordset& header, ado::Recordset& lines) {
  bool allDone = true;
  const nuvtools::RowColumn kind(lines, "NSykdMkbn");
  const nuvtools::RowColumn done(lines, "NSykdSumiFlg");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const std::span<const com::Variant> line = lines.RowValues();
    if (kind.Short(lines, line) != kTaxLine && done.Short(lines, line) == 0)
      allDone = false;
  }
  header.MoveFirst();
  header.SetValue("NSykhDenpEndDateFlg", com::Variant(int32_t{allDone ? 1 : 0}));
  header.Update();
}

// Sets `column` to `value` on every line that holds another, the field found once.
void SetOnEveryLine(ado::Recordset& lines, std::string_view column, const com::Variant& value) {
  const int32_t at = lines.FieldIndex(column);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (at >= 0 && com::SameValue(lines.ValueRef(at), value))
      continue;
    SetAt(lines, at, column, value);
    lines.Update();
  }
}

// The order side of the change by the stored class (S) and the new one (R).
void FollowOrder(const ShipmentCall& call, const SlipWrite& slip, int32_t slipId,
                 int16_t storedClass, int32_t storedOrder, ado::Recordset& header,
                 ado::Recordset& lines, ado::Recordset& storedLines) {
  const OrderBooking booking{slip.programClass, slip.vendorType, true};
  header.MoveFirst();
  const int16_t newClass = Short(header, "NSykhConditionClass");
  const int32_t order = Long(header, "NSykhNJuchID");
  // A reflected slip that leaves its order (or the reflected state) gives it back first.
  if (storedClass == 1 && storedOrder != 0 && (newClass != 1 || storedOrder != order))
    UpdateOrderOnDelete(call, booking, slipId, storedOrder);
  if (order == 0 || newClass != 1)
    return;
  if (storedClass == 1 && storedOrder == order) {
    UpdateOrderOnUpdate(call, booking, slipId, order, lines, &storedLines);
  } else if (storedClass == 0 || storedClass == 1) {
    // The slip is written reflected from now on, each of its lines shipping what it says: a line
    // naming an order line without an instruction (a copy read back, or a reflected slip's,
    // which keeps none) ships its quantity of it in part.
    const nuvtools::RowColumn kind(lines, "NSykdMkbn");
    const nuvtools::RowColumn orderLine(lines, "NSykdNJucdID");
    const nuvtools::RowColumn instruction(lines, "NsykdSiji");
    const int32_t instructionAt = lines.FieldIndex("NsykdSiji");
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      if (kind.Short(lines) != kTaxLine && orderLine.Long(lines) != 0 &&
          instruction.Short(lines) == 0) {
        SetAt(lines, instructionAt, "NsykdSiji", com::Variant(kShipInPart));
        lines.Update();
      }
    }
    UpdateOrderOnInsert(call, booking, header, lines);
  }
  RequireOrderRemain(call, header, lines, true, nullptr);
  SetOnEveryLine(lines, "NsykdSiji", com::Variant(int16_t{0}));
}

// The shipment lock first, the order's inside the order steps; a copy of a slip reflected on its
// order, saved reflected, follows an order whatever else it changes, and takes both at once (the
// order steps join the order's).
void TakeSlipLocks(const ShipmentCall& call, ado::Recordset& client, framework::CProgramLock& lock,
                   framework::CProgramLock& orderLock) {
  client.MoveFirst();
  const bool followsOrder = call.base.GetApprovalMode() != 1 && Long(client, "NSykhNJuchID") != 0 &&
                            client.FieldIndex("NSykhConditionClass") >= 0 &&
                            Short(client, "NSykhConditionClass") == 1;
  if (followsOrder)
    TakeProgramLocks(call, lock, "J9460T", orderLock, "J5240T");
  else
    TakeProgramLock(call, lock, "J9460T");
}

}  // namespace

com::HRESULT UpdateSlip(const ShipmentCall& call, TaxRateTable& taxRates, int32_t slipId,
                        const SlipWrite& slip) {
  if (slip.header == nullptr || slip.lines == nullptr)
    call.Refuse(NSYKREG_E_RSCOUNT, kTextNoRecords);
  const ado::RecordsetPtr client = slip.header->Clone();
  const ado::RecordsetPtr clientLines = slip.lines->Clone();
  RequireRows(call, *client);
  RequireRows(call, *clientLines);
  CheckClientSlip(call, slip.slipKind, *client, *clientLines, {slip.programClass});
  RequireFiguresWithinLimits(call, *client, *clientLines);
  RunPreWriteCheck(call);
  framework::CProgramLock lock;
  framework::CProgramLock orderLock;
  TakeSlipLocks(call, *client, lock, orderLock);
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidShipmentSlipTableComponent);
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  const ado::RecordsetPtr stored = StoredHeader(call, *tables, slipId, slip.slipKind);
  RequireCurrentCopy(call, *client, *stored);
  const int16_t storedClass = Short(*stored, "NSykhConditionClass");
  const int32_t storedOrder = Long(*stored, "NSykhNJuchID");
  // A stored slip of neither class follows no order (FollowOrder): the order's lock goes again.
  if (storedClass != 0 && storedClass != 1)
    orderLock.Unlock();
  RequireNoSaleWhenUnreflected(call, slipId, storedClass);
  client->MoveFirst();
  RequireNoEarlierSale(call, slipId, Long(*client, "NSykhYmd1"));
  const ado::RecordsetPtr storedLines =
      framework::ComponentQuery::Rows(*tables, database::kTableNSykd)
          .Equal("NsykdDkbn", com::Variant(slip.slipKind))
          .Equal("NSykdNHedID", com::Variant(slipId))
          .SortBy("NSykdEda")
          .Open(call.userContext, 3, 3, 3);
  RequireDateInPeriod(call, Long(*client, "NSykhYmd1"));
  RequireDateInPeriod(call, Long(*stored, "NSykhYmd1"));
  RequireMasters(call, *client, *clientLines);
  // Saved reflected, the slip books its order anew when it was not reflected on that order.
  client->MoveFirst();
  const bool booksAnew = call.base.GetApprovalMode() != 1 &&
                         (storedClass != 1 || storedOrder != Long(*client, "NSykhNJuchID"));
  // A reflected slip that stays on its order moves what it ships of the order's lines, mostly
  // nothing else: they are read with the columns that takes (whole where the booking needs more).
  if (call.base.GetApprovalMode() != 1 && !booksAnew && storedOrder != 0)
    ReadNarrowOrderLines(call, storedOrder);
  RequireOrderLinks(call, *client, *clientLines,
                    booksAnew ? OrderBooks::EveryLine : OrderBooks::None);
  RequireDistinctIds(call, *clientLines);
  TakeStoredInvoicing(call, *clientLines, *storedLines);
  SlipStock(call, slip, *stored, *storedLines, 0);

  client->MoveFirst();
  const ado::RecordsetPtr header = BuildHeaderRecord(
      call, {slip.slipKind, false, slip.programClass, slip.vendorType}, *client, stored.get());
  header->SetValue("NSykhID", com::Variant(slipId));
  header->SetValue("NSykhConditionClass",
                   com::Variant(int16_t(call.base.GetApprovalMode() == 1 ? 0 : 1)));
  header->Update();
  const ado::RecordsetPtr lines = BuildDetailRecordset(
      call, taxRates, {slip.slipKind, slip.programClass, slip.vendorType, true, slipId}, *header,
      *clientLines);
  SetEndFlag(*header, *lines);
  RequireOrderQuantity(call, *header, *lines, nullptr);
  FollowOrder(call, slip, slipId, storedClass, storedOrder, *header, *lines, *storedLines);

  const ado::RecordsetPtr asRead = RowCopy(call, nuvschema::MakeNSykhRecordset, *stored);
  header->MoveFirst();
  framework::CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNSykh,
                                            &framework::GetNSykhFieldTable, writer.get(),
                                            asRead.get(), header.get());
  UpdateDetailRecords(call, *lines, *storedLines);
  return SlipStock(call, slip, *header, *lines, -1);
}

}  // namespace nuvnsykregist::regist
