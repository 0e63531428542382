// The linked slip of a slip saved reflected.
//
// A sales slip made from a shipment invoices the shipment lines and, through them, the order
// the shipment came from; every other slip moves the lines of its order received (sales) or
// purchase order (any other kind). On the order road the slip's lines say what they do to their
// order line (NDfSiji):
//
//   1 whole quantity  the line is finished; a goods line is sold what the slip sold and its
//                     quantity becomes what was delivered (a short delivery shrinks the order)
//   2 partial         sold grows; the line finishes when it reaches its quantity; beyond it the
//                     quantity grows to what was delivered, which an approved order refuses
//   3 correction      the goods line takes the slip's quantity (in its own decimals), its units
//                     per case, and is finished at what was delivered
//
// A quantity grown past the line's own order is a raise (server/framework/OrderLineRaises.h),
// worked out from that order and given back as soon as less is delivered again, by whichever
// slip; a whole quantity short of the own order and a correction set the order itself.
//
// Open lines the slip leaves out are released, on the insert road only: cut to what was
// delivered, or deleted when nothing was. The backlog that moves (the open remainder consumed
// or released) goes to the stock update as the order kind's rows, taken out of the backlog.
//
// An order line that shipments delivered (NJucdHaraiRuikei of an order received) counts those
// quantities as delivered when it is released: it is cut to sold + shipped and never deleted,
// since shipment lines still name it, and only its open remainder leaves the backlog. So is a line
// a shipment line names of which nothing counts as delivered (the shipment awaits approval, or
// its remainder was cancelled in transit): a shipment never names a line that is gone.
#include "server/sales/regist/NDfRegistLinkedBalances.h"

#include <set>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/framework/NuvBase.h"
#include "server/framework/OrderTaxLineRewrite.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/ProgramLockStep.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistLinkedRoad.h"
#include "server/sales/regist/NDfRegistOrderImages.h"
#include "server/sales/regist/NDfRegistOrderLinks.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistShipmentLinks.h"
#include "server/sales/regist/NDfRegistStockBalance.h"
#include "server/sales/regist/NDfRegistTaxLines.h"

