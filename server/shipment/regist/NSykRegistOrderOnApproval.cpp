/*
 * Books the lines of a shipment onto the order it ships from when an approval reflects the slip,
 * and undoes that when the approval is withdrawn. CheckOrderForApproval only reads and answers a
 * refusal text. UpdateOrderOnApproval does the change under the program lock: it books or takes
 * back the lines, then writes the order header, then moves the backlog. The order data it fills in
 * ApprovalOrder is what PostApprovalStock later looks at to choose the warehouses for the stock
 * update. Both directions share DeliveryOf's arithmetic in the check, while the withdrawal's
 * writing is left to TakeShipmentBackFromOrder.
 */
#include "server/shipment/regist/NSykRegistOrderOnApproval.h"

#include <map>
#include <string_view>

#include "platform/com/Variant.h"
#include "platform/rs/CWrapRs.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "server/framework/OrderTaxLineRewrite.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/StepMessages.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykProgramLock.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderLines.h"
#include "server/shipment/regist/NSykRegistOrderOnDelete.h"
#include "server/shipment/regist/NSykRegistOrderSlip.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistStock.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using nuvtools::CurrencyAdd;
using nuvtools::CurrencySubtract;

constexpr std::string_view kTextLineFinished = framework::kOrderShippedMessage;

// What the line delivers after the change (H + R ± the shipped quantity), and whether that is
// more than ordered (by sign: a return line is over when below its ordered quantity).
struct Delivery {
  Currency shipped;
  Currency after;
  bool over = false;
};

// With 10 ordered and 4 + 3 already delivered, shipping 5 gives 12, which is over; for a return of
// -5 with -3 delivered, shipping -3 gives -6, also over. An ordered quantity of zero takes the
// return side of the test, so only a negative result counts as over there.
Delivery DeliveryOf(const ado::Recordset& s, const ado::Recordset& o, int16_t direction) {
  Delivery d;
  d.shipped = InOrderDigits(s, Money(s, "NSykdSuryo"), o);
  const Currency delivered = CurrencyAdd(Money(o, "NJucdHaraiRuikei"), Money(o, "NJucdRuikei"));
  d.after = direction == kBecomesReflected ? CurrencyAdd(delivered, d.shipped)
                                           : CurrencySubtract(delivered, d.shipped);
  const Currency ordered = Money(o, "NJucdSuryo");
  d.over = ordered > Currency() ? d.after > ordered : d.after < ordered;
  return d;
}

// Tax lines and lines without an order line id have nothing to book against, so the check and the
// booking both pass over them.
bool ShipsLine(const ado::Recordset& s) {
  return Short(s, "NSykdMkbn") != kTaxLine && Long(s, "NSykdNJucdID") != 0;
}

// The approval's booking: each shipment line's quantity (in its order line's digits) moves onto
// its order line, which is finished, left open, or whose quantity follows an over-delivery (or an
// instruction 3). Answers whether the order's totals must be recomputed.
// The order's tax lines made again from its lines as the approval left them (each written back
// first), each stored tax line kept under its id (framework::RewriteOrderTaxLines).
void TaxLinesFollowLines(const ShipmentCall& call, const OrderBooking& booking, OrderLines& order,
                         int32_t orderId, ado::Recordset& orderHeader) {
  order.Flush();
  OrderLines now(call, orderId, false);
  const ado::RecordsetPtr rows = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  // Each line enters with its whole ordered quantity, not with what this shipment delivers,
  // because the tax lines stand for the entire order.
  for (const int32_t id : now.ids())
    AppendChange(*rows, now.Working(id), Money(now.Working(id), "NJucdSuryo"));
  orderHeader.MoveFirst();
  const ado::RecordsetPtr made =
      MakeOrderTaxLines(call, booking.programClass, booking.vendorType, orderHeader, *rows);
  const auto query =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  framework::RewriteOrderTaxLines(call.userContext, *query, now.writer(), orderId, *made);
  ForgetOrderLines(call);
}

