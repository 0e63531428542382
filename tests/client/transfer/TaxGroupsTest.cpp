// The tax groups of a slip under construction: keys, sums under the tax kinds, the largest and
// smallest lines.
#include <gtest/gtest.h>

#include <vector>

#include "client/transfer/TaxGroups.h"

namespace {

using com::Currency;
using transfer::TaxedLine;

// Takes the amounts as text so that values such as 0.1 do not pass through a binary floating-point
// number before they are compared.
Currency C(const char* text) {
  return Currency::Text(text);
}

TEST(TaxGroups, RatesAndClassesOpenGroupsInOrderOfArrival) {
  std::vector<transfer::TaxGroup> groups;
  const std::vector<nuvtools::TaxCodeRecord> noTable;
  transfer::AddToTaxGroup(groups, 0, noTable, {1, C("100"), C("0.1"), C("0.4"), "14"});
  transfer::AddToTaxGroup(groups, 0, noTable, {2, C("30"), C("0.1"), C("0.2"), "14"});
  transfer::AddToTaxGroup(groups, 0, noTable, {3, C("100"), C("0.1"), C("0"), "13"});  // old class
  transfer::AddToTaxGroup(groups, 0, noTable, {4, C("8"), C("0.08"), C("0"), "15"});
  transfer::AddToTaxGroup(groups, 0, noTable, {5, C("100"), C("0.1"), C("0"), "14"});  // a tie
  ASSERT_EQ(groups.size(), 3u);
  // The sum is 100 + 0.4 + 30 + 0.2 + 100 = 230.6.
  EXPECT_EQ(groups[0].taxSum, C("230.6"));  // rounded taxes and remainders together
  EXPECT_EQ(groups[0].largestProduct, 1);
  EXPECT_EQ(groups[0].smallestProduct, 2);
  EXPECT_EQ(groups[0].smallestTax, C("30"));
  EXPECT_EQ(groups[1].largestProduct, 3);
  EXPECT_EQ(groups[2].rate, C("0.08"));
}

TEST(TaxGroups, TaxKind3KeepsTheRemaindersApartAndReturnsTakeTheSmallestLine) {
  std::vector<transfer::TaxGroup> groups;
  const std::vector<nuvtools::TaxCodeRecord> noTable;
  transfer::AddToTaxGroup(groups, 3, noTable, {1, C("-10"), C("0.1"), C("-0.5"), "24"});
  transfer::AddToTaxGroup(groups, 3, noTable, {2, C("-40"), C("0.1"), C("-0.3"), "24"});
  ASSERT_EQ(groups.size(), 1u);
  // Under kind 3 the sum holds only -10 + -40; the remainders -0.5 and -0.3 go to their own total.
  EXPECT_EQ(groups[0].taxSum, C("-50"));
  EXPECT_EQ(groups[0].remainderSum, C("-0.8"));
  // Values are compared with their sign, so -40 is the smallest and -10 the largest, although -40
  // is the greater return.
  EXPECT_EQ(groups[0].smallestProduct, 2);
  EXPECT_EQ(groups[0].smallestCode, "24");
  EXPECT_EQ(groups[0].largestProduct, 1);
}

}  // namespace
