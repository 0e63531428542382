// The monthly totals of every data kind (NMonDkbn), recomputed from the live slips and the
// masters as they stood on each slip's date.
//
//   slips counted   reflected sales slips of classification 0-4, 7, 8, 9 (account kind 2) and
//                   purchase slips of 0-5, 8, 9 (account kind 0 on account subject 0, else 1)
//   month           the closing month of the slip date by the company's closing day
//   rows of a slip  each the slip's amount (NDfhKingaku1) and inner tax (NDfhKingaku3), the gross
//                   profit and net amount of its lines, no quantity: its partner (10,
//                   NDfhLink1OldID) and the company (0); its employee and department (60, 80,
//                   NDfhTanOldID, NDfhBmnOldID); the partner's and its billing partner's classes
//                   (31-33, 34-36), employees (51, 52) and those employees' departments (71, 72),
//                   from the customer (sales) or supplier (purchases) master and the entry
//                   employees at the slip date; each only where it names one
//   rows of lines   one per product its lines name (20), and per class of the product at the slip
//                   date (41-43, a class 0 too; none for a product without a master row then),
//                   from those lines alone
//   lines counted   kinds 0-3, and 7 with the tax included (NDfKomi 1)
//   quantity        products and their classes only: NDfSuryo of a goods line (kind 0) of class
//                   0 or 1
//   amount          products: NDfKingaku
//   gross profit    sales only: NDfArari of kinds 0, 1 and 3; the included-tax line takes off
//                   its NDfBaitan (its NDfUchizei on a tax adjustment slip)
//   net amount      sales only: NDfKingaku - NDfUchizei of kinds 0, 1 and 3; less the same
//   inner tax       products: NDfUchizei, but the included-tax line's NDfBaitan outside a tax
//                   adjustment
//
// The included-tax line carries the slip's included tax where the company works it out per
// slip; its NDfBaitan is what that differs from the lines' own, so the net amount is the slip's
// amount less the slip's tax, not less its lines' taxes. A partner, billing partner or named
// employee with no master row at the slip date is a difference of its own (no slip is saved so).
//
// A stored row that holds nothing is as good as no row.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/BookChecks.h"
#include "host/MasterHistory.h"
#include "platform/com/Variant.h"
#include "platform/tools/Dates.h"

