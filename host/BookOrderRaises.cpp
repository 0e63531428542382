// A raised order line (one whose own order is kept, OrderLineRaises.h) orders what its slips
// deliver of it, which is more than its own order: were no more delivered than that, it would
// have given the raise back. So its quantity is what was sold of it and, of an order received,
// shipped and not yet sold; that delivery is beyond its own order by size; and it is done. A
// line keeps one own order, and an own order names a goods line of its order.
#include <map>
#include <string>
#include <unordered_map>

#include "host/BookChecks.h"
#include "platform/tools/CurrencyMath.h"

namespace host {

void CheckOrderRaises(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, const LedgerOrderLine*> lines;
  for (const LedgerOrderLine& line : ledger.orderLines)
    lines.emplace(line.id, &line);
  std::unordered_map<int32_t, int16_t> kinds;
  for (const LedgerOrder& order : ledger.orders)
    kinds.emplace(order.id, order.kind);
  std::map<int32_t, int> kept;  // line -> own orders kept of it
  for (const LedgerOwnOrder& own : ledger.ownOrders)
    ++kept[own.line];
  for (const LedgerOwnOrder& own : ledger.ownOrders) {
    const std::string key = "order line " + std::to_string(own.line) + " of order slip " +
                            std::to_string(own.order) + " (own order " + Amount(own.quantity) + ")";
    const auto found = lines.find(own.line);
    if (found == lines.end() || found->second->order != own.order || found->second->lineKind != 0) {
      out.push_back({"raised order line", key, "a goods line of the order",
                     found == lines.end() ? "no such line" : "another line"});
      continue;
    }
    const LedgerOrderLine& line = *found->second;
    const auto kind = kinds.find(line.order);
    const bool received = kind != kinds.end() && kind->second == kOrderReceived;
    const com::Currency delivered = line.sold + (received ? line.shipped : com::Currency());
    if (kept.at(own.line) != 1) {
      out.push_back({"raised order line", key, "one own order",
                     std::to_string(kept.at(own.line)) + " own orders"});
    } else if (nuvtools::CurrencyAbs(delivered) <= nuvtools::CurrencyAbs(own.quantity)) {
      out.push_back(
          {"raised order line", key,
           "its own order " + Amount(own.quantity) + " (" + Amount(delivered) + " delivered)",
           Amount(line.quantity)});
    } else if (line.quantity != delivered || line.done == 0) {
      out.push_back({"raised order line", key, Amount(delivered) + " ordered, done",
                     Amount(line.quantity) + (line.done == 0 ? " ordered, open" : " ordered")});
    }
  }
}

}  // namespace host
