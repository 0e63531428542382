/*
 * Carries a slip's approval, or its withdrawal, over to the shipment or order the slip was made
 * from, and hands the linked rows back as they stand afterwards. The entry point at the bottom
 * chooses between the shipment, the order and the taking back from the order. The two writing
 * roads share a pattern: take the program lock, find the stored row for a slip line, change a copy
 * of it, write the copy, then update the linked header. The order's backlog is read before the
 * order changes and moved after, so the order of these calls decides whether the difference comes
 * out right.
 */
#include "server/sales/regist/NDfRegistApprovalLinks.h"

#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/framework/NuvBase.h"
#include "server/framework/OrderBacklog.h"
#include "server/framework/OrderTaxLineRewrite.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistArrangementFigures.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistLinkedReversal.h"
#include "server/sales/regist/NDfRegistLinkedSlips.h"
#include "server/sales/regist/NDfRegistOrderImages.h"
#include "server/sales/regist/NDfRegistOrderLinks.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistSaveSteps.h"
#include "server/sales/regist/NDfRegistShipmentLinks.h"
#include "server/sales/regist/NDfRegistStockBalance.h"
#include "server/sales/regist/NDfRegistTaxLines.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using framework::CBOHanCommon;
using framework::CNuvBase;
using framework::ComponentQuery;
using nuvtools::AmountValue;

constexpr int16_t kNotCarried = 2;  // NDfKu of a line that takes no part
constexpr int16_t kCloseLine = 3;   // NDfSiji: the slip closes its order line
// Written to NJucdSumiFlgType when a sales slip finishes an order line that also has a quantity in
// NJucdHaraiRuikei; otherwise the finishing slip's own kind is written there.
constexpr int16_t kDoneByBoth = 2;
// The direction that adds the slip's quantities. The paths compare with this one value and treat
// any other direction as taking back.
constexpr int16_t kReflect = -1;

// Gives a separate recordset holding the row `stored` stands on, so the caller must have
// positioned `stored` first. Changes to the copy leave `stored` as it was read, which lets a
// second copy serve as the row before the change.
template <class Make>
ado::RecordsetPtr CopyRow(const RegistCall& call, Make make, const ado::Recordset& stored) {
  ado::RecordsetPtr copy = EmptyLayout(call, make);
  CNuvBase::CopyRecord(*copy, stored, true);
  copy->MoveFirst();
  return copy;
}

using Tables = SlipTables;