// Changes the working rows line by line and writes them at the end with Flush. The caller must
// hold the order's program lock. The answer is true only if a raise moved or an instruction 3
// rewrote a quantity; plain deliveries leave the order's totals alone.
bool BookOnApproval(const ShipmentCall& call, const OrderBooking& booking,
                    ado::Recordset& orderHeader, OrderLines& order, ado::Recordset& lines) {
  const int32_t referenceDate = Long(orderHeader, "NJuchYmd1");
  const int32_t orderId = Long(orderHeader, "NJuchID");
  framework::OrderLineRaises raises(OrderImageCaller(call), orderId);
  bool recompute = false;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t id = Long(lines, "NSykdNJucdID");
    if (!ShipsLine(lines) || !order.Has(id))
      continue;
    ado::Recordset& w = order.Working(id);
    // Tested again here although CheckOrderForApproval tests it too, since that check takes no
    // lock of its own and the line may have been finished in between.
    if (Short(w, "NJucdSumiFlg") == 1)
      call.Refuse(NSYKREG_E_DITL_INFO, kTextLineFinished);
    const bool goods = Short(w, "NJucdMkbn") == kGoodsLine;
    // Must come before NJucdHaraiRuikei is written below, or the shipped quantity would be counted
    // twice. Bookings add up on the working row: shipment lines of 4 and 3 on the same order line
    // give 4, then 7.
    const Delivery d = DeliveryOf(lines, w, kBecomesReflected);
    if (goods) {
      w.SetValue("NJucdHaraiRuikei",
                 com::Variant(CurrencyAdd(Money(w, "NJucdHaraiRuikei"), d.shipped)));
      w.Update();
    }
    if (d.over && goods && Short(lines, "NsykdSiji") != 3) {
      // Beyond the order a raise, given back when less is delivered again.
      if (Long(orderHeader, "NJuchCheckDate") != 0)
        call.Refuse(NSYKREG_E_DITL_INFO, kTextApprovedOrderLines);
      if (raises.Follow(w, d.after, true, RaisedLineAmounts(call, orderId)))
        recompute = true;
      FinishOrderLine(w);
    } else if (Short(lines, "NsykdSiji") == 3 && goods) {
      // Instruction 3 makes the ordered quantity equal to what is delivered, in either direction:
      // with 10 ordered and 7 delivered after this shipment, the line becomes 7 and is finished.
      if (Long(orderHeader, "NJuchCheckDate") != 0)
        call.Refuse(NSYKREG_E_DITL_INFO, kTextApprovedOrderLines);
      recompute = true;
      raises.TakeOwnBack(w);
      // Read after the line's own raise is taken back and before the quantity is overwritten,
      // because RecalcOrderAmounts is given both the replaced quantity and the row with the new
      // one.
      const Currency old = Money(w, "NJucdSuryo");
      w.SetValue("NJucdSuryo", com::Variant(d.after));
      w.SetValue("NJucdIri", com::Variant(Short(lines, "NSykdIri")));
      w.SetValue("NJucdHako", com::Variant(CCalcBaika::CalcCaseCount(
                                  Short(lines, "NSykdIri"), Short(w, "NJucdHako"), d.after)));
      w.Update();
      RecalcOrderAmounts(call, old, referenceDate, orderHeader, w);
      FinishOrderLine(w);
    } else if (!goods || d.after == Money(w, "NJucdSuryo")) {
      // A line that isn't goods is finished by any shipment of it, with no quantity booked. Goods
      // reach this test only when not over-delivered, so anything other than an exact match is
      // short and stays open.
      FinishOrderLine(w);
    } else {
      ReopenOrderLine(w);
    }
    // Computed last, from the row as the branches above left it.
    w.SetValue("NJucdZan", com::Variant(CalcOrderRemainder(call, w)));
    w.Update();
    order.WriteBack(id, booking.programClass, booking.vendorType);
  }
  order.Flush();
  return recompute;
}

}  // namespace

// An empty answer also covers shipments without an order, without lines, or whose order has no
// rows.
std::string CheckOrderForApproval(const ShipmentCall& call, ado::Recordset& header,
                                  ado::Recordset& lines, int16_t direction) {
  header.MoveFirst();
  const int32_t orderId = Long(header, "NSykhNJuchID");
  if (orderId == 0 || !HasRows(lines))
    return {};
  const ado::RecordsetPtr orderHeader = ReadOrderHeader(call, orderId);
  OrderLines order(call, orderId, false);
  if (!HasRows(*orderHeader) || order.empty())
    return {};
  // A cancelled order's lines take nothing more, and give nothing back.
  if (Long(*orderHeader, "NJuchCloseDate") != 0)
    return std::string(kTextOrderCancelled);
  const bool approved = Long(*orderHeader, "NJuchCheckDate") != 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t id = Long(lines, "NSykdNJucdID");
    if (!ShipsLine(lines) || !order.Has(id))
      continue;
    ado::Recordset& o = order.Working(id);
    // Only a new delivery is stopped by a finished line; a withdrawal has to get past it, as the
    // approval itself may have finished the line.
    if (direction == kBecomesReflected && Short(o, "NJucdSumiFlg") == 1)
      return std::string(kTextLineFinished);
    const Delivery d = DeliveryOf(lines, o, direction);
    // Not limited by direction: withdrawing an instruction 3 goods line from an approved order is
    // refused as well.
    if ((d.over || Short(lines, "NsykdSiji") == 3) && Short(o, "NJucdMkbn") == kGoodsLine &&
        approved)
      return std::string(kTextApprovedOrderLines);
  }
  // Rewinds the caller's recordset when the change is allowed; a refusal from inside the loop
  // leaves it on the refused line.
  lines.MoveFirst();
  return {};
}

