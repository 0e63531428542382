#include "server/shipment/regist/NSykRegistOrderOnInsert.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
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

constexpr std::string_view kTextLineInUse =
    "他の未反映売上・販売出荷伝票で使用されている受注明細を削除することはできません。";
constexpr std::string_view kTextLineNamed =
    "他の売上・販売出荷伝票で使用されている受注明細を削除することはできません。";

// The order header as read, the reference date of its amounts, the totals flag, and whether the
// order's lines were read with only the columns a booking of shipped quantities changes.
struct Booking {
  const ShipmentCall& call;
  ado::Recordset& orderHeader;
  framework::OrderLineRaises& raises;
  int32_t referenceDate = 0;
  bool recompute = false;
  bool narrow = false;
  OrderLineColumns columns;
};

void RequireWholeLines(const Booking& b) {
  if (b.narrow)
    throw WholeLinesNeeded{};
}

// The goods line's quantity follows what was delivered of it (framework::OrderLineRaises): raised
// beyond its own order, or given its own order back.
void FollowDelivered(Booking& b, ado::Recordset& w) {
  const Currency delivered = CurrencyAdd(Money(w, "NJucdHaraiRuikei"), Money(w, "NJucdRuikei"));
  const framework::RaiseMove move = b.raises.Plan(w, delivered, true);
  if (move == framework::RaiseMove::None)
    return;
  RequireWholeLines(b);
  const int32_t orderId = Long(b.orderHeader, "NJuchID");
  if (b.raises.Apply(move, w, delivered, RaisedLineAmounts(b.call, orderId)))
    b.recompute = true;
}

// The order quantity follows what was delivered: NJucdSuryo := H + R, the case count and the
// amounts after it. Only a real change sets the totals flag (an unchanged quantity recomputes
// to the same amounts, and regenerated tax lines would only take new ids).
void QuantityToDelivered(Booking& b, ado::Recordset& w) {
  RequireWholeLines(b);
  const Currency old = Money(w, "NJucdSuryo");
  const Currency delivered = CurrencyAdd(Money(w, "NJucdHaraiRuikei"), Money(w, "NJucdRuikei"));
  if (delivered != old)
    b.recompute = true;
  w.SetValue("NJucdSuryo", com::Variant(delivered));
  w.SetValue("NJucdHako", com::Variant(CCalcBaika::CalcCaseCount(
                              Short(w, "NJucdIri"), Short(w, "NJucdHako"), delivered)));
  w.Update();
  RecalcOrderAmounts(b.call, old, b.referenceDate, b.orderHeader, w);
}

void AddShipped(ado::Recordset& w, const OrderLineColumns::Found& o, Currency quantity) {
  SetAt(w, o.shippedAt, "NJucdHaraiRuikei",
        com::Variant(CurrencyAdd(o.shipped.Amount(w), quantity)));
  w.Update();
}

void SetRemainder(const ShipmentCall& call, ado::Recordset& w, const OrderLineColumns::Found& o,
                  bool zero) {
  SetAt(w, o.remainderAt, "NJucdZan",
        com::Variant(zero ? Currency() : CalcOrderRemainder(call, w, o)));
  w.Update();
}

// The shipment lines' columns the instructions read, found once for all lines.
struct InstructionColumns {
  explicit InstructionColumns(const ado::Recordset& lines)
      : orderLine(lines, "NSykdNJucdID"),
        instruction(lines, "NsykdSiji"),
        quantity(lines, "NSykdSuryo"),
        perCase(lines, "NSykdIri"),
        digits(lines, "NSykdSketa") {}
  nuvtools::RowColumn orderLine, instruction, quantity, perCase, digits;
};