// B: the shipment lines the slip invoices, then the order the shipment came from.
void ShipmentPath(const RegistCall& call, int32_t shipmentId, int32_t orderId,
                  ado::Recordset& lines, int16_t direction, std::string_view programClass,
                  int16_t vendorType, LinkedSlipRows& worked) {
  // Taken before the reads, because the new cumulative quantities are computed from what is read
  // here and then written back.
  framework::CProgramLock lock;
  LockLinkedProgram(call, lock, "J9460T");
  const Tables shipments = OpenSlipTables(call, components::kClsidShipmentSlipTableComponent);
  const ado::RecordsetPtr stored = ReadShipmentLines(call, *shipments.query, shipmentId);
  const ado::RecordsetPtr header = ReadShipmentHeader(call, *shipments.query, shipmentId);
  // Without a stored header or lines nothing is written: the rows in `worked` stay null and the
  // order is not touched either.
  if (!HasAnyRow(*stored) || !HasAnyRow(*header))
    return;
  if (HasAnyRow(lines)) {
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      if (ShortValue(lines, "NDfKu") == kNotCarried)
        continue;
      // A slip line with no counterpart in this shipment is passed over. For the others the search
      // leaves `stored` on the matching row, which the two copies below rely on.
      if (!FindFirst(*stored, "NSykdID", LongValue(lines, "NDfNSykdID")))
        continue;
      const ado::RecordsetPtr changed = CopyRow(call, nuvschema::MakeNSykdRecordset, *stored);
      ado::Recordset& line = *changed;
      // A line already fully invoiced takes nothing more. This holds for the reflecting direction
      // only, since a withdrawal has to reopen just such lines.
      if (direction == kReflect && ShortValue(line, "NSykdSumiFlg") == 1)
        continue;
      const Currency quantity = AmountValue(lines, "NDfSuryo");
      const Currency shipped = AmountValue(line, "NSykdSuryo");
      // Both cumulative fields count against the shipped quantity, but only NSykdRuikei is changed
      // below. With 4 and 2 already taken of 10 shipped, a slip line of 4 brings the total to 10
      // and NSykdRuikei to 8.
      const Currency taken = AmountValue(line, "NSykdRuikei") + AmountValue(line, "NSykdRuikei2");
      if (ShortValue(line, "NSykdMkbn") == 0) {
        const Currency now = direction == kReflect ? taken + quantity : taken - quantity;
        // The sign of the slip line picks the limit: with 10 shipped and 6 taken, a line of 5
        // reaches 11 and is refused, while returns are refused on passing below a negative shipped
        // quantity. Taking a positive quantity back can fall below the shipped figure without a
        // refusal.
        if ((now > shipped && quantity > Currency()) || (now < shipped && quantity <= Currency()))
          framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO,
                               "未反映売上伝票において積送残以上の数の登録はできません。");
        // Exactly reaching the shipped quantity sets the flag and anything else clears it, so
        // taking 4 back from a full 10 reopens the line.
        line.SetValue("NSykdSumiFlg", com::Variant(int16_t(now == shipped ? 1 : 0)));
        const Currency invoiced = AmountValue(line, "NSykdRuikei");
        line.SetValue("NSykdRuikei", com::Variant(direction == kReflect ? invoiced + quantity
                                                                        : invoiced - quantity));
      } else {
        // Lines with another NSykdMkbn have no quantity to compare: one reflection finishes them
        // and the withdrawal opens them again.
        line.SetValue("NSykdSumiFlg", com::Variant(int16_t(direction == kReflect ? 1 : 0)));
      }
      // Calculated after the flag and the cumulative quantity are set, because the calculation is
      // handed the line with its new values.
      line.SetValue("NSykdSekisouGaku", com::Variant(CalcShipmentLine(call, line)));
      line.SetValue("NSykdProgramClass", com::Variant(programClass));
      line.SetValue("NSykdVendorType", com::Variant(vendorType));
      line.Update();
      // The writer gets two rows: this fresh copy with the values as stored, and `line` with the
      // new ones.
      const ado::RecordsetPtr target = CopyRow(call, nuvschema::MakeNSykdRecordset, *stored);
      CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNSykd,
                                     &framework::GetNSykdFieldTable, shipments.writer.get(),
                                     target.get(), &line);
    }
  }
  worked.shipmentHeader = EmptyLayout(call, nuvschema::MakeNSykhRecordset);
  UpdateShipmentSlip(call, kShipmentSlip, programClass, vendorType, shipmentId,
                     *worked.shipmentHeader);
  framework::OrderBacklog backlog(call.userContext, call.errorText, NDFREG_E_CREATE_IF);
  // Read only now, but still before UpdateOrderBalance, the first step here that changes the
  // order. Read after it, the backlog would have no earlier state to compare with.
  backlog.Read(orderId);
  UpdateOrderBalance(call, orderId, lines, programClass, vendorType, direction != kReflect, true);
  backlog.Move(orderId, programClass, vendorType);
  // Read again because `stored` still holds the lines from before the writes.
  worked.shipmentLines = ReadShipmentLines(call, *shipments.query, shipmentId);
}

// What every line of OrderPath works with.
struct OrderPathWork {
  // The references and the string view point at locals and arguments of OrderPath, so this object
  // must not outlive that call.
  const RegistCall& call;
  int16_t slipKind;
  int16_t orderKind;
  int16_t direction;
  std::string_view programClass;
  int16_t vendorType;
  int32_t orderDate;
  bool approvedOrder;
  ado::Recordset& header;
  components::IRecordWriter& writer;
  // One object for the whole order, shared by its lines, so raises are followed across the loop
  // and not line by line.
  framework::OrderLineRaises& raises;
};