namespace nuvndfregist::regist {

using com::Currency;
using framework::CBOHanCommon;
using framework::CNuvBase;
using framework::ComponentQuery;
using nuvtools::AmountValue;

// ---- Shared with the update counterpart and the reversal ---------------------------------------

void LockLinkedProgram(const RegistCall& call, framework::CProgramLock& lock,
                       std::string_view lockId) {
  if (const auto refused = framework::TakeSaverLock(call.object.GetOriginalCallerName(), lock,
                                                    lockId, kProgramLockMessage))
    framework::RaiseStep(call.errorText, NDFREG_E_PRG_LOCK, *refused);
}

ado::RecordsetPtr WorkingOrderLines(const RegistCall& call, ado::Recordset& asRead,
                                    int32_t orderDate) {
  const ado::RecordsetPtr working = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  std::vector<int32_t> products;
  if (HasAnyRow(asRead)) {
    for (asRead.MoveFirst(); !asRead.IsEOF(); asRead.MoveNext()) {
      products.push_back(LongValue(asRead, "NJucdNSmsmOldID"));
      CNuvBase::CopyRecord(*working, asRead, true);
    }
  }
  LoadProducts(call, products, orderDate);
  return working;
}

LinkedOrderTables OpenLinkedOrderTables(const RegistCall& call) {
  return OpenSlipTables(call, components::kClsidOrderLineComponent);
}

ado::RecordsetPtr ReadLinkedOrderHeader(const RegistCall& call, const LinkedOrderTables& tables,
                                        int16_t orderKind, int32_t orderId) {
  return ComponentQuery::Rows(*tables.query, database::kTableNJuch)
      .Equal("NJuchDkbn", com::Variant(orderKind))
      .Equal("NJuchID", com::Variant(orderId))
      .Open(call.userContext, 3, 3, 3);
}

ado::RecordsetPtr ReadLinkedOrderLines(const RegistCall& call, const LinkedOrderTables& tables,
                                       int16_t orderKind, int32_t orderId, bool openOnly) {
  ComponentQuery query = ComponentQuery::Rows(*tables.query, database::kTableNJucd);
  query.Equal("NJucdDkbn", com::Variant(orderKind)).Equal("NJucdNHedID", com::Variant(orderId));
  if (openOnly)
    query.Equal("NJucdSumiFlg", com::Variant(int16_t{0}));
  return query.SortBy("NJucdEda").Open(call.userContext, 3, 3, 3);
}

ado::RecordsetPtr ReadStoredSlipLines(const RegistCall& call, int32_t slipId) {
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  return ComponentQuery::Rows(*slips, database::kTableNDf)
      .Equal("NDfNHedID", com::Variant(slipId))
      .SortBy("NDfEda")
      .Open(call.userContext, 3, 3, 3);
}

Currency ToLineDecimals(Currency quantity, int16_t fromDecimals, int16_t toDecimals) {
  const int code = toDecimals == 0 ? 8 : toDecimals == 1 ? 7 : toDecimals == 2 ? 6 : 5;
  return nuvtools::ConvertQuantityPrecision(quantity, fromDecimals, toDecimals, code);
}

Currency DeliveredTotal(int16_t orderKind, const ado::Recordset& orderLine) {
  const Currency sold = AmountValue(orderLine, "NJucdRuikei");
  return orderKind == kOrderReceivedSlip ? sold + AmountValue(orderLine, "NJucdHaraiRuikei") : sold;
}

Currency OpenRemainder(int16_t orderKind, const ado::Recordset& orderLine) {
  return AmountValue(orderLine, "NJucdSuryo") - DeliveredTotal(orderKind, orderLine);
}

int16_t FinishType(int16_t orderKind, const ado::Recordset& orderLine) {
  if (orderKind != kOrderReceivedSlip)
    return kPurchaseSlip;
  return AmountValue(orderLine, "NJucdHaraiRuikei") != Currency() ? int16_t{2} : kSalesSlip;
}

void SetQuantityToDelivered(const RegistCall& call, int16_t orderKind, int32_t orderDate,
                            ado::Recordset& orderHeader, ado::Recordset& working) {
  const Currency previous = AmountValue(working, "NJucdSuryo");
  const Currency delivered = DeliveredTotal(orderKind, working);
  working.SetValue("NJucdSuryo", com::Variant(delivered));
  working.SetValue("NJucdHako", com::Variant(framework::CCalcBaika::CalcCaseCount(
                                    ShortValue(working, "NJucdIri"),
                                    ShortValue(working, "NJucdHako"), delivered)));
  working.Update();
  orderHeader.MoveFirst();
  RecalcOrderAmounts(call, orderKind, previous, orderDate, orderHeader, working);
}

void WriteLinkedOrderLine(const RegistCall& call, const LinkedOrderTables& tables,
                          ado::Recordset& asRead, ado::Recordset& working,
                          std::string_view programClass, int16_t vendorType,
                          ado::Recordset& stockRows, Currency backlog) {
  working.SetValue("NJucdProgramClass", com::Variant(programClass));
  working.SetValue("NJucdVendorType", com::Variant(vendorType));
  working.Update();
  const ado::RecordsetPtr edited = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  const ado::RecordsetPtr stored = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  CNuvBase::CopyRecord(*edited, working, true);
  const int32_t id = LongValue(working, "NJucdID");
  for (asRead.MoveFirst(); !asRead.IsEOF(); asRead.MoveNext()) {
    if (LongValue(asRead, "NJucdID") == id) {
      CNuvBase::CopyRecord(*stored, asRead, true);
      break;
    }
  }
  edited->MoveFirst();
  stored->MoveFirst();
  CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNJucd,
                                 &framework::GetNJucdFieldTable, tables.writer.get(), stored.get(),
                                 edited.get());
  CNuvBase::CopyRecord(stockRows, working, true);
  stockRows.SetValue("NJucdSuryo", com::Variant(backlog));
  stockRows.Update();
}

