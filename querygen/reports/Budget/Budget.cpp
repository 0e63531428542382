#include "querygen/reports/Budget/Budget.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Budget/BudgetQueries.h"

namespace qgen {

using com::HRESULT;

CBudget::CBudget() : QueryClass(nuvqgenhan::kProgIdNUVOBudget) {}

CBudget::~CBudget() = default;

// nKkbn is accepted and not used: both texts read the sales side. The reader holds its own
// reference to the recordset for the length of the call; it throws E_POINTER for a null one.
HRESULT CBudget::SetBudgetCompCondition(int16_t /*nKkbn*/, ado::Recordset* pCondition) {
  return Store([&] { return MakeBudgetQuery(BudgetText::kComparison, Condition(pCondition)); });
}

HRESULT CBudget::SetBudgetChangeCondition(int16_t /*nKkbn*/, ado::Recordset* pCondition) {
  return Store([&] { return MakeBudgetQuery(BudgetText::kChange, Condition(pCondition)); });
}

}  // namespace qgen
