// The stock summary: per group of up to three keys (Key1 sh_goto_type, Key2 sh_betu_type, Key3
// sh_betusyukei_type), the stock figures, the undelivered sales quantity (after sh_stockday up to
// sh_enddate), the order backlogs and the rounded stock and undelivered amounts as of sh_enddate.
//
//   [SELECT SUMMARY.* FROM (]                       unless the innermost key is the product
//     SELECT <group sums> FROM ( SELECT <keys, figures> FROM (
//       <stock sub-select: per stock row (sh_bunruino 1, 3) or totalled over the warehouses (2)>
//     ) NZMS INNER JOIN ( <product sub-select> ) NSMSM ON ... ) NZMS_NSMSM GROUP BY <keys>
//   [) SUMMARY WHERE <some figure not 0>] ORDER BY <key codes>
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

// Throws E_INVALIDARG for a sh_dispranking other than 0 and 1, a sh_bunruino other than 1, 2 and
// 3 or a sh_hasu other than 0, 1 and 2 (none of them gives a query a report can run). A missing
// field throws the recordset's error.
std::string MakeStockSummaryQuery(const ConditionReader& condition,
                                  const ConditionReader& condition2);

}  // namespace qgen
