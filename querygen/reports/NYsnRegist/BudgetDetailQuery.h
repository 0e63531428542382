// The budget detail text: every master of one data kind (NYsnDkbn) valid for the period, with its
// budget figures and the actual figures of a year earlier month by month.
//
//   SELECT <key of the master> <figures>
//   FROM <master> LEFT OUTER JOIN <MONHYSNH: budgets FULL JOIN moved monthly totals> ON <OldID>
//   LEFT OUTER JOIN NYsnInfo NYSNINFO ON <the budget key>
//   <name joins> <the master's filter> [AND <no NYsnInfo row>] [AND <code ranges 1 to 4>]
//   ORDER BY <master code>, NYsnYm
//
// The pieces of each data kind are in BudgetDetailPieces.h. NYsnEntry not 0 keeps only the rows
// joined to no NYsnInfo row; 0 lets a customer's or product's own settings list it whatever its
// marks. A code range n applies to the code column of its own data kind NYsnKmk<n>, between
// NYsnHaniFrom<n> and NYsnHaniTo<n>.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads the nine fields of BudgetCondition.h, NYsnEntry, and for each range NYsnKmk<n> and, when
// that is a data kind with a code column, NYsnHaniTo<n> and NYsnHaniFrom<n>.
std::string MakeBudgetDetailQuery(const ConditionReader& condition);

}  // namespace qgen
