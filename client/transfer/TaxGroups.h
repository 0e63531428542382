// The tax groups of a slip under construction: one group per tax rate and tax class, in the
// order their first line arrived. A group sums the tax of its lines and remembers the line with
// the largest and the line with the smallest tax; the slip type turns each group into one tax
// line when the slip is registered.
//
//   field            meaning
//   largestProduct   product id of the line with the largest tax (ties keep the earlier line)
//   smallestProduct  product id of the line with the smallest tax
//   largestCode      tax code of that line (may be empty)
//   smallestCode     tax code of that line
//   largestTax       the largest line tax filed so far
//   smallestTax      the smallest line tax filed so far
//   taxSum           tax kind 3: the rounded taxes; any other kind: rounded tax + remainder
//   rate             the rate shared by the group's lines (first part of the key)
//   remainderSum     tax kind 3 only: the lines' rounding remainders
//   taxClass         the class of the tax code in the run's tax-code table (second part of the
//                    key)
//   largestKo        NDfKo of the line with the largest tax, smallestKo of the smallest
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"

namespace transfer {

// The slip's tax kind that sums the lines' rounded taxes and keeps their remainders apart.
inline constexpr int16_t kTaxKindSeparateRemainders = 3;

struct TaxGroup {
  int32_t largestProduct = 0;
  int32_t smallestProduct = 0;
  std::string largestCode;
  std::string smallestCode;
  com::Currency largestTax;
  com::Currency smallestTax;
  com::Currency taxSum;
  com::Currency rate;
  com::Currency remainderSum;
  int16_t taxClass = 0;
  // NDfKo of the line with the largest and of the line with the smallest tax.
  int16_t largestKo = 0;
  int16_t smallestKo = 0;
};

// One taxed line of the slip: its product id, rounded tax, rate, rounding remainder and tax code.
struct TaxedLine {
  int32_t product = 0;
  com::Currency tax;
  com::Currency rate;
  com::Currency remainder;
  std::string taxCode;
  int16_t ko = 0;
};

// Files the line into the first group of its rate and tax class, or opens a new group at the end.
// `taxKind` is the slip's tax kind (3 keeps the remainders apart). Sums that leave the currency
// range are thrown (com::ComError), the groups unchanged.
void AddToTaxGroup(std::vector<TaxGroup>& groups, int16_t taxKind,
                   std::span<const nuvtools::TaxCodeRecord> taxCodes, const TaxedLine& line);

}  // namespace transfer
