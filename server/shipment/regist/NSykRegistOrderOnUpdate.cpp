#include "server/shipment/regist/NSykRegistOrderOnUpdate.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/VisitRows.h"
#include "platform/com/Variant.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/Session.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ProgramLock.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykProgramLock.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderLineColumns.h"
#include "server/shipment/regist/NSykRegistOrderLines.h"
#include "server/shipment/regist/NSykRegistOrderSlip.h"
#include "server/shipment/regist/NSykRegistRounding.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using nuvtools::CurrencyAdd;
using nuvtools::CurrencySubtract;

// Each order line's sum, by its id, in the order of the ids: a slip names its order lines in
// turn, so nearly every one goes at the end.
class ShippedByLine {
 public:
  void Reserve(size_t count) { sums_.reserve(count); }
  Currency& operator[](int32_t id) {
    if (sums_.empty() || sums_.back().first < id) {
      sums_.emplace_back(id, Currency());
      return sums_.back().second;
    }
    const auto at = std::lower_bound(sums_.begin(), sums_.end(), id, Before);
    if (at != sums_.end() && at->first == id)
      return at->second;
    return sums_.emplace(at, id, Currency())->second;
  }
  // The order's lines are asked for in turn: the id after the one found last is looked at first.
  const Currency* Find(int32_t id) const {
    if (next_ < sums_.size() && sums_[next_].first == id)
      return &sums_[next_++].second;
    const auto at = std::lower_bound(sums_.begin(), sums_.end(), id, Before);
    if (at == sums_.end() || at->first != id)
      return nullptr;
    next_ = static_cast<size_t>(at - sums_.begin()) + 1;
    return &at->second;
  }

 private:
  static bool Before(const std::pair<int32_t, Currency>& sum, int32_t id) { return sum.first < id; }
  std::vector<std::pair<int32_t, Currency>> sums_;
  mutable size_t next_ = 0;
};

// What the goods lines of `lines` ship of each line of `order`, in the order line's digits; the
// order lines of other kinds are named with 0.
ShippedByLine Shipped(OrderLines& order, ado::Recordset& lines) {
  ShippedByLine shipped;
  if (!HasRows(lines))
    return shipped;
  const nuvtools::RowColumn orderLine(lines, "NSykdNJucdID");
  const nuvtools::RowColumn kind(lines, "NSykdMkbn");
  const nuvtools::RowColumn quantity(lines, "NSykdSuryo");
  const nuvtools::RowColumn digits(lines, "NSykdSketa");
  shipped.Reserve(static_cast<size_t>(std::max(lines.RecordCount(), 0)));
  ado::VisitRows(lines, [&](std::span<const com::Variant> line) {
    const int32_t id = orderLine.Long(lines, line);
    const int32_t place = id != 0 ? order.PlaceOf(id) : 0;
    if (place == 0)
      return;
    const int16_t lineKind = kind.Short(lines, line);
    if (lineKind == kTaxLine)
      return;
    Currency& sum = shipped[id];
    if (lineKind != kGoodsLine)
      return;
    // InOrderDigits, by the order line's digits as read (no line made current for them).
    const Currency moved = ConvertQuantityDigits(quantity.Amount(lines, line),
                                                 digits.Short(lines, line), order.DigitsAt(place));
    // A slip names an order line once, mostly: its sum starts from nothing.
    sum = sum == Currency() ? moved : CurrencyAdd(sum, moved);
  });
  return shipped;
}

struct Reapply {
  const ShipmentCall& call;
  ado::Recordset& orderHeader;
  framework::OrderLineRaises& raises;
  bool recompute = false;
};

// The goods order line after H moved by `delta`: open, finished, its quantity raised to what was
// delivered, or its own order given back (framework::OrderLineRaises).
void Move(Reapply& r, ado::Recordset& t, const OrderLineColumns::Found& c, Currency delta) {
  // The row's values are fetched once (no change pending yet); the new quantity is read back as
  // the row holds it, its change updated with the flags.
  const std::span<const com::Variant> row = t.RowValues();
  const Currency shipped = c.shipped.Amount(t, row);
  const Currency sold = c.sold.Amount(t, row);
  const Currency ordered = c.ordered.Amount(t, row);
  SetAt(t, c.shippedAt, "NJucdHaraiRuikei", com::Variant(CurrencyAdd(shipped, delta)));
  const Currency delivered = CurrencyAdd(c.shipped.Amount(t), sold);
  const framework::RaiseMove move = r.raises.Plan(t, delivered, true);
  if (move != framework::RaiseMove::None) {
    if (NarrowOrderLines(r.call))
      throw WholeLinesNeeded{};
    if (Long(r.orderHeader, "NJuchCheckDate") != 0 && Abs(delivered) > Abs(ordered))
      r.call.Refuse(NSYKREG_E_DITL_INFO, kTextOverOrderRemainder);
    const int32_t orderId = Long(r.orderHeader, "NJuchID");
    if (r.raises.Apply(move, t, delivered, RaisedLineAmounts(r.call, orderId)))
      r.recompute = true;
  }
  const Currency now = c.ordered.Amount(t);
  if (Abs(delivered) < Abs(now)) {
    ReopenOrderLine(t, c);
    t.Update();  // where the line was open already
  } else {
    FinishOrderLine(t, c);
  }
}

}  // namespace

