// The linked slip of a replaced reflected slip follows the difference between the versions.
//
// On the order road each stored goods line that takes over an order line is compared with the
// new line that takes over the same order line. The difference d (new quantity minus the stored
// one in the new line's decimals) moves the order line's sold total; the backlog that moves is
// d when the line shrank or d stays within the open remainder, else the open remainder. After
// the move the line is open below its quantity, finished at it, and beyond it takes what was
// delivered as its quantity (an approved order refuses that). Stored lines the new version
// dropped give their quantity back and reopen their order line. A cancelled order takes no
// change at all. A new line that takes its order line whole (NDfSiji 1) leaves it as an insert
// of the new version would: finished, its quantity and amounts at what was delivered, and only
// what was still open taken out of the backlog.
#include "server/sales/regist/NDfRegistLinkedBalancesOnUpdate.h"

#include <utility>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/StepFailure.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistLinkedRoad.h"
#include "server/sales/regist/NDfRegistOrderLinks.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistShipmentLinks.h"
#include "server/sales/regist/NDfRegistStockBalance.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using nuvtools::AmountValue;

constexpr std::string_view kCancelledOrderMessage = kSourceCancelledMessage;

void SetFinish(ado::Recordset& line, int16_t done, int16_t type) {
  line.SetValue("NJucdSumiFlg", com::Variant(done));
  line.SetValue("NJucdSumiFlgType", com::Variant(type));
}

void AddSold(ado::Recordset& line, Currency quantity) {
  line.SetValue("NJucdRuikei", com::Variant(AmountValue(line, "NJucdRuikei") + quantity));
}

struct UpdateWork {
  const RegistCall& call;
  const LinkedOrderTables& tables;
  int16_t orderKind;
  int32_t orderDate;
  bool approved;
  bool cancelled;
  ado::Recordset& header;
  ado::Recordset& asRead;
  ado::Recordset& working;
  std::string_view programClass;
  int16_t vendorType;
};

[[noreturn]] void RefuseCancelled(const UpdateWork& work) {
  framework::RaiseStep(work.call.errorText, NDFREG_E_DITL_INFO, kCancelledOrderMessage);
}

// The working row after its sold total moved: open, finished, or raised to what was delivered.
void SettleChangedLine(UpdateWork& work, int32_t& changed) {
  ado::Recordset& line = work.working;
  const Currency delivered = nuvtools::CurrencyAbs(DeliveredTotal(work.orderKind, line));
  const Currency ordered = nuvtools::CurrencyAbs(AmountValue(line, "NJucdSuryo"));
  const Currency quantity = AmountValue(line, "NJucdSuryo");
  const Currency sold = AmountValue(line, "NJucdRuikei");
  if (delivered < ordered) {
    SetFinish(line, 0, 0);
  } else if (work.orderKind == kOrderReceivedSlip &&
             (sold + AmountValue(line, "NJucdHaraiRuikei") == quantity || sold == quantity)) {
    SetFinish(line, 1, FinishType(work.orderKind, line));
  } else {
    changed = 1;
    if (work.approved && delivered > ordered)
      framework::RaiseStep(work.call.errorText, NDFREG_E_DITL_INFO,
                           work.orderKind == kOrderReceivedSlip ? kOverReceivedOrderMessage
                                                                : kOverPurchaseOrderMessage);
    SetQuantityToDelivered(work.call, work.orderKind, work.orderDate, work.header, line);
    SetFinish(line, 1, FinishType(work.orderKind, line));
  }
}

// A line of the whole-quantity instruction: the order line ends at what was delivered, as after
// an insert of the new version, so its quantity and amounts follow the new sold total and only
// what was still open leaves the backlog. Answers that backlog.
Currency CloseWholeLine(UpdateWork& work, Currency difference, int32_t& changed) {
  ado::Recordset& line = work.working;
  Currency backlog;
  if (ShortValue(line, "NJucdMkbn") == 0) {
    backlog = OpenRemainder(work.orderKind, line);
    AddSold(line, difference);
    if (DeliveredTotal(work.orderKind, line) != AmountValue(line, "NJucdSuryo")) {
      changed = 1;
      SetQuantityToDelivered(work.call, work.orderKind, work.orderDate, work.header, line);
    }
  }
  SetFinish(line, 1, FinishType(work.orderKind, line));
  line.SetValue("NJucdZan", com::Variant(Currency()));
  return backlog;
}

