// Each billing and payment statement adds up in itself: its balance carried is the balance
// brought in less what was received (with the discounts, where the statement counts them apart),
// its sales with tax are its sales and its tax, and its new balance is the balance carried and
// the sales with tax.
#include <string>

#include "host/BookChecks.h"

namespace host {

void CheckStatements(const BookLedger& ledger, std::vector<BookDifference>& out) {
  for (const LedgerStatement& s : ledger.statements) {
    const std::string key = "statement " + std::to_string(s.id) + " of kind " +
                            std::to_string(s.kind) + " party " + std::to_string(s.party) +
                            " closing " + std::to_string(s.to);
    const com::Currency carried = s.carriedIn - s.received;
    if (s.carried != carried && s.carried != carried - s.discounts)
      out.push_back({"statement carried balance", key,
                     s.discounts == com::Currency()
                         ? Amount(carried)
                         : Amount(carried) + " or " + Amount(carried - s.discounts),
                     Amount(s.carried)});
    if (s.withTax != s.sales + s.tax)
      out.push_back({"statement sales", key, Amount(s.sales + s.tax), Amount(s.withTax)});
    if (s.newBalance != s.carried + s.withTax)
      out.push_back(
          {"statement new balance", key, Amount(s.carried + s.withTax), Amount(s.newBalance)});
  }
}

}  // namespace host