bool ReapplyShipmentToOrder(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId,
                            int32_t shipmentId, ado::Recordset& lines,
                            ado::Recordset* storedLines) {
  const ado::RecordsetPtr stored =
      storedLines != nullptr ? ado::RecordsetPtr(storedLines) : ReadShipmentLines(call, shipmentId);
  const ado::RecordsetPtr orderHeader = ReadOrderHeader(call, orderId);
  if (!HasRows(*orderHeader))
    return false;
  // Every line the loop changes is written back before the lines are read again: they are
  // changed where they are stored, not in a working copy of them.
  OrderLines order(call, orderId, false, OrderLines::Changes::InPlace);
  if (order.empty())
    return false;
  const bool cancelled = Long(*orderHeader, "NJuchCloseDate") != 0;
  const ShippedByLine before = Shipped(order, *stored);
  const ShippedByLine now = Shipped(order, lines);
  framework::OrderLineRaises raises(OrderImageCaller(call), orderId);
  Reapply r{call, *orderHeader, raises};
  OrderLineColumns columns;  // the working lines share a layout: found once
  for (const int32_t id : order.ids()) {
    const Currency* const was = before.Find(id);
    const Currency* const is = now.Find(id);
    if (was == nullptr && is == nullptr)
      continue;
    ado::Recordset& t = order.Working(id);
    const OrderLineColumns::Found& c = columns.Of(t);
    const bool goods = c.kind.Short(t) == kGoodsLine;
    const Currency delta =
        CurrencySubtract(is != nullptr ? *is : Currency(), was != nullptr ? *was : Currency());
    if (goods && delta == Currency())
      continue;
    if (goods && cancelled)
      call.Refuse(NSYKREG_E_DITL_INFO, kTextOrderCancelled);
    if (goods)
      Move(r, t, c, delta);
    else if (is == nullptr)
      ReopenOrderLine(t, c);
    else
      continue;  // a line that is no goods line moves no quantity
    SetAt(t, c.remainderAt, "NJucdZan", com::Variant(CalcOrderRemainder(call, t, c)));
    t.Update();
    order.WriteBack(id, t, c, booking.programClass, booking.vendorType);
  }
  order.Flush();
  if (r.recompute) {
    OrderLines all(call, orderId, false);
    RemakeOrderTaxLines(call, booking, all, orderId, *orderHeader);
  }
  return r.recompute;
}

com::HRESULT UpdateOrderOnUpdate(const ShipmentCall& call, const OrderBooking& booking,
                                 int32_t shipmentId, int32_t orderId, ado::Recordset& lines,
                                 ado::Recordset* storedLines) {
  // Taken after the shipment's lock, never before one (see UpdateOrderOnInsert).
  framework::CProgramLock lock;
  TakeProgramLock(call, lock, "J5240T");
  // The caller's stored lines were read to be rewritten, under the write lock: still the rows as
  // they are while the call holds it. Asking for the lock may have given the call's transaction
  // up (CProgramLock), and then another call may have changed them: they are read anew.
  const std::shared_ptr<database::Session> session = complus::CallScope::CurrentSession();
  if (!session || !session->HoldsWriteLock())
    storedLines = nullptr;
  std::optional<OrderFollow> follow(std::in_place, call, orderId);
  const ado::RecordsetPtr orderHeader = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  const ado::RecordsetPtr work = lines.Clone();
  bool recompute = false;
  try {
    recompute = ReapplyShipmentToOrder(call, booking, orderId, shipmentId, *work, storedLines);
  } catch (const WholeLinesNeeded&) {
    // Nothing was written: the images and the backlog start again from the whole lines.
    ReadWholeOrderLines(call);
    follow.emplace(call, orderId);
    recompute = ReapplyShipmentToOrder(call, booking, orderId, shipmentId, *work, storedLines);
  }
  UpdateOrderSlip(call, booking.programClass, booking.vendorType, recompute, orderId, *orderHeader);
  follow->Keep(shipmentId);
  return follow->MoveBacklog(booking.programClass, booking.vendorType);
}

}  // namespace nuvnsykregist::regist