// A goods line the slip closes: the order line's quantity becomes what it reached, and its cases
// and amounts follow. Answers the line's cumulative quantity.
Currency CloseOrderPathLine(const OrderPathWork& work, ado::Recordset& lines,
                            ado::Recordset& stored, ado::Recordset& line, Currency now,
                            Currency shippedUnsold) {
  const RegistCall& call = work.call;
  // Closing would alter the ordered quantity, which an approved order does not allow. Lines that
  // stay within the order never come here and are reflected on an approved order too.
  if (work.approvedOrder)
    framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO,
                         work.orderKind == kOrderReceivedSlip ? kApprovedReceivedLinesMessage
                                                              : kApprovedPurchaseLinesMessage);
  // The quantity is fitted to the decimals of both lines first, so that the ordered quantity, the
  // cases, the amounts and the returned figure start from the same number.
  const Currency reached =
      ToLineDecimals(now, ShortValue(lines, "NDfSketa"), ShortValue(line, "NJucdSketa"));
  // Beyond the order a raise, given back when less is delivered again; a correction sets the
  // order itself.
  if (ShortValue(lines, "NDfSiji") != kCloseLine) {
    work.raises.Follow(line, reached, true, RaisedLineAmounts(call, work.orderKind, work.header));
    // The caller had added `shippedUnsold` to compare with the order, and it comes off again here
    // so that NJucdRuikei does not absorb it. With NJucdRuikei 4, NJucdHaraiRuikei 3 and a slip of
    // 5 on an order of 10, `now` is 12 and the answer is 9.
    return work.orderKind == kOrderReceivedSlip ? reached - shippedUnsold : reached;
  }
  // Must come before the new quantity is set: it works on the line as it stood, and afterwards
  // would act on the corrected quantity instead.
  work.raises.TakeOwnBack(line);
  line.SetValue("NJucdSuryo", com::Variant(reached));
  const int16_t perCase = ShortValue(lines, "NDfIri");
  line.SetValue("NJucdIri", com::Variant(perCase));
  // The old case count comes from `stored`, which the changes to `line` have not reached; the
  // units per case are those of the slip line.
  const int16_t cases =
      framework::CCalcBaika::CalcCaseCount(perCase, ShortValue(stored, "NJucdHako"), reached);
  line.SetValue("NJucdHako", com::Variant(cases));
  line.Update();
  RecalcOrderAmounts(call, work.orderKind, reached, work.orderDate, work.header, line);
  return work.orderKind == kOrderReceivedSlip ? reached - shippedUnsold : reached;
}

// The slip's current line applied to its order line (`stored`, on that line). Answers whether
// the line closed (the order's totals are then recomputed).
bool ApplyOrderPathLine(const OrderPathWork& work, ado::Recordset& lines, ado::Recordset& stored) {
  const RegistCall& call = work.call;
  const int16_t slipKind = work.slipKind;
  const ado::RecordsetPtr changed = CopyRow(call, nuvschema::MakeNJucdRecordset, stored);
  ado::Recordset& line = *changed;
  const Currency shippedUnsold = AmountValue(line, "NJucdHaraiRuikei");
  // A finished order line refuses a further purchase slip. A sales slip is still let through when
  // NJucdHaraiRuikei is not zero, for then the line was finished with goods that are not yet
  // counted as sold.
  if (work.direction == kReflect && ShortValue(line, "NJucdSumiFlg") == 1) {
    if (slipKind == kPurchaseSlip)
      framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kOrderArrivedMessage);
    if (slipKind == kSalesSlip && shippedUnsold == Currency())
      framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kOrderShippedMessage);
  }
  const Currency quantity = AmountValue(lines, "NDfSuryo");
  const Currency ordered = AmountValue(line, "NJucdSuryo");
  // For an order received the comparison needs both counters: what is in NJucdRuikei and what is
  // in NJucdHaraiRuikei.
  Currency base = AmountValue(line, "NJucdRuikei");
  if (work.orderKind == kOrderReceivedSlip)
    base = base + shippedUnsold;
  Currency now = work.direction == kReflect ? base + quantity : base - quantity;
  const bool goods = ShortValue(line, "NJucdMkbn") == 0;
  // Only passing the ordered quantity closes a line by itself; reaching it exactly merely finishes
  // it. For an order of 10, `now` 11 closes and 10 does not; for an order of -10, -11 closes. With
  // NDfSiji 3 a line closes at 6 of 10 as well.
  const bool closes = goods && ((now > ordered && ordered > Currency()) ||
                                (now < ordered && ordered <= Currency()) ||
                                ShortValue(lines, "NDfSiji") == kCloseLine);
  const int16_t doneType =
      slipKind == kSalesSlip && shippedUnsold != Currency() ? kDoneByBoth : slipKind;
  // These zeros are written as they are when a goods line is only partly taken, so the finished
  // flag and its type are reset together.
  int16_t done = 0;
  int16_t type = 0;
  if (closes) {
    done = 1;
    type = doneType;
    now = CloseOrderPathLine(work, lines, stored, line, now, shippedUnsold);
  } else if (goods) {
    // Compared while `now` still includes the shipped part. The subtraction below has to follow,
    // and is needed only in this branch because CloseOrderPathLine has already made it.
    if (now == ordered) {
      done = 1;
      type = doneType;
    }
    if (work.orderKind == kOrderReceivedSlip)
      now = now - shippedUnsold;
  } else if (work.direction == kReflect) {
    // A line that is not goods is finished by a single reflection, whatever its quantity; its
    // NJucdRuikei is left alone below.
    done = 1;
    type = slipKind;
  }
  line.SetValue("NJucdSumiFlg", com::Variant(done));
  line.SetValue("NJucdSumiFlgType", com::Variant(type));
  if (goods)
    line.SetValue("NJucdRuikei", com::Variant(now));
  // Comes after the flag and the cumulative quantity, as the balance is calculated from the line
  // handed over.
  line.SetValue("NJucdZan", com::Variant(CalcOrderLine(call, line)));
  line.SetValue("NJucdProgramClass", com::Variant(work.programClass));
  line.SetValue("NJucdVendorType", com::Variant(work.vendorType));
  line.Update();
  const ado::RecordsetPtr target = CopyRow(call, nuvschema::MakeNJucdRecordset, stored);
  CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNJucd,
                                 &framework::GetNJucdFieldTable, &work.writer, target.get(), &line);
  return closes;
}

