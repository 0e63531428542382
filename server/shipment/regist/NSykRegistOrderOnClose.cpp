/*
 * Moves the unsold remainder of a shipment off its order lines when the remainder is cancelled,
 * and back onto them on a restore. Under the program lock it adjusts each order line, sets it open
 * or finished, and flushes the lines; only then do the tax lines, the header and the backlog
 * follow, as they are derived from the lines.
 */
#include "server/shipment/regist/NSykRegistOrderOnClose.h"

#include "platform/com/Variant.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "server/framework/ProgramLock.h"
#include "server/shipment/common/NSykProgramLock.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderLines.h"
#include "server/shipment/regist/NSykRegistOrderSlip.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {

// For example, a line of 10 with 4 sold moves 6. If its order line has 10 ordered, 4 in
// NJucdRuikei and 6 in NJucdHaraiRuikei, a cancel leaves 0 there, so 4 of 10 are delivered and the
// line reopens. The restore adds the 6 again, reaches 10 and finishes it.
com::HRESULT UpdateOrderOnClose(const ShipmentCall& call, const OrderBooking& booking,
                                ado::Recordset& header, ado::Recordset& lines, bool cancel) {
  // Taken with no shipment lock held: closing takes none.
  framework::CProgramLock lock;
  TakeProgramLock(call, lock, "J5240T");
  header.MoveFirst();
  const int32_t orderId = Long(header, "NSykhNJuchID");
  // Read after the lock is taken, so the quantities changed below are current. An order without
  // lines ends the call with nothing written.
  OrderLines order(call, orderId, false);
  if (order.empty() || !HasRows(lines))
    return com::S_OK;
  // No images are taken because nothing is kept under the shipment here: a restore recomputes the
  // same quantity from the shipment line.
  OrderFollow follow(call, orderId, OrderFollow::Images::None);
  framework::OrderLineRaises raises(OrderImageCaller(call), orderId);
  bool givenBack = false;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t id = Long(lines, "NSykdNJucdID");
    if (id == 0 || !order.Has(id) || Short(lines, "NSykdMkbn") == 7)
      continue;
    ado::Recordset& w = order.Working(id);
    const bool goods = Short(w, "NJucdMkbn") == 0;
    com::Currency moved;
    if (goods) {
      moved = InOrderDigits(
          lines,
          nuvtools::CurrencySubtract(Money(lines, "NSykdSuryo"), Money(lines, "NSykdRuikei")), w);
      const com::Currency shipped = Money(w, "NJucdHaraiRuikei");
      w.SetValue("NJucdHaraiRuikei",
                 com::Variant(cancel ? nuvtools::CurrencySubtract(shipped, moved)
                                     : nuvtools::CurrencyAdd(shipped, moved)));
      w.Update();
      // A raise no longer delivered is given back (a restore ships no more than the line has
      // open, and raises nothing).
      const com::Currency delivered =
          nuvtools::CurrencyAdd(Money(w, "NJucdRuikei"), Money(w, "NJucdHaraiRuikei"));
      if (raises.Follow(w, delivered, false, RaisedLineAmounts(call, orderId)))
        givenBack = true;
      // Open while less is delivered than ordered (a line lowered on the order below what was
      // sold stays done).
      if (Abs(delivered) < Abs(Money(w, "NJucdSuryo")))
        ReopenOrderLine(w);
      else
        FinishOrderLine(w);
    } else if (cancel) {
      // Lines other than goods carry no quantity to compare, so the shipment line's own flags
      // decide: a cancel reopens the order line unless the shipment line was finished, and a
      // restore finishes it only where NSykdOtiFlg is 1.
      if (Short(lines, "NSykdSumiFlg") != 1)
        ReopenOrderLine(w);
    } else if (Short(lines, "NSykdOtiFlg") == 1) {
      w.SetValue("NJucdSumiFlg", com::Variant(int16_t{1}));
      w.SetValue("NJucdSumiFlgType", com::Variant(int16_t{25}));
      w.Update();
    }
    w.SetValue("NJucdZan", com::Variant(CalcOrderRemainder(call, w)));
    w.Update();
    order.WriteBack(id, booking.programClass, booking.vendorType);
  }
  order.Flush();
  // Needs the flush above, and runs only if a raise moved, since otherwise the ordered quantities
  // behind the tax lines are unchanged.
  if (givenBack)
    RewriteOrderTaxLines(call, booking, orderId);
  const ado::RecordsetPtr written = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  UpdateOrderSlip(call, booking.programClass, booking.vendorType, true, orderId, *written);
  return follow.MoveBacklog(booking.programClass, booking.vendorType);
}

}  // namespace nuvnsykregist::regist
