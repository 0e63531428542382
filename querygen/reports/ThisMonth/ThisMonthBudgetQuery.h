// This month's budget text: for every master of the key (ThisMonthKeys.h), the budget figures of
// this month (sh_endym) and of this year up to this month (sh_startym .. sh_endym), with no
// actual figures. The budget rows are read under the key's own data kind.
//
//   sales form (nKkbn 2):     quantity, amount and gross profit of both periods
//   purchase form (0):        quantity and amount of both periods, for account kind 0 (Shiire)
//                             and 1 (Igai)
//   any other nKkbn:          the base rows alone
//
// A master whose budget figures are all 0 is left out; rows come by the master's code. Key 26
// (all masters) writes NULL for the master's three columns.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_inquiry, sh_endmasterdate, the side's switch, sh_endym, sh_startym and (not for key
// 26) sh_inquiryoldid and, when that is 0, sh_inquirycode.
std::string MakeThisMonthBudgetQuery(int16_t side, const ConditionReader& condition);

}  // namespace qgen