// One shipment line's instruction on its working order line; false for an instruction that does
// nothing (the line is not written).
bool ApplyInstruction(Booking& b, const InstructionColumns& c, const ado::Recordset& s,
                      ado::Recordset& w) {
  const OrderLineColumns::Found& o = b.columns.Of(w);
  const int16_t instruction = c.instruction.Short(s);
  const bool goods = o.kind.Short(w) == kGoodsLine;
  const Currency shipped =
      ConvertQuantityDigits(c.quantity.Amount(s), c.digits.Short(s), o.digits.Short(w));
  switch (instruction) {
    case 1:
      if (goods) {
        AddShipped(w, o, shipped);
        // The whole quantity: beyond the line's own order a raise, short of it the order itself.
        const Currency delivered = Abs(CurrencyAdd(o.shipped.Amount(w), o.sold.Amount(w)));
        if (delivered >= Abs(b.raises.OwnQuantity(w))) {
          FollowDelivered(b, w);
        } else {
          RequireWholeLines(b);
          b.raises.TakeOwnBack(w);
          QuantityToDelivered(b, w);
        }
      }
      FinishOrderLine(w);
      SetRemainder(b.call, w, o, true);
      return true;
    case 2: {
      AddShipped(w, o, shipped);
      const Currency delivered = Abs(CurrencyAdd(o.shipped.Amount(w), o.sold.Amount(w)));
      const Currency ordered = Abs(o.ordered.Amount(w));
      if (delivered >= ordered) {
        if (Long(b.orderHeader, "NJuchCheckDate") != 0 && delivered > ordered)
          b.call.Refuse(NSYKREG_E_DITL_INFO, kTextOverOrderRemainder);
        FollowDelivered(b, w);
        FinishOrderLine(w);
      } else if (b.raises.Raised(Long(w, "NJucdID"))) {
        FollowDelivered(b, w);
      }
      SetRemainder(b.call, w, o, false);
      return true;
    }
    case 3:
      if (goods) {
        RequireWholeLines(b);
        b.raises.TakeOwnBack(w);
        w.SetValue("NJucdIri", com::Variant(c.perCase.Short(s)));
        w.Update();
        AddShipped(w, o, shipped);
        QuantityToDelivered(b, w);
      }
      FinishOrderLine(w);
      SetRemainder(b.call, w, o, true);
      return true;
    default:
      return false;
  }
}

// Whether stored shipment lines other than this slip's, or live sales lines, name the order
// line; with `unreflectedOnly` only those that wait for approval count.
bool NamedElsewhere(const ShipmentCall& call, int32_t orderLineId, bool unreflectedOnly) {
  const auto shipments =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  framework::ComponentQuery shipped =
      framework::ComponentQuery::Count(*shipments, database::kTableNSykd);
  shipped.Equal("NsykdDkbn", com::Variant(kShipmentSlip))
      .Equal("NSykdNJucdID", com::Variant(orderLineId));
  if (unreflectedOnly)
    shipped.Equal("NSykdConditionClass", com::Variant(int16_t{0}));
  if (shipped.OpenCount(call.userContext, 3, 3, 3) != 0)
    return true;
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  framework::ComponentQuery sold = framework::ComponentQuery::Count(*sales, database::kTableNDf);
  sold.Equal("NDfDkbn", com::Variant(kSalesSlip)).Equal("NDfNJucdID", com::Variant(orderLineId));
  if (unreflectedOnly)
    sold.Equal("NDfConditionClass", com::Variant(int16_t{0}));
  else
    sold.OneOf("NDfConditionClass", com::Variant(int16_t{0}))
        .OneOf("NDfConditionClass", com::Variant(int16_t{1}));
  return sold.OpenCount(call.userContext, 3, 3, 3) != 0;
}

// An open order line the new slip does not carry: closed at what was delivered, or deleted.
// Answers whether it was deleted.
bool LeaveOut(Booking& b, const OrderBooking& booking, OrderLines& order, int32_t id,
              int16_t conditionClass) {
  RequireWholeLines(b);
  if (Long(b.orderHeader, "NJuchCheckDate") != 0 && conditionClass == 1)
    b.call.Refuse(NSYKREG_E_DITL_INFO, kTextApprovedOrderLines);
  if (NamedElsewhere(b.call, id, true))
    b.call.Refuse(NSYKREG_E_DITL_INFO, kTextLineInUse);
  b.recompute = true;
  ado::Recordset& w = order.Working(id);
  const bool goods = Short(w, "NJucdMkbn") == kGoodsLine;
  const bool deleted =
      !goods || CurrencyAdd(Money(w, "NJucdHaraiRuikei"), Money(w, "NJucdRuikei")) == Currency();
  if (deleted) {
    // Deleted under another slip naming it (a shipment whose remainder was cancelled in
    // transit names lines it gave back), that slip would name a line that is gone.
    if (NamedElsewhere(b.call, id, false))
      b.call.Refuse(NSYKREG_E_DITL_INFO, kTextLineNamed);
    b.raises.Forget(id);
    order.Delete(id);
  } else {
    b.raises.TakeOwnBack(w);
    QuantityToDelivered(b, w);
    w.SetValue("NJucdSumiFlg", com::Variant(int16_t{1}));
    w.Update();
    SetRemainder(b.call, w, b.columns.Of(w), false);
    order.WriteBack(id, booking.programClass, booking.vendorType);
  }
  return deleted;
}