// C: the lines of the linked order received or purchase order, as the approval reflects the
// slip. What the approval changes on the order beyond what it sells is kept under the slip's id
// (NDfRegistOrderImages.h), for the withdrawal or the delete to put back.
com::HRESULT OrderPath(const RegistCall& call, int16_t slipKind, int32_t slipId, int32_t orderId,
                       ado::Recordset& lines, int16_t direction, std::string_view programClass,
                       int16_t vendorType, LinkedSlipRows& worked) {
  const int16_t orderKind = slipKind == kSalesSlip ? kOrderReceivedSlip : kPurchaseOrderSlip;
  framework::CProgramLock lock;
  LockLinkedProgram(call, lock, slipKind == kSalesSlip ? "J5240T" : "P5240T");
  const Tables orders = OpenSlipTables(call, components::kClsidOrderSlipTableComponent);
  // What the approval sells (or its withdrawal gives back) leaves (returns to) the order's backlog.
  framework::OrderBacklog backlog(call.userContext, call.errorText, NDFREG_E_CREATE_IF);
  // The backlog, the arrangement figures and the order images are all set up before the first
  // write, since each has to know the order as it was. Moving any of these lines below the loop
  // would lose that state.
  backlog.Read(orderId);
  // What it receives of a purchase order made from an estimate moves its arrangement figures.
  ArrangementFigures arrangement(call);
  if (orderKind == kPurchaseOrderSlip)
    arrangement.Read(orderId);
  OrderImages images(call, orderId);
  const ado::RecordsetPtr stored = ReadOrderLines(call, *orders.query, orderKind, orderId);
  const ado::RecordsetPtr header = ComponentQuery::Rows(*orders.query, database::kTableNJuch)
                                       .Equal("NJuchDkbn", com::Variant(orderKind))
                                       .Equal("NJuchID", com::Variant(orderId))
                                       .Open(call.userContext, 3, 3, 3);
  // Leaves before anything is written, so no image is kept under the slip's id and `worked` stays
  // empty.
  if (!HasAnyRow(*stored) || !HasAnyRow(*header))
    return com::S_OK;
  header->MoveFirst();
  const int32_t orderDate = LongValue(*header, "NJuchYmd1");
  const bool approvedOrder = LongValue(*header, "NJuchCheckDate") != 0;
  // The order's products are gathered and loaded in one call, by order date, before the lines are
  // worked. The loop leaves `stored` at its end; FindFirst positions it again for each slip line.
  std::vector<int32_t> products;
  for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext())
    products.push_back(LongValue(*stored, "NJucdNSmsmOldID"));
  LoadProducts(call, products, orderDate);

  framework::OrderLineRaises raises(OrderImageCaller(call), orderId);
  const OrderPathWork work{call,         slipKind,       orderKind, direction,
                           programClass, vendorType,     orderDate, approvedOrder,
                           *header,      *orders.writer, raises};
  int32_t recompute = 0;
  // Relies on the caller having checked that the slip has rows.
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (ShortValue(lines, "NDfKu") == kNotCarried)
      continue;
    if (!FindFirst(*stored, "NJucdID", LongValue(lines, "NDfNJucdID")))
      continue;
    // One closed line is enough to have the order's totals recomputed, and a later line that does
    // not close must not reset the mark.
    if (ApplyOrderPathLine(work, lines, *stored))
      recompute = 1;
  }
  // An order received whose quantities the approval changed has its tax lines made from them
  // again, as the insert's road makes them, each kept under its id; the images below keep them
  // as they were, for the withdrawal to put back.
  if (recompute == 1 && orderKind == kOrderReceivedSlip) {
    // The lines are read anew because `stored` still has the old quantities, and tax made from it
    // would miss the corrections just written.
    const ado::RecordsetPtr now = ReadOrderLines(call, *orders.query, orderKind, orderId);
    const ado::RecordsetPtr made =
        MakeOrderTaxLines(call, TaxRateTable(call), programClass, vendorType, *header, *now);
    framework::RewriteOrderTaxLines(call.userContext, *orders.query, *orders.writer, orderId,
                                    *made);
  }
  worked.orderHeader = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  // Follows the line and tax writes, so the header is updated when the order's rows are final;
  // `recompute` tells it whether quantities were changed.
  UpdateOrderSlip(call, orderKind, programClass, vendorType, recompute, orderId,
                  *worked.orderHeader);
  backlog.Move(orderId, programClass, vendorType);
  if (orderKind == kPurchaseOrderSlip)
    arrangement.Move(orderId);
  // Kept after the last change to the order and under the slip's id, by which a withdrawal finds
  // it.
  images.Keep(slipId);
  worked.orderLines = ReadOrderLines(call, *orders.query, orderKind, orderId);
  return com::S_OK;
}

