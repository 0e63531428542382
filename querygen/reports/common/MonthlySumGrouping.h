// The end of a monthly sum query over the monthly totals (NMon) or the budget (NYsn): its
// grouping by sh_type, written after the query's conditions.
//
//   sh_type  text (for the table prefix P)
//   0        GROUP BY PKkbn, PYm ORDER BY PKkbn, PYm
//   1, 2     AND POldID (POldID2) = sh_mstoldid GROUP BY PKkbn, PYm, POldID (POldID2) ORDER BY
//            the same
//   other    refused (E_INVALIDARG naming sh_type): without a GROUP BY the sums stand beside
//            the columns they are to be grouped by, which no database takes
#pragma once

#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

// `table` is "NMon" or "NYsn".
void AddMonthlySumGrouping(CQCraftman& q, const ConditionReader& condition, std::string_view table);

}  // namespace qgen
