// The monthly totals of the company (NMonDkbn 0), of each partner (10), each product (20), each
// slip employee (60) and each slip department (80), recomputed from the live slips.
//
//   slips counted   reflected sales slips of classification 0-4, 7, 8, 9 (account kind 2) and
//                   purchase slips of 0-5, 8, 9 (account kind 0 on account subject 0, else 1)
//   month           the closing month of the slip date by the company's closing day
//   rows of a slip  its partner (NDfhLink1OldID), its employee and department (NDfhTanOldID,
//                   NDfhBmnOldID, each when it names one) and the company: each the slip's amount
//                   (NDfhKingaku1) and inner tax (NDfhKingaku3), the gross profit and net amount of
//                   its lines, no quantity; and one row per product its lines name, from those
//                   lines alone
//   lines counted   kinds 0-3, and 7 with the tax included (NDfKomi 1)
//   quantity        products only: NDfSuryo of a goods line (kind 0) of class 0 or 1
//   amount          products: NDfKingaku
//   gross profit    sales only: NDfArari of kinds 0, 1 and 3; the included-tax line takes off
//                   its NDfBaitan (its NDfUchizei on a tax adjustment slip)
//   net amount      sales only: NDfKingaku - NDfUchizei of kinds 0, 1 and 3; less the same
//   inner tax       products: NDfUchizei, but the included-tax line's NDfBaitan outside a tax
//                   adjustment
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

constexpr int16_t kCompanyRow = 0;
constexpr int16_t kPartnerRow = 10;
constexpr int16_t kProductRow = 20;
constexpr int16_t kEmployeeRow = 60;
constexpr int16_t kDepartmentRow = 80;

// Account kind, data kind, master id, year-month.
using TotalKey = std::tuple<int16_t, int16_t, int32_t, int32_t>;

struct Sums {
  com::Currency quantity, amount, grossProfit, netAmount, innerTax;
  bool operator==(const Sums&) const = default;
  Sums& operator+=(const Sums& other) {
    quantity += other.quantity;
    amount += other.amount;
    grossProfit += other.grossProfit;
    netAmount += other.netAmount;
    innerTax += other.innerTax;
    return *this;
  }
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

bool LineCounts(const LedgerSlipLine& line) {
  return (line.lineKind >= 0 && line.lineKind <= 3) ||
         (line.lineKind == kTaxLine && line.taxIncluded == 1);
}

// What one counted line adds to its product's row, and its gross profit and net amount to the
// slip's other rows.
Sums LineSums(const LedgerSlipLine& line, int16_t accountKind, int16_t slipClass) {
  Sums sums;
  if (line.lineKind == 0 && (line.lineClass == 0 || line.lineClass == 1))
    sums.quantity = line.quantity;
  sums.amount = line.amount;
  const bool includedTaxLine = line.lineKind == kTaxLine;
  if (accountKind == kSalesAccount) {
    if (line.lineKind == 0 || line.lineKind == 1 || line.lineKind == 3) {
      sums.grossProfit = line.grossProfit;
      sums.netAmount = line.amount - line.innerTax;
    } else if (includedTaxLine) {
      const com::Currency less =
          slipClass == kTaxAdjustmentClass ? line.innerTax : line.taxRounding;
      sums.grossProfit = -less;
      sums.netAmount = -less;
    }
  }
  sums.innerTax =
      includedTaxLine && slipClass != kTaxAdjustmentClass ? line.taxRounding : line.innerTax;
  return sums;
}

std::string Text(const Sums& sums, bool withQuantity) {
  return (withQuantity ? "quantity " + Amount(sums.quantity) + ", " : std::string()) + "amount " +
         Amount(sums.amount) + ", gross profit " + Amount(sums.grossProfit) + ", net " +
         Amount(sums.netAmount) + ", inner tax " + Amount(sums.innerTax);
}

std::string KeyText(const TotalKey& key) {
  const auto& [accountKind, dataKind, id, month] = key;
  std::string row;
  switch (dataKind) {
    case kCompanyRow:
      row = "company";
      break;
    case kPartnerRow:
      row = "partner " + std::to_string(id);
      break;
    case kProductRow:
      row = "product " + std::to_string(id);
      break;
    case kEmployeeRow:
      row = "employee " + std::to_string(id);
      break;
    default:
      row = "department " + std::to_string(id);
      break;
  }
  return "account kind " + std::to_string(accountKind) + " " + row + " month " +
         std::to_string(month);
}

struct CountedSlip {
  int16_t accountKind = 0;
  int32_t month = 0;
  int16_t slipClass = 0;
  Sums slipRows;  // what the slip adds to its partner's, department's and the company's rows
  const LedgerSlip* slip = nullptr;
};

}  // namespace

void CheckMonthlyTotals(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::map<TotalKey, Sums> recomputed;
  std::unordered_map<int32_t, CountedSlip> counted;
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
    CountedSlip& c = counted[slip.id];
    c = {AccountKind(slip), month, slip.slipClass, {}, &slip};
    c.slipRows.amount = slip.amount;
    c.slipRows.innerTax = slip.innerTax;
  }
  for (const LedgerSlipLine& line : ledger.slipLines) {
    const auto found = counted.find(line.slip);
    if (found == counted.end() || !LineCounts(line))
      continue;
    CountedSlip& c = found->second;
    const Sums sums = LineSums(line, c.accountKind, c.slipClass);
    recomputed[{c.accountKind, kProductRow, line.product, c.month}] += sums;
    c.slipRows.grossProfit += sums.grossProfit;
    c.slipRows.netAmount += sums.netAmount;
  }
  for (const auto& [id, c] : counted) {
    recomputed[{c.accountKind, kPartnerRow, c.slip->partner, c.month}] += c.slipRows;
    recomputed[{c.accountKind, kCompanyRow, 0, c.month}] += c.slipRows;
    if (c.slip->department != 0)
      recomputed[{c.accountKind, kDepartmentRow, c.slip->department, c.month}] += c.slipRows;
    if (c.slip->employee != 0)
      recomputed[{c.accountKind, kEmployeeRow, c.slip->employee, c.month}] += c.slipRows;
  }

  std::map<TotalKey, Sums> stored;
  for (const LedgerTotal& row : ledger.totals) {
    stored[{row.accountKind, row.dataKind, row.key, row.yearMonth}] +=
        {row.quantity, row.amount, row.grossProfit, row.netAmount, row.innerTax};
  }
  std::map<TotalKey, std::pair<Sums, Sums>> both;
  for (const auto& [key, sums] : recomputed)
    both[key].first = sums;
  for (const auto& [key, sums] : stored)
    both[key].second = sums;
  // Data kind by data kind in the order of the rows: partners first, as the totals are read.
  for (const int16_t dataKind :
       {kPartnerRow, kProductRow, kEmployeeRow, kDepartmentRow, kCompanyRow}) {
    for (const auto& [key, pair] : both) {
      if (std::get<1>(key) != dataKind || pair.first == pair.second)
        continue;
      // Only a product's row holds a quantity; another's is named when it holds one.
      const bool withQuantity =
          dataKind == kProductRow || pair.first.quantity != pair.second.quantity;
      out.push_back({"monthly totals", KeyText(key), Text(pair.first, withQuantity),
                     Text(pair.second, withQuantity)});
    }
  }
}

}  // namespace host