void DeleteLinkedOrderLine(const RegistCall& call, const LinkedOrderTables& tables,
                           int32_t orderLineId) {
  const ado::RecordsetPtr key = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  ado::AppendRow(*key, {{"NJucdID", com::Variant(orderLineId)}});
  key->MoveFirst();
  framework::CheckComResult(
      tables.writer->DeleteRecords(call.userContext, database::kTableNJucd, key.get()));
}

void RebuildOrderTaxLines(const RegistCall& call, const LinkedOrderTables& tables,
                          ado::Recordset& orderHeader, ado::Recordset& lines,
                          std::string_view programClass, int16_t vendorType) {
  if (!HasAnyRow(lines))
    return;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (ShortValue(lines, "NJucdMkbn") == kConsumptionTaxLine)
      DeleteLinkedOrderLine(call, tables, LongValue(lines, "NJucdID"));
  }
  lines.MoveFirst();
  orderHeader.MoveFirst();
  InsertOrderTaxLines(call, TaxRateTable(call), programClass, vendorType, orderHeader, lines);
}

void RewriteOrderTaxLines(const RegistCall& call, int32_t orderId, std::string_view programClass,
                          int16_t vendorType) {
  const LinkedOrderTables tables = OpenSlipTables(call, components::kClsidOrderSlipTableComponent);
  const ado::RecordsetPtr header = ReadLinkedOrderHeader(call, tables, kOrderReceivedSlip, orderId);
  if (!HasAnyRow(*header))
    return;
  header->MoveFirst();
  const ado::RecordsetPtr lines =
      ReadLinkedOrderLines(call, tables, kOrderReceivedSlip, orderId, false);
  const ado::RecordsetPtr made =
      MakeOrderTaxLines(call, TaxRateTable(call), programClass, vendorType, *header, *lines);
  framework::RewriteOrderTaxLines(call.userContext, *tables.query, *tables.writer, orderId, *made);
}

framework::OrderLineRecalc RaisedLineAmounts(const RegistCall& call, int16_t orderKind,
                                             ado::Recordset& orderHeader) {
  return [&call, orderKind, &orderHeader](ado::Recordset& line, Currency ownQuantity) {
    orderHeader.MoveFirst();
    RecalcOrderAmounts(call, orderKind, ownQuantity, LongValue(orderHeader, "NJuchYmd1"),
                       orderHeader, line);
  };
}

framework::ImageCaller OrderImageCaller(const RegistCall& call) {
  return {call.userContext, call.errorText, NDFREG_E_CREATE_IF};
}

// ---- The order road's balances -----------------------------------------------------------------

