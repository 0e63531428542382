// The rows a live slip names must be there: a sales (purchase) slip's order received (purchase
// order, NDfhNJuchID) and a sales slip's shipment (NDfhNSykhID); each of their lines' order line
// (NDfNJucdID, a line of the slip's order or of its shipment's order) and shipment line
// (NDfNSykdID, a line of its shipment); a shipment slip's order received (NSykhNJuchID) and its
// lines' order lines (NSykdNJucdID, lines of that order). A slip whose order or shipment was
// deleted under it could neither be taken back nor give the order back what it took. And every
// live slip, order and shipment has a number of its series (1 to 99,999,999).
#include <string>
#include <unordered_map>

#include "host/BookChecks.h"

namespace host {
namespace {

struct Index {
  std::unordered_map<int32_t, const LedgerOrder*> orders;
  std::unordered_map<int32_t, const LedgerOrderLine*> orderLines;
  std::unordered_map<int32_t, const LedgerShipment*> shipments;
  std::unordered_map<int32_t, const LedgerShipmentLine*> shipmentLines;
  std::unordered_map<int32_t, const LedgerSlip*> slips;
};

Index MakeIndex(const BookLedger& ledger) {
  Index index;
  for (const LedgerOrder& order : ledger.orders)
    index.orders.emplace(order.id, &order);
  for (const LedgerOrderLine& line : ledger.orderLines)
    index.orderLines.emplace(line.id, &line);
  for (const LedgerShipment& shipment : ledger.shipments)
    index.shipments.emplace(shipment.id, &shipment);
  for (const LedgerShipmentLine& line : ledger.shipmentLines)
    index.shipmentLines.emplace(line.id, &line);
  for (const LedgerSlip& slip : ledger.slips)
    index.slips.emplace(slip.id, &slip);
  return index;
}

bool TakesOver(const LedgerSlip& slip) {
  return slip.kind == kSalesSlip || slip.kind == kPurchaseSlip;
}

std::string SlipKey(const LedgerSlip& slip) {
  return "slip " + std::to_string(slip.id) + " of kind " + std::to_string(slip.kind);
}

void CheckSlipHeaders(const Index& index, const BookLedger& ledger,
                      std::vector<BookDifference>& out) {
  for (const LedgerSlip& slip : ledger.slips) {
    if (!TakesOver(slip))
      continue;
    if (slip.order != 0) {
      const int16_t kind = slip.kind == kSalesSlip ? kOrderReceived : kPurchaseOrder;
      const auto order = index.orders.find(slip.order);
      if (order == index.orders.end() || order->second->kind != kind)
        out.push_back(
            {"slip link", SlipKey(slip),
             "order slip " + std::to_string(slip.order) + " of kind " + std::to_string(kind),
             "no such order slip"});
    }
    if (slip.shipment != 0 && !index.shipments.contains(slip.shipment))
      out.push_back({"slip link", SlipKey(slip), "shipment slip " + std::to_string(slip.shipment),
                     "no such shipment slip"});
  }
}

void CheckSlipLines(const Index& index, const BookLedger& ledger,
                    std::vector<BookDifference>& out) {
  for (const LedgerSlipLine& line : ledger.slipLines) {
    const LedgerSlip& slip = *index.slips.at(line.slip);
    if (!TakesOver(slip))
      continue;
    const std::string key = "line " + std::to_string(line.id) + " of " + SlipKey(slip);
    const auto shipment = index.shipments.find(slip.shipment);
    const int32_t shipmentOrder = shipment != index.shipments.end() ? shipment->second->order : 0;
    if (line.orderLine != 0) {
      const auto orderLine = index.orderLines.find(line.orderLine);
      const std::string named = "order line " + std::to_string(line.orderLine);
      if (orderLine == index.orderLines.end())
        out.push_back({"slip link", key, named, "no such order line"});
      else if (orderLine->second->order != slip.order && orderLine->second->order != shipmentOrder)
        out.push_back({"slip link", key, named + " of the slip's order",
                       "a line of order slip " + std::to_string(orderLine->second->order)});
    }
    if (line.shipmentLine != 0) {
      const auto shipmentLine = index.shipmentLines.find(line.shipmentLine);
      const std::string named = "shipment line " + std::to_string(line.shipmentLine);
      if (shipmentLine == index.shipmentLines.end())
        out.push_back({"slip link", key, named, "no such shipment line"});
      else if (shipmentLine->second->shipment != slip.shipment)
        out.push_back(
            {"slip link", key, named + " of the slip's shipment",
             "a line of shipment slip " + std::to_string(shipmentLine->second->shipment)});
    }
  }
}

void CheckShipments(const Index& index, const BookLedger& ledger,
                    std::vector<BookDifference>& out) {
  for (const LedgerShipment& shipment : ledger.shipments) {
    if (shipment.order == 0)
      continue;
    const auto order = index.orders.find(shipment.order);
    if (order == index.orders.end() || order->second->kind != kOrderReceived)
      out.push_back({"shipment link", "shipment slip " + std::to_string(shipment.id),
                     "order slip " + std::to_string(shipment.order) + " of kind " +
                         std::to_string(kOrderReceived),
                     "no such order slip"});
  }
  for (const LedgerShipmentLine& line : ledger.shipmentLines) {
    if (line.orderLine == 0)
      continue;
    const auto shipment = index.shipments.find(line.shipment);
    const int32_t order = shipment != index.shipments.end() ? shipment->second->order : 0;
    const auto orderLine = index.orderLines.find(line.orderLine);
    const std::string key =
        "line " + std::to_string(line.id) + " of shipment slip " + std::to_string(line.shipment);
    const std::string named = "order line " + std::to_string(line.orderLine);
    if (orderLine == index.orderLines.end())
      out.push_back({"shipment link", key, named, "no such order line"});
    else if (orderLine->second->order != order)
      out.push_back({"shipment link", key, named + " of the slip's order",
                     "a line of order slip " + std::to_string(orderLine->second->order)});
  }
}

constexpr int32_t kLastNumber = 99'999'999;

bool Numbered(int32_t number) {
  return number >= 1 && number <= kLastNumber;
}

// Every live slip carries a number of its series, which is what clerks find it by: but a tax
// adjustment, which keeps the number it was given, none included, and an arrangement's purchase
// order of a line allocated wholly from stock, which orders from no supplier and has no number.
void CheckNumbers(const BookLedger& ledger, std::vector<BookDifference>& out) {
  const std::string range = "a number from 1 to " + std::to_string(kLastNumber);
  for (const LedgerSlip& slip : ledger.slips) {
    if (slip.slipClass != kTaxAdjustmentClass && !Numbered(slip.number))
      out.push_back({"slip number", SlipKey(slip), range, std::to_string(slip.number)});
  }
  for (const LedgerOrder& order : ledger.orders) {
    const bool fromStock = order.kind == kPurchaseOrder && order.partner == 0;
    if (!fromStock && !Numbered(order.number))
      out.push_back(
          {"slip number",
           "order slip " + std::to_string(order.id) + " of kind " + std::to_string(order.kind),
           range, std::to_string(order.number)});
  }
  for (const LedgerShipment& shipment : ledger.shipments) {
    if (!Numbered(shipment.number))
      out.push_back({"slip number", "shipment slip " + std::to_string(shipment.id), range,
                     std::to_string(shipment.number)});
  }
}

}  // namespace

void CheckReferences(const BookLedger& ledger, std::vector<BookDifference>& out) {
  const Index index = MakeIndex(ledger);
  CheckSlipHeaders(index, ledger, out);
  CheckSlipLines(index, ledger, out);
  CheckShipments(index, ledger, out);
  CheckNumbers(ledger, out);
}

}  // namespace host
