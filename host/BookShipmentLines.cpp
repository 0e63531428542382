// What sales slips invoiced of each shipment line, recomputed from the live slips and compared
// with its NSykdRuikei.
//
// A reflected sales slip made from a shipment (NDfhNSykhID) invoices, with each line that names
// a goods line of that shipment (NDfNSykdID), the line's quantity in the shipment line's
// decimals. A shipment line of another kind is invoiced nothing, and an unreflected slip
// invoices nothing until it is approved.
#include <map>
#include <string>
#include <unordered_map>

#include "host/BookChecks.h"

namespace host {

void CheckShipmentLines(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, const LedgerShipmentLine*> lines;
  for (const LedgerShipmentLine& line : ledger.shipmentLines)
    lines.emplace(line.id, &line);
  std::unordered_map<int32_t, int32_t> invoicing;  // reflected sales slip -> its shipment
  for (const LedgerSlip& slip : ledger.slips) {
    if (Reflected(slip) && slip.kind == kSalesSlip && slip.shipment != 0)
      invoicing.emplace(slip.id, slip.shipment);
  }
  std::unordered_map<int32_t, com::Currency> invoiced;
  for (const LedgerSlipLine& line : ledger.slipLines) {
    const auto slip = invoicing.find(line.slip);
    if (slip == invoicing.end() || line.shipmentLine == 0)
      continue;
    const auto shipped = lines.find(line.shipmentLine);
    if (shipped == lines.end() || shipped->second->shipment != slip->second ||
        shipped->second->lineKind != 0)
      continue;
    invoiced[line.shipmentLine] +=
        ToDecimals(line.quantity, line.decimals, shipped->second->decimals);
  }
  const std::map<int32_t, const LedgerShipmentLine*> byId(lines.begin(), lines.end());
  for (const auto& [id, line] : byId) {
    const auto found = invoiced.find(id);
    const com::Currency expected = found != invoiced.end() ? found->second : com::Currency();
    if (expected != line->invoiced) {
      out.push_back({"shipment line invoiced",
                     "shipment line " + std::to_string(id) + " of shipment slip " +
                         std::to_string(line->shipment),
                     Amount(expected), Amount(line->invoiced)});
    }
  }
}

}  // namespace host