// The withdrawal of the approval takes back every effect the reflection had on the order, as the
// slip's delete does: what it sold, and what it changed beyond that.
com::HRESULT TakeBackFromOrder(const RegistCall& call, int16_t slipKind, int32_t slipId,
                               int32_t orderId, std::string_view programClass, int16_t vendorType,
                               LinkedSlipRows& worked) {
  // This call does the taking back itself, not just the locking. The rows are read only after its
  // result is checked, so `worked` shows the order as restored.
  const com::HRESULT hr =
      LockLinkedPrograms(call, slipKind, slipId, orderId, 0, programClass, vendorType);
  framework::CheckComResult(hr);
  const int16_t orderKind = slipKind == kSalesSlip ? kOrderReceivedSlip : kPurchaseOrderSlip;
  const Tables orders = OpenSlipTables(call, components::kClsidOrderSlipTableComponent);
  worked.orderHeader = ComponentQuery::Rows(*orders.query, database::kTableNJuch)
                           .Equal("NJuchDkbn", com::Variant(orderKind))
                           .Equal("NJuchID", com::Variant(orderId))
                           .Open(call.userContext, 3, 3, 3);
  worked.orderLines = ReadOrderLines(call, *orders.query, orderKind, orderId);
  return hr;
}

}  // namespace

com::HRESULT ApplyApprovalToLinkedSlips(const RegistCall& call, int32_t slipId,
                                        ado::Recordset& header, ado::Recordset& details,
                                        int16_t direction, std::string_view programClass,
                                        int16_t vendorType, LinkedSlipRows& worked) {
  // The clones have their own cursors, so the loops here do not move the caller's position in
  // either recordset.
  const ado::RecordsetPtr headerClone = header.Clone();
  const ado::RecordsetPtr lines = details.Clone();
  if (!HasAnyRow(*headerClone))
    return com::S_OK;
  headerClone->MoveFirst();
  const int32_t orderId = LongValue(*headerClone, "NDfhNJuchID");
  const int16_t slipKind = ShortValue(*headerClone, "NDfhDkbn");
  const int32_t shipmentLink = LongValue(*headerClone, "NDfhNSykhID");
  if (slipKind == kSalesSlip && shipmentLink != 0) {
    int32_t shipmentOrder = 0;
    // Answers the shipment's id and fills in the order behind it. On 0 the slip falls through to
    // the order it names itself.
    const int32_t shipmentId = GetShipmentOrderID(call, shipmentLink, shipmentOrder);
    if (shipmentId != 0) {
      ShipmentPath(call, shipmentId, shipmentOrder, *lines, direction, programClass, vendorType,
                   worked);
      return com::S_OK;
    }
  }
  // The order road needs the slip's id to keep or find its images, an order to work on and at
  // least one line; lacking one of these, the approval succeeds without touching an order.
  if (slipId == 0 || orderId == 0 || !HasAnyRow(*lines))
    return com::S_OK;
  if (direction != kReflect)
    return TakeBackFromOrder(call, slipKind, slipId, orderId, programClass, vendorType, worked);
  return OrderPath(call, slipKind, slipId, orderId, *lines, direction, programClass, vendorType,
                   worked);
}

}  // namespace nuvndfregist::regist
