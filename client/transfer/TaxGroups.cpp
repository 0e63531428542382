/*
 * Files taxed lines into running groups, found by a linear search on the rate and the class that
 * the line's tax code has in the table. Two codes of one class and rate therefore share a group.
 * The tax kind must stay the same for a slip's lines, since it decides what taxSum holds.
 */
#include "client/transfer/TaxGroups.h"

#include "platform/tools/CurrencyMath.h"
#include "platform/tools/TaxCodes.h"

namespace transfer {

void AddToTaxGroup(std::vector<TaxGroup>& groups, int16_t taxKind,
                   std::span<const nuvtools::TaxCodeRecord> taxCodes, const TaxedLine& line) {
  // Tax 10 with remainder 0.4 adds 10 and 0.4 to two sums for kind 3, and 10.4 to taxSum
  // otherwise.
  const bool separate = taxKind == kTaxKindSeparateRemainders;
  const int16_t taxClass = nuvtools::TaxCodeKind(taxCodes, line.taxCode);
  for (TaxGroup& group : groups) {
    if (group.rate != line.rate || group.taxClass != taxClass)
      continue;
    // Both sums are worked out before either is stored, so an overflow leaves the group whole.
    const com::Currency taxSum =
        separate
            ? nuvtools::CurrencyAdd(group.taxSum, line.tax)
            : nuvtools::CurrencyAdd(group.taxSum, nuvtools::CurrencyAdd(line.tax, line.remainder));
    const com::Currency remainderSum =
        separate ? nuvtools::CurrencyAdd(group.remainderSum, line.remainder) : group.remainderSum;
    group.taxSum = taxSum;
    group.remainderSum = remainderSum;
    // Strict comparisons keep the earlier line on a tie: taxes 50, 80, 80, 30 end with the second
    // line as largest and the fourth as smallest.
    if (line.tax > group.largestTax) {
      group.largestTax = line.tax;
      group.largestProduct = line.product;
      group.largestCode = line.taxCode;
      group.largestKo = line.ko;
    } else if (line.tax < group.smallestTax) {
      group.smallestTax = line.tax;
      group.smallestProduct = line.product;
      group.smallestCode = line.taxCode;
      group.smallestKo = line.ko;
    }
    return;
  }
  // The first line is both largest and smallest; a smallestTax left at zero would never give way
  // to positive taxes.
  TaxGroup group;
  group.rate = line.rate;
  group.taxClass = taxClass;
  group.taxSum = separate ? line.tax : nuvtools::CurrencyAdd(line.tax, line.remainder);
  group.remainderSum = separate ? line.remainder : com::Currency();
  group.largestTax = group.smallestTax = line.tax;
  group.largestProduct = group.smallestProduct = line.product;
  group.largestCode = group.smallestCode = line.taxCode;
  group.largestKo = group.smallestKo = line.ko;
  groups.push_back(std::move(group));
}

}  // namespace transfer