// After lines were deleted or quantities changed: the order's lines renumbered from 0, and its
// tax lines made again from the lines as they now stand.
void Renumber(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId,
              ado::Recordset& orderHeader, bool deleted, bool recompute) {
  OrderLines all(call, orderId, false);
  if (deleted) {
    int16_t number = 0;
    for (const int32_t id : all.ids()) {
      ado::Recordset& w = all.Working(id);
      w.SetValue("NJucdEda", com::Variant(number++));
      w.Update();
      all.WriteBack(id, booking.programClass, booking.vendorType);
    }
  }
  all.Flush();
  if (recompute)
    RemakeOrderTaxLines(call, booking, all, orderId, orderHeader);
}

}  // namespace

void RemakeOrderTaxLines(const ShipmentCall& call, const OrderBooking& booking, OrderLines& all,
                         int32_t orderId, ado::Recordset& orderHeader) {
  if (all.empty())
    return;
  all.Flush();
  for (const int32_t id : all.ids()) {
    if (Short(all.Working(id), "NJucdMkbn") == kTaxLine)
      all.Delete(id);
  }
  OrderLines remaining(call, orderId, false);
  const ado::RecordsetPtr rows = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  for (const int32_t id : remaining.ids())
    AppendChange(*rows, remaining.Working(id), Money(remaining.Working(id), "NJucdSuryo"));
  orderHeader.MoveFirst();
  RegenerateOrderTaxLines(call, booking.programClass, booking.vendorType, orderHeader, *rows);
  ForgetOrderLines(call);
}

bool ApplyShipmentToOrder(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId,
                          int16_t conditionClass, ado::Recordset& lines) {
  const ado::RecordsetPtr orderHeader = ReadOrderHeader(call, orderId);
  if (!HasRows(*orderHeader))
    return false;
  framework::OrderLineRaises raises(OrderImageCaller(call), orderId);
  // A raised line follows what is delivered of it with its amounts, which narrow lines lack.
  if (!raises.empty() && NarrowOrderLines(call))
    throw WholeLinesNeeded{};
  Booking b{call,  *orderHeader,          raises, Long(*orderHeader, "NJuchYmd1"),
            false, NarrowOrderLines(call)};
  // Every line changed here is written back before the order's lines are read again.
  OrderLines order(call, orderId, true, OrderLines::Changes::InPlace);
  std::vector<int32_t> carried;  // sorted once every line is booked
  if (HasRows(lines)) {
    const InstructionColumns columns(lines);
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      const int32_t id = columns.orderLine.Long(lines);
      if (id == 0 || !order.Has(id))
        continue;
      carried.push_back(id);
      if (ApplyInstruction(b, columns, lines, order.Working(id)))
        order.WriteBack(id, booking.programClass, booking.vendorType);
    }
  }
  std::sort(carried.begin(), carried.end());
  bool deleted = false;
  if (!booking.fromUpdate) {
    for (const int32_t id : order.ids()) {
      if (std::binary_search(carried.begin(), carried.end(), id) ||
          Short(order.Working(id), "NJucdMkbn") == kTaxLine)
        continue;
      deleted = LeaveOut(b, booking, order, id, conditionClass) || deleted;
    }
  }
  order.Flush();
  if (deleted || b.recompute)
    Renumber(call, booking, orderId, *orderHeader, deleted, b.recompute);
  return b.recompute;
}

com::HRESULT UpdateOrderOnInsert(const ShipmentCall& call, const OrderBooking& booking,
                                 ado::Recordset& header, ado::Recordset& lines) {
  // The order side's lock comes after the shipment's: no road holds "J5240T" while it waits for
  // a shipment lock, so two processes always take them in the same order.
  framework::CProgramLock lock;
  TakeProgramLock(call, lock, "J5240T");
  header.MoveFirst();
  const int32_t orderId = Long(header, "NSykhNJuchID");
  const int32_t shipmentId = Long(header, "NSykhID");
  const int16_t conditionClass = Short(header, "NSykhConditionClass");
  std::optional<OrderFollow> follow(std::in_place, call, orderId);
  const ado::RecordsetPtr orderHeader = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  const ado::RecordsetPtr work = lines.Clone();
  bool recompute = false;
  try {
    recompute = ApplyShipmentToOrder(call, booking, orderId, conditionClass, *work);
  } catch (const WholeLinesNeeded&) {
    // The narrow lines' changes are dropped with them; the images and the backlog start again
    // from the whole lines as stored.
    ReadWholeOrderLines(call);
    follow.emplace(call, orderId);
    recompute = ApplyShipmentToOrder(call, booking, orderId, conditionClass, *work);
  }
  UpdateOrderSlip(call, booking.programClass, booking.vendorType, recompute, orderId, *orderHeader);
  follow->Keep(shipmentId, booking.newSlip);
  return follow->MoveBacklog(booking.programClass, booking.vendorType);
}

}  // namespace nuvnsykregist::regist
