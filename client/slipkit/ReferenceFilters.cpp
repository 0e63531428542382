/*
 * Adds conditions to a master reader's reference window filter, each made of a column, a
 * comparison code and a value.
 */
#include "client/slipkit/ReferenceFilters.h"

#include "client/common/NUVOMaster2.h"
#include "platform/com/Variant.h"

namespace slipkit {
namespace {

// The master reader's comparisons: equal, not equal, on or before.
constexpr int32_t kEqual = 0, kNotEqual = 1, kOnOrBefore = 2;

}  // namespace

void LeaveOutProductsOfOtherSide(nuvclient::CNUVOMaster2& products, bool salesSide) {
  // The opposite side's kind is excluded rather than the own kind required: for a sales slip kind
  // 2 goes, while 0 and 1 stay.
  LeaveOutProductsWith(products, "NSmsmSyskbn",
                       salesSide ? kPurchaseOnlyProduct : kSalesOnlyProduct);
}

void LeaveOutProductsWith(nuvclient::CNUVOMaster2& products, const char* column, int16_t value) {
  products.AddRefWndFilter(column, kNotEqual, com::Variant(value));
}

void FilterProjectsBegunBy(nuvclient::CNUVOMaster2& projects, const std::string& classCode,
                           int32_t date) {
  projects.AddRefWndFilter("PjPjClassCode", kEqual, com::Variant(classCode));
  projects.AddRefWndFilter("PjStartDate", kOnOrBefore, com::Variant(date));
}

}  // namespace slipkit
