#include "querygen/reports/NYsnRegist/NYsnRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NYsnRegist/BudgetDetailQuery.h"
#include "querygen/reports/NYsnRegist/BudgetSumQuery.h"
#include "querygen/reports/NYsnRegist/BudgetTotalQuery.h"

namespace qgen {

using com::HRESULT;

CNYsnRegist::CNYsnRegist() : QueryClass(nuvqgenhan::kProgIdNUVONYsnRegist) {}

CNYsnRegist::~CNYsnRegist() = default;

// lNYsnHDID is accepted and never read: the texts read the budget rows of every header. The
// reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
HRESULT CNYsnRegist::SetDetailCondition(int32_t /*lNYsnHDID*/, ado::Recordset* pCondition) {
  return Store([&] { return MakeBudgetDetailQuery(Condition(pCondition)); });
}

HRESULT CNYsnRegist::SetTotalCondition(int32_t /*lNYsnHDID*/, ado::Recordset* pCondition) {
  return Store([&] { return MakeBudgetTotalQuery(Condition(pCondition)); });
}

HRESULT CNYsnRegist::SetRegistCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeBudgetSumQuery(Condition(pCondition)); });
}

}  // namespace qgen
