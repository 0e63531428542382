// Stock, order backlog, stock in transit and the arrangement figures per product and warehouse,
// recomputed from the live slips and compared with the stock rows (NZms). A product and warehouse
// without a stock row holds 0 of each. No slip books a provisional shipment backlog (NZmsKzan):
// it holds 0.
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "host/BookChecks.h"

namespace host {
namespace {

using Place = std::pair<int32_t, int32_t>;  // product, warehouse

struct Figures {
  com::Currency stock;
  com::Currency orderedBacklog;
  com::Currency receivedBacklog;
  com::Currency inTransit;
  com::Currency arrangedStock;
  com::Currency arrangedBacklog;
  com::Currency lotBacklog;  // no slip books one
};

// What a line of a slip of this kind does to the stock: +1 adds its quantity, -1 takes it, 0
// nothing. Transfer lines (71 receiving, 72 issuing) carry their sign in the quantity.
int StockSign(int16_t lineKind) {
  switch (lineKind) {
    case kPurchaseSlip:
    case 71:
    case 72:
      return +1;
    case kGoodsIssueSlip:
    case kSalesSlip:
      return -1;
    default:
      return 0;
  }
}

void AddSlipStock(const BookLedger& ledger, std::map<Place, Figures>& figures) {
  std::unordered_map<int32_t, const LedgerSlip*> reflected;
  for (const LedgerSlip& slip : ledger.slips) {
    if (Reflected(slip) && slip.slipClass != kTaxAdjustmentClass)
      reflected.emplace(slip.id, &slip);
  }
  for (const LedgerSlipLine& line : ledger.slipLines) {
    if (!IsGoods(line.lineKind, line.product) || !reflected.contains(line.slip))
      continue;
    // The shipment took these goods out of stock already.
    if (line.kind == kSalesSlip && line.shipmentLine != 0)
      continue;
    const int sign = StockSign(line.kind);
    if (sign != 0)
      figures[{line.product, line.warehouse}].stock += sign > 0 ? line.quantity : -line.quantity;
  }
}

// A reflected shipment took its goods out of stock; what of them is neither invoiced nor
// cancelled is in transit. A slip cancelled or wholly invoiced and a finished line hold nothing
// in transit.
void AddShipmentStock(const BookLedger& ledger, std::map<Place, Figures>& figures) {
  std::unordered_map<int32_t, const LedgerShipment*> reflected;
  for (const LedgerShipment& shipment : ledger.shipments) {
    if (shipment.condition == 1)
      reflected.emplace(shipment.id, &shipment);
  }
  for (const LedgerShipmentLine& line : ledger.shipmentLines) {
    const auto found = reflected.find(line.shipment);
    if (found == reflected.end() || !IsGoods(line.lineKind, line.product))
      continue;
    Figures& place = figures[{line.product, line.warehouse}];
    place.stock -= line.quantity;
    if (found->second->ended == 0 && line.done == 0)
      place.inTransit += line.quantity - line.invoiced;
  }
}

// The open remainder of every unfinished goods line of a reflected order slip that is not closed.
void AddBacklogs(const BookLedger& ledger, std::map<Place, Figures>& figures) {
  std::unordered_map<int32_t, int16_t> counting;  // order id -> kind
  for (const LedgerOrder& order : ledger.orders) {
    if (order.condition == 1 && order.closeDate == 0)
      counting.emplace(order.id, order.kind);
  }
  for (const LedgerOrderLine& line : ledger.orderLines) {
    const auto order = counting.find(line.order);
    // A finished line holds nothing open, whatever was delivered of it.
    if (order == counting.end() || !IsGoods(line.lineKind, line.product) || line.done != 0)
      continue;
    Figures& place = figures[{line.product, line.warehouse}];
    if (order->second == kOrderReceived)
      place.receivedBacklog += line.quantity - line.sold - line.shipped;
    else if (order->second == kPurchaseOrder)
      place.orderedBacklog += line.quantity - line.sold;
  }
}

// A purchase order made from an estimate (an arrangement's material order) holds, in the rows of
// each of its lines' product and warehouse, approved or not: open, what the estimate needs less
// what is ordered and not yet received as arranged stock, and that remainder as arranged backlog;
// closed, all the estimate needs as arranged stock. What a purchase slip by arrangement consumed
// of the line (NJucdHaraiRuikei) left the arranged stock. A reflected purchase slip receiving
// such an order adds its goods lines of their own (those taking over no order line: what they
// take over counts through the order line) to the arranged stock where they are.
void AddArrangements(const BookLedger& ledger, std::map<Place, Figures>& figures) {
  std::unordered_map<int32_t, bool> arranging;  // order id -> closed
  for (const LedgerOrder& order : ledger.orders) {
    if (order.kind == kPurchaseOrder && order.estimate != 0)
      arranging.emplace(order.id, order.closeDate != 0);
  }
  for (const LedgerOrderLine& line : ledger.orderLines) {
    const auto order = arranging.find(line.order);
    if (order == arranging.end())
      continue;
    Figures& place = figures[{line.product, line.warehouse}];
    place.arrangedStock += line.needed - line.shipped;
    if (order->second)
      continue;
    const com::Currency open = line.quantity - line.sold;
    place.arrangedStock -= open;
    place.arrangedBacklog += open;
  }
  std::unordered_map<int32_t, const LedgerSlip*> receipts;
  for (const LedgerSlip& slip : ledger.slips) {
    if (slip.kind == kPurchaseSlip && Reflected(slip) && slip.slipClass != kTaxAdjustmentClass &&
        arranging.contains(slip.order))
      receipts.emplace(slip.id, &slip);
  }
  for (const LedgerSlipLine& line : ledger.slipLines) {
    if (receipts.contains(line.slip) && line.lineKind == 0 && line.lineClass == 0 &&
        line.orderLine == 0)
      figures[{line.product, line.warehouse}].arrangedStock += line.quantity;
  }
}

void Compare(const char* area, const Place& place, com::Currency recomputed, com::Currency stored,
             std::vector<BookDifference>& out) {
  if (recomputed == stored)
    return;
  out.push_back(
      {area,
       "product " + std::to_string(place.first) + " warehouse " + std::to_string(place.second),
       Amount(recomputed), Amount(stored)});
}

}  // namespace

void CheckBalances(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::map<Place, Figures> recomputed;
  AddSlipStock(ledger, recomputed);
  AddShipmentStock(ledger, recomputed);
  AddBacklogs(ledger, recomputed);
  AddArrangements(ledger, recomputed);
  std::map<Place, Figures> stored;
  for (const LedgerBalance& row : ledger.balances) {
    stored[{row.product, row.warehouse}] = {row.stock,     row.orderedBacklog, row.receivedBacklog,
                                            row.inTransit, row.arrangedStock,  row.arrangedBacklog,
                                            row.lotBacklog};
  }
  std::map<Place, std::pair<Figures, Figures>> both;
  for (const auto& [place, figures] : recomputed)
    both[place].first = figures;
  for (const auto& [place, figures] : stored)
    both[place].second = figures;

  // Area by area, each by its place.
  for (const auto& [place, pair] : both)
    Compare("stock", place, pair.first.stock, pair.second.stock, out);
  for (const auto& [place, pair] : both)
    Compare("received backlog", place, pair.first.receivedBacklog, pair.second.receivedBacklog,
            out);
  for (const auto& [place, pair] : both)
    Compare("ordered backlog", place, pair.first.orderedBacklog, pair.second.orderedBacklog, out);
  for (const auto& [place, pair] : both)
    Compare("in transit", place, pair.first.inTransit, pair.second.inTransit, out);
  for (const auto& [place, pair] : both)
    Compare("arranged stock", place, pair.first.arrangedStock, pair.second.arrangedStock, out);
  for (const auto& [place, pair] : both)
    Compare("arranged backlog", place, pair.first.arrangedBacklog, pair.second.arrangedBacklog,
            out);
  for (const auto& [place, pair] : both)
    Compare("provisional shipment backlog", place, pair.first.lotBacklog, pair.second.lotBacklog,
            out);
}

}  // namespace host
