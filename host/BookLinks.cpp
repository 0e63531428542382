// The links a live slip holds to rows made with it: its journal slips (NDfhDfhID, NDfhDfhID2)
// and, for a payment or deposit slip with an offset line, the counter slip of the other kind
// (NDfhNMithID). A link must name a live row that belongs to the slip, and a live journal or
// counter slip must belong to exactly one live slip; a retired slip's rows are retired with it
// or taken over by its next version. A counter slip is booked in the journal slip of the slip
// that made it (it copies that slip's header), so it names that one or none.
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "host/BookChecks.h"

namespace host {
namespace {

constexpr int16_t kOffsetLine = 4;  // NDfKu of a line offset against the other side

bool IsJournalKind(int16_t kind) {
  return kind == kPurchaseSlip || kind == kPaymentSlip || kind == kSalesSlip ||
         kind == kDepositSlip;
}

bool IsLive(int16_t condition) {
  return condition == 0 || condition == 1;
}

std::string SlipKey(const LedgerSlip& slip) {
  return "slip " + std::to_string(slip.id) + " of kind " + std::to_string(slip.kind);
}

// The counter slips of offset lines, each with the live slip that made it (0 when none does): a
// settlement slip with an offset line that names no counter slip itself.
std::unordered_map<int32_t, int32_t> CounterSlips(const BookLedger& ledger) {
  std::unordered_set<int32_t> withOffsetLine;
  for (const LedgerSlipLine& line : ledger.slipLines) {
    if (line.lineClass == kOffsetLine)
      withOffsetLine.insert(line.slip);
  }
  std::unordered_map<int32_t, int32_t> counters;
  for (const LedgerSlip& slip : ledger.slips) {
    if ((slip.kind == kPaymentSlip || slip.kind == kDepositSlip) && slip.counterSlip == 0 &&
        withOffsetLine.contains(slip.id))
      counters.emplace(slip.id, 0);
  }
  for (const LedgerSlip& slip : ledger.slips) {
    const auto counter = counters.find(slip.counterSlip);
    if (slip.counterSlip != 0 && counter != counters.end())
      counter->second = slip.id;
  }
  return counters;
}

void CheckJournalLinks(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, const LedgerJournal*> journals;
  for (const LedgerJournal& journal : ledger.journals)
    journals.emplace(journal.id, &journal);
  std::unordered_map<int32_t, const LedgerSlip*> live;
  for (const LedgerSlip& slip : ledger.slips)
    live.emplace(slip.id, &slip);
  const std::unordered_map<int32_t, int32_t> counters = CounterSlips(ledger);
  std::map<int32_t, int> namedBy;  // live journal id -> live slips naming it
  for (const LedgerSlip& slip : ledger.slips) {
    if (!IsJournalKind(slip.kind))
      continue;
    // A counter slip is booked in the journal slip of the slip that made it.
    if (const auto counter = counters.find(slip.id); counter != counters.end()) {
      const auto owner = live.find(counter->second);
      const int32_t ownerJournal = owner != live.end() ? owner->second->journal : 0;
      if (slip.journal != 0 && slip.journal != ownerJournal)
        out.push_back({"journal link", SlipKey(slip),
                       "journal slip " + std::to_string(ownerJournal) + " of its offset slip",
                       "journal slip " + std::to_string(slip.journal)});
      continue;
    }
    if (slip.journal == 0)
      out.push_back({"journal link", SlipKey(slip), "a journal slip", "none"});
    for (const int32_t id : {slip.journal, slip.journal2}) {
      if (id == 0)
        continue;
      ++namedBy[id];
      const auto found = journals.find(id);
      const std::string named = "journal slip " + std::to_string(id);
      if (found == journals.end()) {
        out.push_back({"journal link", SlipKey(slip), named, "no such journal slip"});
      } else if (!IsLive(found->second->condition)) {
        out.push_back({"journal link", SlipKey(slip), named + " live",
                       "condition class " + std::to_string(found->second->condition)});
      } else if (found->second->slipKind != slip.kind || found->second->amount != slip.amount) {
        out.push_back({"journal link", SlipKey(slip),
                       "kind " + std::to_string(slip.kind) + ", amount " + Amount(slip.amount),
                       "kind " + std::to_string(found->second->slipKind) + ", amount " +
                           Amount(found->second->amount)});
      }
    }
  }
  for (const LedgerJournal& journal : ledger.journals) {
    if (!IsLive(journal.condition))
      continue;
    const auto named = namedBy.find(journal.id);
    const int slips = named == namedBy.end() ? 0 : named->second;
    if (slips != 1)
      out.push_back({"journal link", "journal slip " + std::to_string(journal.id),
                     "named by one live slip", "named by " + std::to_string(slips)});
  }
}

void CheckOffsetLinks(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, const LedgerSlip*> live;
  for (const LedgerSlip& slip : ledger.slips)
    live.emplace(slip.id, &slip);
  for (const LedgerSlip& slip : ledger.slips) {
    if ((slip.kind != kPaymentSlip && slip.kind != kDepositSlip) || slip.counterSlip == 0)
      continue;
    const int16_t counterKind = slip.kind == kPaymentSlip ? kDepositSlip : kPaymentSlip;
    const auto counter = live.find(slip.counterSlip);
    const std::string expected = "live counter slip " + std::to_string(slip.counterSlip) +
                                 " of kind " + std::to_string(counterKind) + " in state " +
                                 std::to_string(slip.condition);
    if (counter == live.end()) {
      out.push_back({"offset link", SlipKey(slip), expected, "none live"});
    } else if (counter->second->kind != counterKind ||
               counter->second->condition != slip.condition) {
      out.push_back({"offset link", SlipKey(slip), expected,
                     "kind " + std::to_string(counter->second->kind) + " in state " +
                         std::to_string(counter->second->condition)});
    }
  }
  std::map<int32_t, int> namedBy;
  for (const LedgerSlip& slip : ledger.slips) {
    if ((slip.kind == kPaymentSlip || slip.kind == kDepositSlip) && slip.counterSlip != 0)
      ++namedBy[slip.counterSlip];
  }
  for (const auto& [id, owner] : CounterSlips(ledger)) {
    const auto named = namedBy.find(id);
    const int slips = named == namedBy.end() ? 0 : named->second;
    if (slips != 1)
      out.push_back({"offset link", SlipKey(*live.at(id)), "named by one live slip",
                     "named by " + std::to_string(slips)});
  }
}

}  // namespace

void CheckLinks(const BookLedger& ledger, std::vector<BookDifference>& out) {
  CheckJournalLinks(ledger, out);
  CheckOffsetLinks(ledger, out);
}

}  // namespace host
