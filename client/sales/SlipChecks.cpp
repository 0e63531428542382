/*
 * Turns a slip into query entries, has the accounting link judge them for the slip's NDfhYmd1, and
 * reduces the results to one yes or no. CheckAccountingLink runs the other two functions around
 * that call; both work on their arguments alone and keep no state.
 */
#include "client/sales/SlipChecks.h"

#include <algorithm>
#include <iterator>

namespace j6360 {
namespace {

constexpr int32_t kSalesGroup = 1;

int32_t RevenueBasisFlag(const SalesSlipHeader& header) {
  return header.NDfhKijun == 1 || header.NDfhKijun == 2 ? 1 : 0;
}

}  // namespace

std::vector<vexlink::CHKDENINFO> SlipChecks::AccountingEntries(const SalesSlip& slip,
                                                               std::span<const int32_t> used) {
  const SalesSlipHeader& header = slip.header;
  const int32_t basis = RevenueBasisFlag(header);
  std::vector<vexlink::CHKDENINFO> entries;
  entries.push_back(
      {kSalesGroup, 1, -1, header.NDfhDenku, -1, -1, -1, -1, header.NDfhLink1OldID, basis});
  // `used` may be shorter than the slip's lines; a line beyond its end counts only through a
  // nonzero NDfNJucdID.
  for (size_t n = 0; n < std::size(slip.lines); ++n) {
    const SalesSlipLine& line = slip.lines[n];
    const bool counts = (n < used.size() && used[n] == 1) || line.NDfNJucdID != 0;
    if (!counts || line.NDfMkbn == 4)
      continue;
    entries.push_back({kSalesGroup, 0, -1, -1, line.NDfMkbn, line.NDfKu, -1, line.NDfNSmsmOldID,
                       header.NDfhLink1OldID, basis});
  }
  return entries;
}

bool SlipChecks::AccountingLinkAccepts(std::span<const vexlink::ChkDenResultEnum> results) {
  const bool missing = std::ranges::find(results, vexlink::kMissing) != results.end();
  const bool notLinked = std::ranges::find(results, vexlink::kNotLinked) != results.end();
  // One kNotLinked outweighs every kMissing: {kMissing, kNotLinked} accepts and {kMissing}
  // refuses. Results left at kUnchecked accept too.
  return !missing || notLinked;
}

bool SlipChecks::CheckAccountingLink(const SalesSlip& slip, std::span<const int32_t> used) {
  const std::vector<vexlink::CHKDENINFO> entries = AccountingEntries(slip, used);
  // Never empty, because the header entry is always sent.
  std::vector<vexlink::ChkDenResultEnum> results(entries.size(), vexlink::kUnchecked);
  vexlink::CVexlink().CheckExistanceHKKmkEntry(entries, slip.header.NDfhYmd1, results);
  return AccountingLinkAccepts(results);
}

}  // namespace j6360
