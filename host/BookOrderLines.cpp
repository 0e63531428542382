// What each order line was sold and shipped, recomputed from the live slips and compared with its
// NJucdRuikei and NJucdHaraiRuikei.
//
// A reflected sales slip (purchase slip) counts its lines against the order received (purchase
// order) it was made from: a line that names a line of that order adds its quantity, in the order
// line's decimals, to what was sold of it. A sales slip made from a shipment counts against the
// shipment's order, and only its lines that name both an order line and a shipment line; those
// quantities also leave what was shipped and not yet invoiced. A reflected shipment slip adds its
// goods lines, in the order line's decimals, to what was shipped of their order lines (orders
// received only: a purchase order line's NJucdHaraiRuikei is what an arrangement consumed). Lines
// that are not goods lines are sold nothing. What an order received's line holds shipped is also
// what its reflected shipment lines hold neither invoiced (NSykdRuikei) nor cancelled; and an
// open goods line holds no more sold and shipped than its quantity.
#include <map>
#include <string>
#include <unordered_map>

#include "host/BookChecks.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"

namespace host {
namespace {

struct Moved {
  com::Currency sold;
  com::Currency shipped;
  com::Currency inTransit;  // what its shipment lines hold neither invoiced nor cancelled
};

struct OrderIndex {
  std::unordered_map<int32_t, const LedgerOrderLine*> lines;  // by id
  std::unordered_map<int32_t, int16_t> orderKind;
  std::unordered_map<int32_t, int32_t> shipmentOrder;  // reflected or not
  std::unordered_map<int32_t, bool> shipmentReflected;
};

OrderIndex IndexOrders(const BookLedger& ledger) {
  OrderIndex index;
  for (const LedgerOrderLine& line : ledger.orderLines)
    index.lines.emplace(line.id, &line);
  for (const LedgerOrder& order : ledger.orders)
    index.orderKind.emplace(order.id, order.kind);
  for (const LedgerShipment& shipment : ledger.shipments) {
    index.shipmentOrder.emplace(shipment.id, shipment.order);
    index.shipmentReflected.emplace(shipment.id, shipment.condition == 1);
  }
  return index;
}

void AddSales(const BookLedger& ledger, const OrderIndex& index,
              std::unordered_map<int32_t, Moved>& moved) {
  std::unordered_map<int32_t, const LedgerSlip*> slips;
  for (const LedgerSlip& slip : ledger.slips) {
    if (Reflected(slip) && (slip.kind == kSalesSlip || slip.kind == kPurchaseSlip))
      slips.emplace(slip.id, &slip);
  }
  for (const LedgerSlipLine& line : ledger.slipLines) {
    const auto slip = slips.find(line.slip);
    if (slip == slips.end() || line.orderLine == 0)
      continue;
    const auto orderLine = index.lines.find(line.orderLine);
    if (orderLine == index.lines.end() || orderLine->second->lineKind != 0)
      continue;
    int32_t order = slip->second->order;
    const bool fromShipment =
        slip->second->kind == kSalesSlip && index.shipmentOrder.contains(slip->second->shipment);
    if (fromShipment) {
      if (line.shipmentLine == 0)
        continue;
      order = index.shipmentOrder.at(slip->second->shipment);
    }
    if (orderLine->second->order != order)
      continue;
    const com::Currency quantity =
        ToDecimals(line.quantity, line.decimals, orderLine->second->decimals);
    Moved& m = moved[line.orderLine];
    m.sold += quantity;
    if (fromShipment)
      m.shipped -= quantity;
  }
}

void AddShipments(const BookLedger& ledger, const OrderIndex& index,
                  std::unordered_map<int32_t, Moved>& moved) {
  for (const LedgerShipmentLine& line : ledger.shipmentLines) {
    const auto reflected = index.shipmentReflected.find(line.shipment);
    if (reflected == index.shipmentReflected.end() || !reflected->second || line.lineKind != 0 ||
        line.orderLine == 0)
      continue;
    const auto orderLine = index.lines.find(line.orderLine);
    if (orderLine == index.lines.end() || orderLine->second->lineKind != 0)
      continue;
    const int16_t decimals = orderLine->second->decimals;
    Moved& m = moved[line.orderLine];
    m.shipped += ToDecimals(line.quantity, line.decimals, decimals);
    m.inTransit += ToDecimals(line.quantity - line.invoiced, line.decimals, decimals);
  }
}

}  // namespace

com::Currency ToDecimals(com::Currency quantity, int16_t from, int16_t to) {
  const int code = to == 0 ? 8 : to == 1 ? 7 : to == 2 ? 6 : 5;
  return nuvtools::ConvertQuantityPrecision(quantity, from, to, code);
}

void CheckOrderLines(const BookLedger& ledger, std::vector<BookDifference>& out) {
  const OrderIndex index = IndexOrders(ledger);
  std::unordered_map<int32_t, Moved> moved;
  AddSales(ledger, index, moved);
  AddShipments(ledger, index, moved);
  std::map<int32_t, const LedgerOrderLine*> byId(index.lines.begin(), index.lines.end());
  for (const auto& [id, line] : byId) {
    const auto found = moved.find(id);
    const Moved expected = found != moved.end() ? found->second : Moved{};
    const std::string key =
        "order line " + std::to_string(id) + " of order slip " + std::to_string(line->order);
    if (expected.sold != line->sold)
      out.push_back({"order line sold", key, Amount(expected.sold), Amount(line->sold)});
    // A purchase order line's NJucdHaraiRuikei is what an arrangement issued, not a shipment.
    const auto kind = index.orderKind.find(line->order);
    const bool received = kind != index.orderKind.end() && kind->second == kOrderReceived;
    if (received && expected.shipped != line->shipped)
      out.push_back({"order line shipped, not invoiced", key, Amount(expected.shipped),
                     Amount(line->shipped)});
    // The same by the shipment lines alone: what they hold neither invoiced nor cancelled (a
    // sales line invoicing a shipment line without naming its order line shows here).
    if (received && expected.inTransit != line->shipped)
      out.push_back({"order line shipped, by its shipment lines", key, Amount(expected.inTransit),
                     Amount(line->shipped)});
    // An open goods line holds no more than ordered: the rest would be open backlog below 0.
    const com::Currency moved = line->sold + (received ? line->shipped : com::Currency());
    if (line->lineKind == 0 && line->done == 0 &&
        nuvtools::CurrencyAbs(moved) > nuvtools::CurrencyAbs(line->quantity))
      out.push_back({"open order line beyond its quantity", key,
                     "at most " + Amount(nuvtools::CurrencyAbs(line->quantity)),
                     Amount(line->sold) + " sold, " + Amount(line->shipped) + " shipped"});
  }
}

}  // namespace host