namespace {

constexpr int16_t kPartial = 2;
constexpr int16_t kCorrection = 3;

// One ApplyOrderLines call's working state: the order as read and the working copy of its open
// lines, on which every change is made before it is written.
struct OrderWork {
  const RegistCall& call;
  const LinkedOrderTables& tables;
  int16_t orderKind;
  int32_t orderDate;
  bool approved;
  ado::Recordset& header;
  ado::Recordset& asRead;
  ado::Recordset& working;
  std::string_view programClass;
  int16_t vendorType;
  ado::Recordset& stockRows;
  int32_t& changed;
  std::set<int32_t> finished;  // the order's finished lines
  framework::OrderLineRaises& raises;
};

void AddSold(ado::Recordset& line, Currency quantity) {
  line.SetValue("NJucdRuikei", com::Variant(AmountValue(line, "NJucdRuikei") + quantity));
}

void Finish(OrderWork& work) {
  work.working.SetValue("NJucdSumiFlg", com::Variant(int16_t{1}));
  work.working.SetValue("NJucdSumiFlgType", com::Variant(FinishType(work.orderKind, work.working)));
}

void RaiseToDelivered(OrderWork& work) {
  SetQuantityToDelivered(work.call, work.orderKind, work.orderDate, work.header, work.working);
}

// The goods line's quantity follows what was delivered of it beyond its own order
// (framework::OrderLineRaises); answers whether it was raised or given back.
bool FollowDelivered(OrderWork& work) {
  ado::Recordset& line = work.working;
  const Currency delivered = DeliveredTotal(work.orderKind, line);
  const framework::RaiseMove move = work.raises.Plan(line, delivered, true);
  return work.raises.Apply(move, line, delivered,
                           RaisedLineAmounts(work.call, work.orderKind, work.header));
}

// A whole-quantity line sets its order line to what was delivered: beyond its own order a raise,
// short of it the order itself.
void SetToDelivered(OrderWork& work) {
  ado::Recordset& line = work.working;
  const Currency delivered = nuvtools::CurrencyAbs(DeliveredTotal(work.orderKind, line));
  if (delivered >= nuvtools::CurrencyAbs(work.raises.OwnQuantity(line))) {
    if (FollowDelivered(work))
      work.changed = 1;
    return;
  }
  work.raises.TakeOwnBack(line);
  work.changed = 1;
  RaiseToDelivered(work);
}

[[noreturn]] void RefuseBeyondApprovedOrder(const OrderWork& work) {
  framework::RaiseStep(
      work.call.errorText, NDFREG_E_DITL_INFO,
      work.orderKind == kOrderReceivedSlip ? kOverReceivedOrderMessage : kOverPurchaseOrderMessage);
}

// The saved line's instruction on the working row; answers the backlog that moves.
Currency ApplyInstruction(OrderWork& work, ado::Recordset& saved, int16_t instruction) {
  ado::Recordset& line = work.working;
  const bool goods = ShortValue(line, "NJucdMkbn") == 0;
  const Currency quantity = AmountValue(saved, "NDfSuryo");
  Currency backlog;
  if (instruction == kWholeQuantity) {
    if (goods) {
      backlog = OpenRemainder(work.orderKind, line);
      AddSold(line, quantity);
      if (DeliveredTotal(work.orderKind, line) != AmountValue(line, "NJucdSuryo"))
        SetToDelivered(work);
    }
    Finish(work);
    line.SetValue("NJucdZan", com::Variant(Currency()));
  } else if (instruction == kPartial) {
    backlog = OpenRemainder(work.orderKind, line);
    if (nuvtools::CurrencyAbs(quantity) <= nuvtools::CurrencyAbs(backlog))
      backlog = quantity;
    // Only a goods line is sold anything: the delete takes back what goods lines were sold.
    if (goods)
      AddSold(line, quantity);
    const Currency delivered = nuvtools::CurrencyAbs(DeliveredTotal(work.orderKind, line));
    const Currency ordered = nuvtools::CurrencyAbs(AmountValue(line, "NJucdSuryo"));
    if (delivered >= ordered) {
      if (work.approved && delivered > ordered)
        RefuseBeyondApprovedOrder(work);
      work.changed = 1;
      // Beyond its own order the line is raised; at it, its amounts follow its quantity.
      if (!FollowDelivered(work) && !work.raises.Raised(LongValue(line, "NJucdID")))
        RaiseToDelivered(work);
      Finish(work);
    } else if (work.raises.Raised(LongValue(line, "NJucdID")) && FollowDelivered(work)) {
      work.changed = 1;
    }
    line.SetValue("NJucdZan", com::Variant(CalcOrderLine(work.call, line)));
  } else {
    if (goods) {
      work.raises.TakeOwnBack(line);
      backlog = OpenRemainder(work.orderKind, line);
      if (backlog != quantity)
        work.changed = 1;
      line.SetValue("NJucdIri", com::Variant(ShortValue(saved, "NDfIri")));
      AddSold(line, ToLineDecimals(quantity, ShortValue(saved, "NDfSketa"),
                                   ShortValue(line, "NJucdSketa")));
      RaiseToDelivered(work);
    }
    Finish(work);
    line.SetValue("NJucdZan", com::Variant(Currency()));
  }
  line.Update();
  return backlog;
}

// The instruction a saved line carries out. A line without one leaves its order line alone (a
// client's line without one is left out of the slip); a line with one this system does not know
// is written and takes its order line over in part: every written line that names an order line
// counts in what was sold of it, as its delete takes it back.
int16_t InstructionOf(ado::Recordset& line) {
  const int16_t instruction = ShortValue(line, "NDfSiji");
  if (instruction == 0)
    return 0;
  if (instruction == kWholeQuantity || instruction == kCorrection)
    return instruction;
  return kPartial;
}

// A saved line may not take over an order line that is finished: nothing would count what it
// sold, and its delete would take back what it never added. Refused as the approval refuses it.
[[noreturn]] void RefuseFinishedLine(const OrderWork& work) {
  framework::RaiseStep(
      work.call.errorText, NDFREG_E_DITL_INFO,
      work.orderKind == kOrderReceivedSlip ? kOrderShippedMessage : kOrderArrivedMessage);
}

// Each saved line that takes over an open order line applies its instruction to it.
void MatchSavedLines(OrderWork& work, ado::Recordset& lines) {
  if (!HasAnyRow(lines))
    return;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t orderLineId = LongValue(lines, "NDfNJucdID");
    const int16_t instruction = InstructionOf(lines);
    if (orderLineId == 0 || instruction == 0)
      continue;
    if (!FindFirst(work.working, "NJucdID", orderLineId)) {
      if (work.finished.contains(orderLineId))
        RefuseFinishedLine(work);
      continue;
    }
    const Currency backlog = ApplyInstruction(work, lines, instruction);
    WriteLinkedOrderLine(work.call, work.tables, work.asRead, work.working, work.programClass,
                         work.vendorType, work.stockRows, backlog);
  }
}