// First pass: the stored goods lines the new version still has, by their difference.
void ApplyChangedLines(UpdateWork& work, ado::Recordset& stored, ado::Recordset& lines,
                       ado::Recordset& applyRows, int32_t& changed) {
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    const int32_t orderLineId = LongValue(stored, "NDfNJucdID");
    if (orderLineId == 0 || ShortValue(stored, "NDfMkbn") != 0)
      continue;
    if (!FindFirst(lines, "NDfNJucdID", orderLineId)) {
      if (work.cancelled)
        RefuseCancelled(work);
      continue;
    }
    const Currency now = AmountValue(lines, "NDfSuryo");
    if (work.cancelled && now != AmountValue(stored, "NDfSuryo"))
      RefuseCancelled(work);
    const Currency before =
        ToLineDecimals(AmountValue(stored, "NDfSuryo"), ShortValue(stored, "NDfSketa"),
                       ShortValue(lines, "NDfSketa"));
    const Currency difference = now - before;
    // A line that takes the whole order line closes it as the insert does, also an order line
    // still open whose quantity did not change.
    const bool closes = ShortValue(lines, "NDfSiji") == kWholeQuantity;
    if (!FindFirst(work.working, "NJucdID", orderLineId) ||
        (difference == Currency() && (!closes || ShortValue(work.working, "NJucdSumiFlg") != 0)))
      continue;
    ado::Recordset& line = work.working;
    if (closes) {
      const Currency backlog = CloseWholeLine(work, difference, changed);
      line.Update();
      WriteLinkedOrderLine(work.call, work.tables, work.asRead, line, work.programClass,
                           work.vendorType, applyRows, backlog);
      continue;
    }
    Currency backlog = difference;
    if (nuvtools::CurrencyAbs(now) >= nuvtools::CurrencyAbs(before)) {
      const Currency open = OpenRemainder(work.orderKind, line);
      if (nuvtools::CurrencyAbs(difference) > nuvtools::CurrencyAbs(open))
        backlog = open;
    }
    AddSold(line, difference);
    SettleChangedLine(work, changed);
    line.SetValue("NJucdZan", com::Variant(CalcOrderLine(work.call, line)));
    line.Update();
    WriteLinkedOrderLine(work.call, work.tables, work.asRead, line, work.programClass,
                         work.vendorType, applyRows, backlog);
  }
}

// Second pass: the stored lines the new version dropped give their quantities back.
void RevertRemovedLines(UpdateWork& work, ado::Recordset& stored, ado::Recordset& lines,
                        ado::Recordset& revertRows) {
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    const int32_t orderLineId = LongValue(stored, "NDfNJucdID");
    if (orderLineId == 0 || FindFirst(lines, "NDfNJucdID", orderLineId) ||
        !FindFirst(work.working, "NJucdID", orderLineId))
      continue;
    ado::Recordset& line = work.working;
    Currency quantity;
    if (ShortValue(line, "NJucdMkbn") == 0) {
      quantity = ToLineDecimals(AmountValue(stored, "NDfSuryo"), ShortValue(stored, "NDfSketa"),
                                ShortValue(line, "NJucdSketa"));
      AddSold(line, -quantity);
      if (nuvtools::CurrencyAbs(DeliveredTotal(work.orderKind, line)) <
          nuvtools::CurrencyAbs(AmountValue(line, "NJucdSuryo")))
        SetFinish(line, 0, 0);
    } else {
      SetFinish(line, 0, 0);
    }
    line.SetValue("NJucdZan", com::Variant(CalcOrderLine(work.call, line)));
    line.Update();
    WriteLinkedOrderLine(work.call, work.tables, work.asRead, line, work.programClass,
                         work.vendorType, revertRows, quantity);
  }
}

}  // namespace

