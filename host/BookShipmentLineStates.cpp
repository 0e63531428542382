// Each shipment line's own state, which the header's sums do not show: a goods line is done
// (NSykdSumiFlg 1) once what was invoiced and what was cancelled in transit reach what it
// shipped, and open before; and what a line holds in transit (NSykdSekisouGaku) is nothing once
// it is done, and its amount and outside tax while nothing of it was invoiced or cancelled. (In
// between, the road that delivered a part priced the rest by its own rounding: not looked at.)
// Tax lines hold nothing in transit.
#include <string>

#include "host/BookChecks.h"
#include "platform/tools/CurrencyMath.h"

namespace host {
namespace {

std::string LineKey(const LedgerShipmentLine& line) {
  return "shipment line " + std::to_string(line.id) + " of shipment slip " +
         std::to_string(line.shipment);
}

}  // namespace

void CheckShipmentLineStates(const BookLedger& ledger, std::vector<BookDifference>& out) {
  for (const LedgerShipmentLine& line : ledger.shipmentLines) {
    const com::Currency cancelled = line.shipped - line.quantity;
    const com::Currency taken = line.invoiced + cancelled;
    if (line.lineKind == 0) {
      const int16_t done =
          nuvtools::CurrencyAbs(line.shipped) > nuvtools::CurrencyAbs(taken) ? 0 : 1;
      if (line.done != done)
        out.push_back({"shipment line done", LineKey(line),
                       std::to_string(done) + " (" + Amount(line.invoiced) + " invoiced, " +
                           Amount(cancelled) + " cancelled of " + Amount(line.shipped) + ")",
                       std::to_string(line.done)});
    }
    if (line.lineKind == kTaxLine)
      continue;
    const bool untouched = line.invoiced == com::Currency() && cancelled == com::Currency();
    if (line.done == 0 && !untouched)
      continue;
    const com::Currency expected = line.done != 0 ? com::Currency() : line.amount + line.outerTax;
    if (line.inTransitAmount != expected)
      out.push_back({"shipment line in transit", LineKey(line), Amount(expected),
                     Amount(line.inTransitAmount)});
  }
}

}  // namespace host
