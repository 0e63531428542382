// The warning count of the stock summary and ranking reports: how many stock rows within the
// report's key ranges belong to a product valued by moving average (NSmsmHyoka 3) whose
// product-level valuation row is marked for update (NZkknUpdateFlg 1). One row, RecordCount.
//
//   SELECT COUNT(*) AS RecordCount FROM ( <stock rows> [filter] [stock-side ranges] ) NZMS
//   INNER JOIN ( <moving-average products> [product-side ranges] ) NSMSM ON ... WHERE <marked>
#pragma once

#include <string>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NZmsQCraftman.h"

namespace qgen {

// The summary's count (reference date sh_enddate): the stock filter of the key kind sh_goto_type
// with sh_betusyukei_type as its product selection, both of condition2.
std::string MakeStockSummaryWarningQuery(const ConditionReader& condition,
                                         const ConditionReader& condition2);

// The pieces the ranking's count shares. The key ranges of a count, product side and stock side
// (CNZmsQCraftman::AddKeyRangeConditions):
struct WarningRanges {
  std::string productSide;
  std::string stockSide;
};
// The reference date from `dateField`, the key ranges of `condition`, and the stock rows with
// their supplier, warehouse (valid at the reference date) and warehouse-level valuation row:
WarningRanges BeginWarningCount(CNZmsQCraftman& q, const ConditionReader& condition,
                                std::string_view dateField);
// " ) NZMS " after the stock-side ranges (continuing the stock rows' WHERE clause or opening one),
// the products of valuation kind 3 with their classes valid at the reference date and the
// product-side ranges, and the join of products and stock rows, with the product valid at the
// reference date by both its windows, and the update mark:
void AddWarningProductsAndJoin(CNZmsQCraftman& q, const WarningRanges& ranges);

}  // namespace qgen
