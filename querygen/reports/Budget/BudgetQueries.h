// The budget against actual texts: the sales budget of a period (NYsn) and the actual sales of
// the same period (NMon) in the two halves of one UNION ALL, each row marked by DType (1 actual,
// 0 budget).
//
//   <outer head> SELECT <key columns, master columns> 1 AS DType, <actual figures>
//       FROM NMon NMON_BASE <joins of key 3> WHERE NMonKkbn = 2 AND <actual data kind>
//       AND <months> AND <code ranges> AND <the master has a budget row in the period>
//     UNION ALL
//   SELECT <the same columns> 0 AS DType, <budget figures>
//       FROM NYsn NYSN_BASE <joins of key 3> WHERE NYsnKkbn = 2 AND <budget data kind>
//       AND <months> AND <code ranges>
//   <tail>
//
// The comparison sums each half per key combination over the period and over its last month
// (sh_endym); the change lists every row, month by month. An actual amount is NMonXurig less the
// inner tax NMonXuriz; a budget amount is NYsnXurig. Key 3 (sh_betusyukei_type) chooses the data
// kinds and joins on the party basis (CNYsnQCraftman); budgets of staff members and departments
// are kept under 51 and 71, so a key 3 of 1 (60) or 0 (80) reads its budget under those.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

enum class BudgetText { kComparison, kChange };

// Reads every field before it builds anything: sh_goto_type, sh_betu_type, sh_betusyukei_type,
// sh_startym, sh_endym, sh_endmasterdate and the four code bounds.
std::string MakeBudgetQuery(BudgetText text, const ConditionReader& condition);

}  // namespace qgen
