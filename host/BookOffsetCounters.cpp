// An offset line's counter slip is made from that line: a payment's (deposit's) first offset
// line (NDfKu 4) makes a deposit (payment) slip for the line's partner (NDfLink1OldID) of the
// line's amount, and the settlement slip names it (NDfhNMithID). Whether the counter slip is
// there and live is the offset links' rule (BookLinks.cpp); here its amount and partner against
// the line it was made from.
#include <string>
#include <unordered_map>

#include "host/BookChecks.h"

namespace host {

void CheckOffsetCounters(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, const LedgerSlip*> live;
  for (const LedgerSlip& slip : ledger.slips)
    live.emplace(slip.id, &slip);
  for (const LedgerOffsetLine& line : ledger.offsetLines) {
    const LedgerSlip& slip = *live.at(line.slip);
    const auto counter = live.find(slip.counterSlip);
    if (slip.counterSlip == 0 || counter == live.end())
      continue;
    const LedgerSlip& made = *counter->second;
    if (made.amount != line.amount || made.partner != line.partner)
      out.push_back(
          {"offset counter slip",
           "slip " + std::to_string(made.id) + " of kind " + std::to_string(made.kind) +
               " made by slip " + std::to_string(slip.id),
           "amount " + Amount(line.amount) + ", partner " + std::to_string(line.partner),
           "amount " + Amount(made.amount) + ", partner " + std::to_string(made.partner)});
  }
}

}  // namespace host