bool FirstLineReflected(ado::Recordset& lines) {
  if (!HasAnyRow(lines))
    return false;
  lines.MoveFirst();
  return ShortValue(lines, "NDfConditionClass") == 1;
}

// Whether a shipment slip's line names order line `orderLineId`: whatever of it counts as
// delivered yet (an unreflected shipment, a remainder cancelled in transit), the line may not go.
bool NamedByShipment(const RegistCall& call, int32_t orderLineId) {
  const auto shipments = CreateComponent<components::ITableQueryFactory>(
      components::kClsidShipmentSlipTableComponent, call.errorText);
  return ComponentQuery::Count(*shipments, database::kTableNSykd)
             .Equal("NSykdNJucdID", com::Variant(orderLineId))
             .OpenCount(call.userContext, 3, 3, 3) > 0;
}

// The open order lines that no saved line takes over are released; answers whether one was
// deleted.
bool ReleaseUntakenLines(OrderWork& work, ado::Recordset& lines) {
  const bool reflected = FirstLineReflected(lines);
  const int16_t countedKind = work.orderKind == kOrderReceivedSlip ? kSalesSlip : kPurchaseSlip;
  bool deleted = false;
  ado::Recordset& line = work.working;
  if (!HasAnyRow(line))
    return false;
  for (line.MoveFirst(); !line.IsEOF(); line.MoveNext()) {
    const int32_t orderLineId = LongValue(line, "NJucdID");
    if (ShortValue(line, "NJucdMkbn") == kConsumptionTaxLine ||
        FindFirst(lines, "NDfNJucdID", orderLineId))
      continue;
    if (work.approved && reflected)
      framework::RaiseStep(work.call.errorText, NDFREG_E_DITL_INFO,
                           work.orderKind == kOrderReceivedSlip ? kApprovedReceivedLinesMessage
                                                                : kApprovedPurchaseLinesMessage);
    const auto slips = CreateComponent<components::ITableQueryFactory>(
        components::kClsidSalesSlipTableComponent, work.call.errorText);
    const int32_t users = ComponentQuery::Count(*slips, database::kTableNDf)
                              .Equal("NDfDkbn", com::Variant(countedKind))
                              .Equal("NDfConditionClass", com::Variant(int16_t{0}))
                              .OneOf("NDfNJucdID", com::Variant(orderLineId))
                              .OpenCount(work.call.userContext, 3, 3, 3);
    if (users != 0)
      framework::RaiseStep(
          work.call.errorText, NDFREG_E_DITL_INFO,
          countedKind == kSalesSlip
              ? "他の未反映売上伝票で使用されている受注明細を削除することはできません。"
              : "他の未反映仕入伝票で使用されている発注明細を削除することはできません。");
    work.changed = 1;
    const bool goods = ShortValue(line, "NJucdMkbn") == 0;
    Currency backlog;
    if (goods)
      backlog = OpenRemainder(work.orderKind, line);
    const bool delivered =
        goods &&
        (DeliveredTotal(work.orderKind, line) != Currency() ||
         (work.orderKind == kOrderReceivedSlip && NamedByShipment(work.call, orderLineId)));
    if (delivered) {
      work.raises.TakeOwnBack(line);
      RaiseToDelivered(work);
      line.SetValue("NJucdSumiFlg", com::Variant(int16_t{1}));
      line.SetValue("NJucdZan", com::Variant(CalcOrderLine(work.call, line)));
      line.Update();
      WriteLinkedOrderLine(work.call, work.tables, work.asRead, line, work.programClass,
                           work.vendorType, work.stockRows, backlog);
    } else {
      deleted = true;
      work.raises.Forget(orderLineId);
      DeleteLinkedOrderLine(work.call, work.tables, orderLineId);
      CNuvBase::CopyRecord(work.stockRows, line, true);
      work.stockRows.SetValue("NJucdSuryo", com::Variant(backlog));
      work.stockRows.Update();
    }
  }
  return deleted;
}

