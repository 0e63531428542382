/*
 * Fills a BudgetCondition from the condition fields, narrowing the three kinds to 16 bits.
 */
#include "querygen/reports/NYsnRegist/BudgetCondition.h"

#include "querygen/builder/ConditionReader.h"

namespace qgen {

BudgetCondition ReadBudgetCondition(const ConditionReader& c) {
  BudgetCondition b;
  // Each read is a statement of its own, which fixes their order; as arguments of one call it
  // would be unspecified.
  b.accountKind = c.ReadConditionLowShort("NYsnKkbn");
  b.dataKind = c.ReadConditionLowShort("NYsnDkbn");
  b.productChoice = c.ReadConditionLowShort("NYsnYkbn");
  b.from = c.ReadConditionNumber("NYsnFrom");
  b.to = c.ReadConditionNumber("NYsnTo");
  b.fromEx = c.ReadConditionNumber("NYsnFromEx");
  b.toEx = c.ReadConditionNumber("NYsnToEx");
  b.masterFrom = c.ReadConditionNumber("NYsnMasterFrom");
  b.masterTo = c.ReadConditionNumber("NYsnMasterTo");
  return b;
}

}  // namespace qgen
