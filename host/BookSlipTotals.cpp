// Each live slip's, each order's and each shipment's header totals against its lines. On all
// three the amount (…Kingaku1) is the lines' amounts, consumption tax lines (line kind 7) left
// out; the tax (…Kingaku2) the tax lines' outside tax, none under the tax method 4. The included
// tax (…Kingaku3) of a slip and a shipment is its included-tax lines' (tax lines with …Komi 1:
// the tax the server settles per rate, or a tax adjustment's own) where it has any, else its
// other lines'; an order's is its other lines'. A transfer slip's issuing lines (NDfDkbn 72) are
// copies of its own and count nothing. A shipment also carries what is in transit (NSykhKingaku4):
// its open lines' NSykdSekisouGaku, tax lines left out, and nothing once its remainder was
// cancelled.
#include <string>
#include <unordered_map>

#include "host/BookChecks.h"

namespace host {
namespace {

constexpr int16_t kTransferIssuingLine = 72;
constexpr int16_t kUntaxedTotalsMethod = 4;

struct Totals {
  com::Currency amount, tax, ownIncluded, slipIncluded;
  bool includedTaxLines = false;

  void Add(int16_t lineKind, int16_t taxIncluded, com::Currency lineAmount, com::Currency outerTax,
           com::Currency innerTax) {
    if (lineKind != kTaxLine) {
      amount += lineAmount;
      ownIncluded += innerTax;
      return;
    }
    tax += outerTax;
    if (taxIncluded == 1) {
      includedTaxLines = true;
      slipIncluded += innerTax;
    }
  }
  com::Currency Tax(int16_t taxMethod) const {
    return taxMethod == kUntaxedTotalsMethod ? com::Currency() : tax;
  }
  com::Currency Included() const { return includedTaxLines ? slipIncluded : ownIncluded; }
};

std::string Text(com::Currency amount, com::Currency tax, com::Currency included) {
  return "amount " + Amount(amount) + ", tax " + Amount(tax) + ", included tax " + Amount(included);
}

}  // namespace

void CheckSlipTotals(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, Totals> totals;
  for (const LedgerSlipLine& line : ledger.slipLines) {
    if (line.kind != kTransferIssuingLine)
      totals[line.slip].Add(line.lineKind, line.taxIncluded, line.amount, line.outerTax,
                            line.innerTax);
  }
  for (const LedgerSlip& slip : ledger.slips) {
    const Totals& t = totals[slip.id];
    const com::Currency tax = t.Tax(slip.taxMethod);
    if (t.amount != slip.amount || tax != slip.outerTax || t.Included() != slip.innerTax) {
      out.push_back({"slip totals",
                     "slip " + std::to_string(slip.id) + " of kind " + std::to_string(slip.kind),
                     Text(t.amount, tax, t.Included()),
                     Text(slip.amount, slip.outerTax, slip.innerTax)});
    }
  }
}

void CheckOrderTotals(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, Totals> totals;
  for (const LedgerOrderLine& line : ledger.orderLines) {
    // An order's tax lines settle no included tax: it is its lines' own.
    totals[line.order].Add(line.lineKind, 0, line.amount, line.outerTax, line.innerTax);
  }
  for (const LedgerOrder& order : ledger.orders) {
    const Totals& t = totals[order.id];
    const com::Currency tax = t.Tax(order.taxMethod);
    if (t.amount != order.amount || tax != order.outerTax || t.ownIncluded != order.innerTax) {
      out.push_back(
          {"order totals",
           "order slip " + std::to_string(order.id) + " of kind " + std::to_string(order.kind),
           Text(t.amount, tax, t.ownIncluded), Text(order.amount, order.outerTax, order.innerTax)});
    }
  }
}

void CheckShipmentTotals(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, Totals> totals;
  std::unordered_map<int32_t, com::Currency> inTransit;
  for (const LedgerShipmentLine& line : ledger.shipmentLines) {
    totals[line.shipment].Add(line.lineKind, line.taxIncluded, line.amount, line.outerTax,
                              line.innerTax);
    if (line.lineKind != kTaxLine && line.done == 0)
      inTransit[line.shipment] += line.inTransitAmount;
  }
  for (const LedgerShipment& shipment : ledger.shipments) {
    const Totals& t = totals[shipment.id];
    const com::Currency tax = t.Tax(shipment.taxMethod);
    // The end flag holds the date a remainder was cancelled on, 1 once all is invoiced.
    const com::Currency transit = shipment.ended > 1 ? com::Currency() : inTransit[shipment.id];
    if (t.amount != shipment.amount || tax != shipment.outerTax ||
        t.Included() != shipment.innerTax || transit != shipment.inTransit) {
      out.push_back({"shipment totals", "shipment slip " + std::to_string(shipment.id),
                     Text(t.amount, tax, t.Included()) + ", in transit " + Amount(transit),
                     Text(shipment.amount, shipment.outerTax, shipment.innerTax) + ", in transit " +
                         Amount(shipment.inTransit)});
    }
  }
}

}  // namespace host