std::set<int32_t> FinishedLines(const RegistCall& call, const LinkedOrderTables& tables,
                                int16_t orderKind, int32_t orderId) {
  std::set<int32_t> finished;
  const ado::RecordsetPtr all = ReadLinkedOrderLines(call, tables, orderKind, orderId, false);
  if (!HasAnyRow(*all))
    return finished;
  for (all->MoveFirst(); !all->IsEOF(); all->MoveNext()) {
    if (ShortValue(*all, "NJucdSumiFlg") != 0)
      finished.insert(LongValue(*all, "NJucdID"));
  }
  return finished;
}

// After a deletion the order's lines run 0, 1, 2 ... again. Tax lines keep their numbers from
// 10,001 on, which is what tells them apart in line order.
void Renumber(const OrderWork& work, ado::Recordset& lines) {
  int16_t number = 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (ShortValue(lines, "NJucdMkbn") == kConsumptionTaxLine)
      continue;
    const ado::RecordsetPtr edited = EmptyLayout(work.call, nuvschema::MakeNJucdRecordset);
    const ado::RecordsetPtr stored = EmptyLayout(work.call, nuvschema::MakeNJucdRecordset);
    CNuvBase::CopyRecord(*edited, lines, true);
    CNuvBase::CopyRecord(*stored, lines, true);
    edited->MoveFirst();
    stored->MoveFirst();
    edited->SetValue("NJucdEda", com::Variant(number));
    edited->SetValue("NJucdProgramClass", com::Variant(work.programClass));
    edited->SetValue("NJucdVendorType", com::Variant(work.vendorType));
    edited->Update();
    CBOHanCommon::SetFieldsByTable(work.call.userContext, database::kTableNJucd,
                                   &framework::GetNJucdFieldTable, work.tables.writer.get(),
                                   stored.get(), edited.get());
    ++number;
  }
}

}  // namespace

