// The nine condition fields that the budget detail and total texts read first, in this order:
// NYsnKkbn, NYsnDkbn, NYsnYkbn (16-bit), NYsnFrom, NYsnTo, NYsnFromEx, NYsnToEx, NYsnMasterFrom,
// NYsnMasterTo (32-bit).
//
// Months: the budget months run NYsnFrom .. NYsnTo; the monthly totals of NYsnFromEx .. NYsnToEx
// are moved on by one year (yyyymm plus 100) to meet them. Master validity: a master row valid at
// NYsnMasterTo whose real validity began by NYsnMasterFrom and runs after NYsnMasterTo; every
// validity test of these texts takes the four numbers To, To, From, To.
#pragma once

#include <cstdint>

namespace qgen {

class ConditionReader;

struct BudgetCondition {
  int16_t accountKind = 0;
  int16_t dataKind = 0;
  int16_t productChoice = 0;
  int32_t from = 0;
  int32_t to = 0;
  int32_t fromEx = 0;
  int32_t toEx = 0;
  int32_t masterFrom = 0;
  int32_t masterTo = 0;
};

BudgetCondition ReadBudgetCondition(const ConditionReader& condition);

}  // namespace qgen