com::HRESULT UpdateOrderOnApproval(const ShipmentCall& call, const OrderBooking& booking,
                                   ado::Recordset& header, ado::Recordset& lines, int16_t direction,
                                   ApprovalOrder& result) {
  header.MoveFirst();
  const int32_t orderId = Long(header, "NSykhNJuchID");
  const int32_t shipmentId = Long(header, "NSykhID");
  // Both ids are needed: the order to book on, and the shipment as the key under which the changes
  // are kept and later put back.
  if (shipmentId == 0 || orderId == 0 || !HasRows(lines))
    return com::S_OK;
  // Taken with no shipment lock held: approval takes none.
  framework::CProgramLock lock;
  TakeProgramLock(call, lock, "J5240T");
  const ado::RecordsetPtr orderHeader = ReadOrderHeader(call, orderId);
  OrderLines order(call, orderId, false);
  // Leaves `result` untouched, so PostApprovalStock then works without order data.
  if (!HasRows(*orderHeader) || order.empty())
    return com::S_OK;
  // Has to be created before any line is booked, since Keep stores the lines as they were and the
  // backlog moves by the difference.
  OrderFollow follow(call, orderId);
  bool recompute = false;
  if (direction == kBecomesReflected) {
    recompute = BookOnApproval(call, booking, *orderHeader, order, lines);
    // The order's tax lines are made again from the quantities the approval changed, as an
    // insert's are, each kept under its id; the images kept below hold them as they were.
    if (recompute)
      TaxLinesFollowLines(call, booking, order, orderId, *orderHeader);
  } else {
    // The withdrawal gives back what the approval booked, and what it changed beyond that.
    recompute = TakeShipmentBackFromOrder(call, booking, orderId, shipmentId);
  }
  const ado::RecordsetPtr written = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  UpdateOrderSlip(call, booking.programClass, booking.vendorType, recompute, orderId, *written);
  result.header = written;
  result.lines = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  // These rows come from this function's own OrderLines; in a withdrawal TakeShipmentBackFromOrder
  // works through a separate one.
  for (const int32_t id : order.ids())
    nuvrs::CWrapRs(result.lines).add_1record(order.Working(id));
  // A withdrawal uses up what the approval kept, so it keeps nothing itself.
  if (direction == kBecomesReflected)
    follow.Keep(shipmentId);
  if (!HasRows(*written))
    return com::S_OK;
  return follow.MoveBacklog(booking.programClass, booking.vendorType);
}

com::HRESULT PostApprovalStock(const ShipmentCall& call, const OrderBooking& booking,
                               int16_t slipKind, ado::Recordset& header, ado::Recordset& lines,
                               const ApprovalOrder& order, int16_t newClass, int16_t direction,
                               bool secondCall) {
  const int16_t sign = secondCall ? -1 : 0;
  const bool orderData =
      order.header && order.lines && HasRows(*order.header) && HasRows(*order.lines);
  if (!orderData) {
    // Class 1 with direction -1, or another class with direction 0, gives mode 0 in the first call
    // and -1 in the second, the same as `sign`; the other two combinations give -1, then 0.
    int16_t mode = direction;
    if ((!secondCall && newClass == 1) || (secondCall && newClass != 1))
      mode = direction == -1 ? 0 : -1;
    return UpdateStock(call, {slipKind, booking.programClass, booking.vendorType, mode}, header,
                       lines);
  }
  // True in the second call of an approval and in the first call of a withdrawal, where the lines
  // post with their own warehouses. The other call of each pair goes on to the order lines'
  // warehouses.
  if (direction == sign) {
    UpdateStock(call, {slipKind, booking.programClass, booking.vendorType, sign}, header, lines);
    return com::S_OK;
  }
  // The lines as their order lines' warehouses hold them.
  std::map<int32_t, com::Variant> warehouses;
  for (order.lines->MoveFirst(); !order.lines->IsEOF(); order.lines->MoveNext())
    warehouses.emplace(Long(*order.lines, "NJucdID"), order.lines->GetValue("NJucdNEmsSoOldID"));
  // The warehouses are replaced on a copy, so the caller's lines keep their own for the other
  // call. Lines with no matching order line go through unchanged.
  const ado::RecordsetPtr copy = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    nuvrs::CWrapRs(copy).add_1record(lines);
    const auto found = warehouses.find(Long(lines, "NSykdNJucdID"));
    if (found != warehouses.end()) {
      copy->SetValue("NSykdNEmsSoOldID", found->second);
      copy->Update();
    }
  }
  copy->MoveFirst();
  UpdateStock(call, {slipKind, booking.programClass, booking.vendorType, sign}, header, *copy);
  return com::S_OK;
}

}  // namespace nuvnsykregist::regist
