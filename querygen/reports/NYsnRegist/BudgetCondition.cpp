#include "querygen/reports/NYsnRegist/BudgetCondition.h"

#include "querygen/builder/ConditionReader.h"

namespace qgen {

BudgetCondition ReadBudgetCondition(const ConditionReader& c) {
  auto shortField = [&](std::string_view field) {
    return static_cast<int16_t>(c.ReadConditionNumber(field));
  };
  BudgetCondition b;
  b.accountKind = shortField("NYsnKkbn");
  b.dataKind = shortField("NYsnDkbn");
  b.productChoice = shortField("NYsnYkbn");
  b.from = c.ReadConditionNumber("NYsnFrom");
  b.to = c.ReadConditionNumber("NYsnTo");
  b.fromEx = c.ReadConditionNumber("NYsnFromEx");
  b.toEx = c.ReadConditionNumber("NYsnToEx");
  b.masterFrom = c.ReadConditionNumber("NYsnMasterFrom");
  b.masterTo = c.ReadConditionNumber("NYsnMasterTo");
  return b;
}

}  // namespace qgen
