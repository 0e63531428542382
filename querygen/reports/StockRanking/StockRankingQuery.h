// The stock ranking: each product's stock quantity and rounded amount at its valuation unit price
// as of sh_stockday, per warehouse (Key1) or over all warehouses (sh_sokototal 1), grouped by two
// further keys (Key2 sh_goto_type, Key3 sh_betu_type) and, within them, largest amount first.
// Products whose amount is 0 are left out.
//
//   SELECT <columns> FROM ( SELECT <amount> FROM ( SELECT <keys, quantity, price> FROM (
//     <stock sub-select per warehouse or totalled> ) NZMS INNER JOIN ( <product sub-select> )
//     NSMSM ON ... ) NZMS_NSMSM ) KINGAKU WHERE <amount not 0> ORDER BY ...
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

// The rounding kind sh_hasu comes from condition2; E_INVALIDARG for one other than 0, 1 and 2.
std::string MakeStockRankingQuery(const ConditionReader& condition,
                                  const ConditionReader& condition2);

// The warning count (StockWarningCount.h) with the key ranges of the report and no stock filter.
std::string MakeStockRankingWarningQuery(const ConditionReader& condition);

}  // namespace qgen