com::HRESULT ApplyOrderLines(const RegistCall& call, int16_t orderKind, int32_t orderId,
                             std::string_view programClass, int16_t vendorType,
                             ado::Recordset& lines, ado::Recordset& stockRows, int32_t& changed,
                             int32_t fromUpdate) {
  const LinkedOrderTables tables = OpenLinkedOrderTables(call);
  const ado::RecordsetPtr header = ReadLinkedOrderHeader(call, tables, orderKind, orderId);
  // An order no longer stored has nothing to follow the slip.
  if (!HasAnyRow(*header))
    return com::S_OK;
  header->MoveFirst();
  const int32_t orderDate = LongValue(*header, "NJuchYmd1");
  const bool approved = LongValue(*header, "NJuchCheckDate") != 0;
  const ado::RecordsetPtr asRead = ReadLinkedOrderLines(call, tables, orderKind, orderId, true);
  const ado::RecordsetPtr working = WorkingOrderLines(call, *asRead, orderDate);
  framework::OrderLineRaises raises(OrderImageCaller(call), orderId);

  OrderWork work{call,
                 tables,
                 orderKind,
                 orderDate,
                 approved,
                 *header,
                 *asRead,
                 *working,
                 programClass,
                 vendorType,
                 stockRows,
                 changed,
                 FinishedLines(call, tables, orderKind, orderId),
                 raises};
  MatchSavedLines(work, lines);
  const bool deleted = fromUpdate == 0 && ReleaseUntakenLines(work, lines);
  if (HasAnyRow(lines))
    lines.MoveFirst();
  if (!deleted && changed == 0)
    return com::S_OK;

  const ado::RecordsetPtr now = ReadLinkedOrderLines(call, tables, orderKind, orderId, false);
  if (!HasAnyRow(*now))
    return com::S_OK;
  if (deleted)
    Renumber(work, *now);
  if (changed == 1 && orderKind == kOrderReceivedSlip)
    RebuildOrderTaxLines(call, tables, *header, *now, programClass, vendorType);
  return com::S_OK;
}

// ---- The driver
// ----------------------------------------------------------------------------------

com::HRESULT UpdateLinkedSlips(const RegistCall& call, ado::Recordset& header,
                               ado::Recordset& lines, std::string_view programClass,
                               int16_t vendorType, int32_t fromUpdate) {
  header.MoveFirst();
  LinkedRoad road(call, ShortValue(header, "NDfhDkbn"), LongValue(header, "NDfhNSykhID"));
  if (road.ThroughShipment()) {
    const LinkedRoad::ShipmentRows shipment = road.EnterShipment();
    header.MoveFirst();
    ApplyShipmentLines(call, kShipmentSlip, road.ShipmentId(), LongValue(header, "NDfhYmd1"),
                       programClass, vendorType, lines, *shipment.lines);
    UpdateShipmentSlip(call, kShipmentSlip, programClass, vendorType, road.ShipmentId(),
                       *shipment.header);
    // The order behind the shipment follows under the shipment screen's lock alone.
    const ado::RecordsetPtr clone = lines.Clone();
    UpdateOrderBalance(call, road.ShipmentOrder(), *clone, programClass, vendorType, false, false);
    road.Leave(programClass, vendorType);
    return com::S_OK;
  }

  header.MoveFirst();
  const int32_t orderId = LongValue(header, "NDfhNJuchID");
  const auto [orderKind, orderHeader] = road.EnterOrder(orderId);
  const ado::RecordsetPtr stockRows = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  int32_t changed = 0;
  OrderImages images(call, orderId);
  ApplyOrderLines(call, orderKind, orderId, programClass, vendorType, lines, *stockRows, changed,
                  fromUpdate);
  UpdateOrderSlip(call, orderKind, programClass, vendorType, changed, orderId, *orderHeader);
  header.MoveFirst();
  images.Keep(LongValue(header, "NDfhID"));
  // What the slip took over or released leaves the order's backlog and, of a purchase order made
  // from an estimate, its arrangement figures as the road leaves.
  road.Leave(programClass, vendorType);
  return com::S_OK;
}

}  // namespace nuvndfregist::regist
