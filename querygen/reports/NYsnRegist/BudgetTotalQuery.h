// The budget total text: for one account kind and data kind, the budget rows (NYsn) and the
// monthly totals (NMon, moved on by one year) summed over all masters, month by month, in one
// template chosen by the data kind:
//
//   kind                      template
//   0, 31-33, 51, 71          amounts (amount and gross profit)
//   41-43                     quantities (quantity, amount and gross profit)
//   10                        amounts, each half outer-joined to the valid customers
//   20                        quantities, each half outer-joined to the valid products of the
//                             product choice NYsnYkbn (0, 1 or 2)
//   any other, or 20 with     no template: E_INVALIDARG
//   another choice
//
// The master joins sit in their ON clauses: they attach master rows and take no row away.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads the nine fields of BudgetCondition.h.
std::string MakeBudgetTotalQuery(const ConditionReader& condition);

}  // namespace qgen
