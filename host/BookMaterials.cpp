// What a purchase slip received by arrangement consumed of the arrangement's materials: each
// material line of the arrangement's purchase orders keeps it (NJucdHaraiRuikei). The line plans
// what the arrangement's own quantity (HanTehaiSuryo) takes of it, its quantity per piece
// (NJucdSuryo3) times that, rounded up to the line's decimals; each live reflected receipt of the
// arrangement (current or archived) consumes its first line's quantity times the quantity per
// piece, rounded up alike. A plan changed by hand (the line plans another quantity, NJucdSuryo2)
// is consumed whole by the arrangement's receipts together, and nothing of it without one.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/BookChecks.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"

namespace host {
namespace {

com::Currency Consumed(com::Currency quantity, com::Currency perPiece, int16_t decimals) {
  return nuvtools::RoundCurrency(nuvtools::CurrencyMultiply(quantity, perPiece), decimals,
                                 nuvtools::kRoundUp);
}

}  // namespace

void CheckMaterials(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, com::Currency> arranged;  // arrangement -> its own quantity
  for (const LedgerArrangement& arrangement : ledger.arrangements)
    arranged.emplace(arrangement.id, arrangement.quantity);
  std::unordered_map<int32_t, std::vector<com::Currency>> receipts;  // arrangement -> received
  for (const LedgerArrangedReceipt& receipt : ledger.arrangedReceipts)
    receipts[receipt.arrangement].push_back(receipt.received);
  std::unordered_map<int32_t, int32_t> arrangementOf;  // order -> arrangement
  for (const LedgerOrder& order : ledger.orders) {
    if (order.kind == kPurchaseOrder && order.estimate != 0)
      arrangementOf.emplace(order.id, order.estimate);
  }
  std::unordered_map<int32_t, const LedgerOrderLine*> lines;
  for (const LedgerOrderLine& line : ledger.orderLines)
    lines.emplace(line.id, &line);
  for (const LedgerMaterial& material : ledger.materials) {
    const auto line = lines.find(material.line);
    if (line == lines.end())
      continue;
    const auto arrangement = arrangementOf.find(line->second->order);
    if (arrangement == arrangementOf.end())
      continue;
    const auto quantity = arranged.find(arrangement->second);
    if (quantity == arranged.end())
      continue;
    const LedgerOrderLine& l = *line->second;
    const std::vector<com::Currency>& received = receipts[arrangement->second];
    const com::Currency plan = Consumed(quantity->second, material.perPiece, l.decimals);
    com::Currency expected;
    std::string how;
    if (l.needed == plan) {
      for (const com::Currency r : received)
        expected += Consumed(r, material.perPiece, l.decimals);
      how = " (" + std::to_string(received.size()) + " receipts of arrangement " +
            std::to_string(arrangement->second) + ")";
    } else {
      expected = received.empty() ? com::Currency() : l.needed;
      how = " (a plan of " + Amount(l.needed) + " against " + Amount(plan) + " of arrangement " +
            std::to_string(arrangement->second) + ", " + std::to_string(received.size()) +
            " receipts)";
    }
    if (expected != l.shipped)
      out.push_back(
          {"material consumed",
           "order line " + std::to_string(l.id) + " of order slip " + std::to_string(l.order),
           Amount(expected) + how, Amount(l.shipped)});
  }
}

}  // namespace host
