// The partner rows of the monthly totals (NMonDkbn 10), recomputed from the live slips.
//
//   slips counted   reflected sales slips of classification 0-4, 7, 8, 9 (account kind 2) and
//                   purchase slips of 0-5, 8, 9 (account kind 0 on account subject 0, else 1)
//   key             account kind, the slip's partner (NDfhLink1OldID), the closing month of the
//                   slip date by the company's closing day
//   amount          NDfhKingaku1; inner tax NDfhKingaku3
//   gross profit    sales only: the lines of kinds 0, 1 and 3, NDfArari; less, for each
//                   included-tax line (kind 7, NDfKomi 1), its NDfBaitan (its NDfUchizei on a
//                   tax adjustment slip)
//   net amount      sales only: the same lines, NDfKingaku - NDfUchizei; less the same
//
// The included-tax line carries the slip's included tax where the company works it out per
// slip; its NDfBaitan is what that differs from the lines' own, so the net amount is the slip's
// amount less the slip's tax, not less its lines' taxes.
//
// A stored row that holds nothing is as good as no row.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "host/BookChecks.h"
#include "platform/com/Variant.h"
#include "platform/tools/Dates.h"

namespace host {
namespace {

constexpr int16_t kSalesAccount = 2;
constexpr int16_t kTaxLine = 7;  // NDfMkbn of a consumption tax line

using TotalKey = std::tuple<int16_t, int32_t, int32_t>;  // account kind, partner, year-month

struct Sums {
  com::Currency amount, grossProfit, netAmount, innerTax;
  bool operator==(const Sums&) const = default;
};

bool Counts(const LedgerSlip& slip) {
  if (!Reflected(slip))
    return false;
  const int16_t c = slip.slipClass;
  if (slip.kind == kSalesSlip)
    return (c >= 0 && c <= 4) || c == 7 || c == 8 || c == 9;
  if (slip.kind == kPurchaseSlip)
    return (c >= 0 && c <= 5) || c == 8 || c == 9;
  return false;
}

int16_t AccountKind(const LedgerSlip& slip) {
  if (slip.kind == kSalesSlip)
    return kSalesAccount;
  return slip.accountSubject == 0 ? int16_t{0} : int16_t{1};
}

std::string Text(const Sums& sums) {
  return "amount " + Amount(sums.amount) + ", gross profit " + Amount(sums.grossProfit) + ", net " +
         Amount(sums.netAmount) + ", inner tax " + Amount(sums.innerTax);
}

std::string KeyText(const TotalKey& key) {
  return "account kind " + std::to_string(std::get<0>(key)) + " partner " +
         std::to_string(std::get<1>(key)) + " month " + std::to_string(std::get<2>(key));
}

}  // namespace

void CheckMonthlyTotals(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::map<TotalKey, Sums> recomputed;
  struct SalesSlip {
    TotalKey key;
    int16_t slipClass = 0;
  };
  std::unordered_map<int32_t, SalesSlip> salesSlips;
  for (const LedgerSlip& slip : ledger.slips) {
    if (!Counts(slip))
      continue;
    int32_t month = 0;
    try {
      month = nuvtools::PeriodOfDate(ledger.closingDay, slip.date);
    } catch (const com::ComError&) {
      out.push_back({"monthly totals", "slip " + std::to_string(slip.id), "a slip date",
                     std::to_string(slip.date)});
      continue;
    }
    const TotalKey key{AccountKind(slip), slip.partner, month};
    Sums& sums = recomputed[key];
    sums.amount += slip.amount;
    sums.innerTax += slip.innerTax;
    if (std::get<0>(key) == kSalesAccount)
      salesSlips.emplace(slip.id, SalesSlip{key, slip.slipClass});
  }
  for (const LedgerSlipLine& line : ledger.slipLines) {
    const auto slip = salesSlips.find(line.slip);
    if (slip == salesSlips.end())
      continue;
    Sums& sums = recomputed[slip->second.key];
    if (line.lineKind == 0 || line.lineKind == 1 || line.lineKind == 3) {
      sums.grossProfit += line.grossProfit;
      sums.netAmount += line.amount - line.innerTax;
    } else if (line.lineKind == kTaxLine && line.taxIncluded == 1) {
      const com::Currency less =
          slip->second.slipClass == kTaxAdjustmentClass ? line.innerTax : line.taxRounding;
      sums.grossProfit -= less;
      sums.netAmount -= less;
    }
  }

  std::map<TotalKey, Sums> stored;
  for (const LedgerTotal& row : ledger.totals) {
    Sums& sums = stored[{row.accountKind, row.partner, row.yearMonth}];
    sums.amount += row.amount;
    sums.grossProfit += row.grossProfit;
    sums.netAmount += row.netAmount;
    sums.innerTax += row.innerTax;
  }
  std::map<TotalKey, std::pair<Sums, Sums>> both;
  for (const auto& [key, sums] : recomputed)
    both[key].first = sums;
  for (const auto& [key, sums] : stored)
    both[key].second = sums;
  for (const auto& [key, pair] : both) {
    if (!(pair.first == pair.second))
      out.push_back({"monthly totals", KeyText(key), Text(pair.first), Text(pair.second)});
  }
}

}  // namespace host
