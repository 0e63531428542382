#include "querygen/reports/ThisMonth/ThisMonth.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/ThisMonth/ThisMonthBudgetQuery.h"
#include "querygen/reports/ThisMonth/ThisMonthFiguresQuery.h"

namespace qgen {

using com::HRESULT;

CThisMonth::CThisMonth() : QueryClass(nuvqgenhan::kProgIdNUVOThisMonth) {}

CThisMonth::~CThisMonth() = default;

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
HRESULT CThisMonth::SetCondition(int16_t nKkbn, ado::Recordset* pCondition) {
  return Store([&] { return MakeThisMonthFiguresQuery(nKkbn, Condition(pCondition)); });
}

HRESULT CThisMonth::SetNYsnCondition(int16_t nKkbn, ado::Recordset* pCondition) {
  return Store([&] { return MakeThisMonthBudgetQuery(nKkbn, Condition(pCondition)); });
}

}  // namespace qgen
