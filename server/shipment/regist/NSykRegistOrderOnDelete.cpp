#include "server/shipment/regist/NSykRegistOrderOnDelete.h"

#include <string_view>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ProgramLock.h"
#include "server/shipment/common/NSykProgramLock.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderLines.h"
#include "server/shipment/regist/NSykRegistOrderSlip.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using nuvtools::CurrencySubtract;

// What the line gives back: its quantity not yet invoiced, in the order line's digits.
Currency Unsold(const ado::Recordset& s, const ado::Recordset& w) {
  return InOrderDigits(s, UnsoldQuantity(s), w);
}

}  // namespace

bool ReturnShipmentToOrder(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId,
                           int32_t shipmentId, ado::Recordset* given) {
  const ado::RecordsetPtr stored =
      given != nullptr ? ado::RecordsetPtr(given) : ReadShipmentLines(call, shipmentId);
  const ado::RecordsetPtr orderHeader = ReadOrderHeader(call, orderId);
  if (HasRows(*orderHeader) && Long(*orderHeader, "NJuchCloseDate") != 0)
    call.Refuse(NSYKREG_E_DITL_INFO, kTextOrderCancelled);
  framework::OrderLineRaises raises(OrderImageCaller(call), orderId);
  // A raise given back moves the line's amounts, which narrow lines lack.
  if (!raises.empty() && NarrowOrderLines(call))
    ReadWholeOrderLines(call);
  OrderLines order(call, orderId, false);
  if (order.empty() || !HasRows(*stored))
    return false;
  bool givenBack = false;
  for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
    const int32_t id = Long(*stored, "NSykdNJucdID");
    if (id == 0 || !order.Has(id) || Short(*stored, "NSykdMkbn") == kTaxLine)
      continue;
    ado::Recordset& w = order.Working(id);
    if (Short(w, "NJucdMkbn") == 0) {
      const Currency back = Unsold(*stored, w);
      w.SetValue("NJucdHaraiRuikei",
                 com::Variant(CurrencySubtract(Money(w, "NJucdHaraiRuikei"), back)));
      w.Update();
      const Currency delivered = CurrencyAdd(Money(w, "NJucdRuikei"), Money(w, "NJucdHaraiRuikei"));
      if (raises.Follow(w, delivered, false, RaisedLineAmounts(call, orderId)))
        givenBack = true;
      // A line still fully delivered (or beyond: lowered on the order since) stays finished;
      // an open one is open in both flags.
      if (Abs(delivered) < Abs(Money(w, "NJucdSuryo")))
        ReopenOrderLine(w);
    } else {
      ReopenOrderLine(w);
    }
    w.SetValue("NJucdZan", com::Variant(CalcOrderRemainder(call, w)));
    w.Update();
    order.WriteBack(id, booking.programClass, booking.vendorType);
  }
  order.Flush();
  return givenBack;
}

bool TakeShipmentBackFromOrder(const ShipmentCall& call, const OrderBooking& booking,
                               int32_t orderId, int32_t shipmentId, ado::Recordset* stored) {
  const bool givenBack = ReturnShipmentToOrder(call, booking, orderId, shipmentId, stored);
  // The tax lines follow the lines before the images are put back: those the shipment made go,
  // those it replaced come back as they were; and after, where a raise moved on the way or a
  // later slip's tax lines stand over what was put back.
  if (givenBack)
    RewriteOrderTaxLines(call, booking, orderId);
  const framework::RestoredImages restored = RestoreOrderImages(call, shipmentId);
  if (restored.remakeTaxLines)
    RewriteOrderTaxLines(call, booking, orderId);
  return givenBack || restored.restored;
}

com::HRESULT UpdateOrderOnDelete(const ShipmentCall& call, const OrderBooking& booking,
                                 int32_t shipmentId, int32_t orderId, ado::Recordset* stored) {
  // Taken after any shipment lock the road holds, never before one (see UpdateOrderOnInsert).
  framework::CProgramLock lock;
  TakeProgramLock(call, lock, "J5240T");
  OrderFollow follow(call, orderId, OrderFollow::Images::None);
  // What the shipment changed on the order beyond what it shipped goes back too; the totals
  // follow.
  const bool recompute = TakeShipmentBackFromOrder(call, booking, orderId, shipmentId, stored);
  const ado::RecordsetPtr orderHeader = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  UpdateOrderSlip(call, booking.programClass, booking.vendorType, recompute, orderId, *orderHeader);
  return follow.MoveBacklog(booking.programClass, booking.vendorType);
}

}  // namespace nuvnsykregist::regist