namespace host {
namespace {

constexpr int16_t kSalesAccount = 2;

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

std::string RowName(int16_t dataKind) {
  const auto numbered = [&](const char* name, int16_t first) {
    return std::string(name) + " " + std::to_string(dataKind - first + 1);
  };
  switch (dataKind) {
    case kPartnerRow:
      return "partner";
    case kProductRow:
      return "product";
    case kEmployeeRow:
      return "employee";
    case kDepartmentRow:
      return "department";
    case kPartnerEmployeeRow:
      return "partner's employee";
    case kBillingEmployeeRow:
      return "billing partner's employee";
    case kPartnerDepartmentRow:
      return "partner's employee's department";
    case kBillingDepartmentRow:
      return "billing partner's employee's department";
    default:
      break;
  }
  if (dataKind >= kProductClassRow)
    return numbered("product class", kProductClassRow);
  if (dataKind >= kBillingClassRow)
    return numbered("billing partner class", kBillingClassRow);
  return numbered("partner class", kPartnerClassRow);
}

std::string KeyText(const TotalKey& key) {
  const auto& [accountKind, dataKind, id, month] = key;
  const std::string row =
      dataKind == kCompanyRow ? "company" : RowName(dataKind) + " " + std::to_string(id);
  return "account kind " + std::to_string(accountKind) + " " + row + " month " +
         std::to_string(month);
}

struct Masters {
  MasterHistory customers, suppliers, products, entries;
};

// The rows a slip's partner side feeds beside its partner's: data kind and id, 0 for none.
using RelatedRows = std::vector<std::pair<int16_t, int32_t>>;

// The partner-side rows of `slip` from its masters at the slip date; false with `missing` naming
// the master row not found.
bool PartnerRows(const Masters& masters, const LedgerSlip& slip, int16_t accountKind,
                 RelatedRows& rows, std::string& missing) {
  const MasterHistory& side = accountKind == kSalesAccount ? masters.customers : masters.suppliers;
  const char* sideName = accountKind == kSalesAccount ? "customer " : "supplier ";
  const LedgerMasterVersion* partner = side.At(slip.partner, slip.date);
  const LedgerMasterVersion* billing =
      partner == nullptr ? nullptr : side.At(partner->billing, slip.date);
  if (billing == nullptr) {
    missing = sideName + std::to_string(partner == nullptr ? slip.partner : partner->billing);
    return false;
  }
  const auto department = [&](int32_t employee, int32_t& id) {
    if (employee == 0)
      return true;
    const LedgerMasterVersion* entry = masters.entries.At(employee, slip.date);
    if (entry == nullptr)
      missing = "entry employee " + std::to_string(employee);
    id = entry == nullptr ? 0 : entry->department;
    return entry != nullptr;
  };
  int32_t partnerDepartment = 0;
  int32_t billingDepartment = 0;
  if (!department(partner->employee, partnerDepartment) ||
      !department(billing->employee, billingDepartment))
    return false;
  for (int i = 0; i < 3; ++i) {
    rows.emplace_back(static_cast<int16_t>(kPartnerClassRow + i), partner->classes[i]);
    rows.emplace_back(static_cast<int16_t>(kBillingClassRow + i), billing->classes[i]);
  }
  rows.insert(rows.end(), {{kPartnerEmployeeRow, partner->employee},
                           {kBillingEmployeeRow, billing->employee},
                           {kPartnerDepartmentRow, partnerDepartment},
                           {kBillingDepartmentRow, billingDepartment}});
  return true;
}

struct CountedSlip {
  int16_t accountKind = 0;
  int32_t month = 0;
  int16_t slipClass = 0;
  Sums slipRows;  // what the slip adds to its partner-side, department's and the company's rows
  const LedgerSlip* slip = nullptr;
  RelatedRows related;  // its rows beside the partner's and the company's
};

using TotalMap = std::map<TotalKey, Sums>;

// The counted slips by id, each with its rows; the slips whose date is no date or whose masters
// are missing are differences.
std::unordered_map<int32_t, CountedSlip> CountedSlips(const BookLedger& ledger,
                                                      const Masters& masters,
                                                      std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, CountedSlip> counted;
  for (const LedgerSlip& slip : ledger.slips) {
    if (!Counts(slip))
      continue;
    const std::string key = "slip " + std::to_string(slip.id);
    int32_t month = 0;
    try {
      month = nuvtools::PeriodOfDate(ledger.closingDay, slip.date);
    } catch (const com::ComError&) {
      out.push_back({"monthly totals", key, "a slip date", std::to_string(slip.date)});
      continue;
    }
    CountedSlip& c = counted[slip.id];
    c = {AccountKind(slip), month, slip.slipClass, {}, &slip, {}};
    c.slipRows.amount = slip.amount;
    c.slipRows.innerTax = slip.innerTax;
    std::string missing;
    if (!PartnerRows(masters, slip, c.accountKind, c.related, missing)) {
      out.push_back({"monthly totals", key,
                     missing + " in its master at " + std::to_string(slip.date), "none"});
      c.related.clear();
    }
    c.related.insert(c.related.end(),
                     {{kEmployeeRow, slip.employee}, {kDepartmentRow, slip.department}});
  }
  return counted;
}

TotalMap Recomputed(const BookLedger& ledger, std::vector<BookDifference>& out) {
  const Masters masters{MasterHistory(ledger.customers), MasterHistory(ledger.suppliers),
                        MasterHistory(ledger.products), MasterHistory(ledger.entries)};
  std::unordered_map<int32_t, CountedSlip> counted = CountedSlips(ledger, masters, out);
  TotalMap recomputed;
  for (const LedgerSlipLine& line : ledger.slipLines) {
    const auto found = counted.find(line.slip);
    if (found == counted.end() || !LineCounts(line))
      continue;
    CountedSlip& c = found->second;
    const Sums sums = LineSums(line, c.accountKind, c.slipClass);
    recomputed[{c.accountKind, kProductRow, line.product, c.month}] += sums;
    if (const LedgerMasterVersion* product = masters.products.At(line.product, c.slip->date)) {
      for (int i = 0; i < 3; ++i) {
        recomputed[{c.accountKind, static_cast<int16_t>(kProductClassRow + i), product->classes[i],
                    c.month}] += sums;
      }
    }
    c.slipRows.grossProfit += sums.grossProfit;
    c.slipRows.netAmount += sums.netAmount;
  }
  for (const auto& [id, c] : counted) {
    recomputed[{c.accountKind, kPartnerRow, c.slip->partner, c.month}] += c.slipRows;
    recomputed[{c.accountKind, kCompanyRow, 0, c.month}] += c.slipRows;
    for (const auto& [dataKind, key] : c.related) {
      if (key != 0)
        recomputed[{c.accountKind, dataKind, key, c.month}] += c.slipRows;
    }
  }
  return recomputed;
}

}  // namespace

void CheckMonthlyTotals(const BookLedger& ledger, std::vector<BookDifference>& out) {
  const TotalMap recomputed = Recomputed(ledger, out);
  TotalMap stored;
  for (const LedgerTotal& row : ledger.totals) {
    stored[{row.accountKind, row.dataKind, row.key, row.yearMonth}] +=
        {row.quantity, row.amount, row.grossProfit, row.netAmount, row.innerTax};
  }
  std::map<TotalKey, std::pair<Sums, Sums>> both;
  for (const auto& [key, sums] : recomputed)
    both[key].first = sums;
  for (const auto& [key, sums] : stored)
    both[key].second = sums;
  for (const int16_t dataKind : kDataKinds) {
    for (const auto& [key, pair] : both) {
      if (std::get<1>(key) != dataKind || pair.first == pair.second)
        continue;
      // Only the rows of products and their classes hold a quantity; another's is named when it
      // holds one.
      const bool withQuantity = dataKind == kProductRow ||
                                (dataKind >= kProductClassRow && dataKind < kProductClassRow + 3) ||
                                pair.first.quantity != pair.second.quantity;
      out.push_back({"monthly totals", KeyText(key), Text(pair.first, withQuantity),
                     Text(pair.second, withQuantity)});
    }
  }
}

}  // namespace host
