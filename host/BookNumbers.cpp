// A number is given once in its series: no two live slips (two histories: a new version keeps
// its slip's number) carry one number under the key the slip tables keep numbers unique by
// (BookLedger's numbers). A site made by an earlier build may hold its tables without the unique
// indexes that guard this (they are not made over rows that break them).
#include <map>
#include <set>
#include <string>
#include <utility>

#include "host/BookChecks.h"

namespace host {

void CheckNumbersGiven(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::map<std::pair<std::string, int32_t>, std::map<int32_t, std::set<int32_t>>> carriers;
  for (const LedgerNumber& number : ledger.numbers)
    carriers[{number.series, number.number}][number.history].insert(number.slip);
  for (const auto& [key, histories] : carriers) {
    if (histories.size() < 2)
      continue;
    std::string slips;
    for (const auto& [history, ids] : histories) {
      for (const int32_t id : ids)
        slips += (slips.empty() ? "" : ", ") + std::to_string(id);
    }
    out.push_back({"slip number given twice", key.first + " number " + std::to_string(key.second),
                   "one slip", "slips " + slips});
  }
}

}  // namespace host