com::HRESULT ApplyOrderLinesOnUpdate(const RegistCall& call, int16_t orderKind, int32_t orderId,
                                     int32_t replacedId, std::string_view programClass,
                                     int16_t vendorType, ado::Recordset& lines,
                                     ado::Recordset& revertRows, ado::Recordset& applyRows,
                                     int32_t& changed) {
  const LinkedOrderTables tables = OpenLinkedOrderTables(call);
  const ado::RecordsetPtr stored = ReadStoredSlipLines(call, replacedId);
  const ado::RecordsetPtr header = ReadLinkedOrderHeader(call, tables, orderKind, orderId);
  if (!HasAnyRow(*header))
    return com::S_OK;
  header->MoveFirst();
  const int32_t orderDate = LongValue(*header, "NJuchYmd1");
  const ado::RecordsetPtr asRead = ReadLinkedOrderLines(call, tables, orderKind, orderId, false);
  if (!HasAnyRow(*asRead))
    return com::S_OK;
  const ado::RecordsetPtr working = WorkingOrderLines(call, *asRead, orderDate);

  UpdateWork work{call,
                  tables,
                  orderKind,
                  orderDate,
                  LongValue(*header, "NJuchCheckDate") != 0,
                  LongValue(*header, "NJuchCloseDate") != 0,
                  *header,
                  *asRead,
                  *working,
                  programClass,
                  vendorType};
  if (HasAnyRow(*stored)) {
    ApplyChangedLines(work, *stored, lines, applyRows, changed);
    RevertRemovedLines(work, *stored, lines, revertRows);
  }
  if (HasAnyRow(lines))
    lines.MoveFirst();
  if (changed == 1 && orderKind == kOrderReceivedSlip) {
    const ado::RecordsetPtr now = ReadLinkedOrderLines(call, tables, orderKind, orderId, false);
    RebuildOrderTaxLines(call, tables, *header, *now, programClass, vendorType);
  }
  return com::S_OK;
}

com::HRESULT UpdateLinkedSlipsOnUpdate(const RegistCall& call, int32_t replacedId,
                                       ado::Recordset& header, ado::Recordset& lines,
                                       std::string_view programClass, int16_t vendorType) {
  header.MoveFirst();
  LinkedRoad road(call, ShortValue(header, "NDfhDkbn"), LongValue(header, "NDfhNSykhID"));
  if (road.ThroughShipment()) {
    const LinkedRoad::ShipmentRows shipment = road.EnterShipment();
    // The replaced version's lines, which the order behind the shipment compares with the new.
    const ado::RecordsetPtr stored = ReadStoredSlipLines(call, replacedId);
    header.MoveFirst();
    ApplyShipmentLinesOnUpdate(call, kShipmentSlip, road.ShipmentId(),
                               LongValue(header, "NDfhYmd1"), programClass, vendorType, lines,
                               replacedId, *shipment.lines);
    UpdateShipmentSlip(call, kShipmentSlip, programClass, vendorType, road.ShipmentId(),
                       *shipment.header);
    const ado::RecordsetPtr clone = lines.Clone();
    UpdateOrderBalanceOnUpdate(call, road.ShipmentOrder(), *clone, *stored, programClass,
                               vendorType);
    road.Leave(programClass, vendorType);
    return com::S_OK;
  }

  header.MoveFirst();
  const int32_t orderId = LongValue(header, "NDfhNJuchID");
  const auto [orderKind, orderHeader] = road.EnterOrder(orderId);
  const ado::RecordsetPtr revertRows = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  const ado::RecordsetPtr applyRows = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  int32_t changed = 0;
  ApplyOrderLinesOnUpdate(call, orderKind, orderId, replacedId, programClass, vendorType, lines,
                          *revertRows, *applyRows, changed);
  UpdateOrderSlip(call, orderKind, programClass, vendorType, changed, orderId, *orderHeader);
  // The order's backlog and arrangement figures follow its lines as the road leaves.
  road.Leave(programClass, vendorType);
  return com::S_OK;
}

}  // namespace nuvndfregist::regist
