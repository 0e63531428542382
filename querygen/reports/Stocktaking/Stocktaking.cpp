#include "querygen/reports/Stocktaking/Stocktaking.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Stocktaking/StocktakingListQuery.h"
#include "querygen/reports/Stocktaking/StocktakingWarningQuery.h"

namespace qgen {

CStocktaking::CStocktaking() : QueryClass(nuvqgenhan::kProgIdNUVOStocktaking) {}

CStocktaking::~CStocktaking() = default;

com::HRESULT CStocktaking::SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) {
  return Store(
      [&] { return MakeStocktakingListQuery(Condition(pCondition), Condition(pCondition2)); });
}

com::HRESULT CStocktaking::SetConditionWarnning(ado::Recordset* pCondition,
                                                ado::Recordset* pCondition2) {
  return Store(
      [&] { return MakeStocktakingWarningQuery(Condition(pCondition), Condition(pCondition2)); });
}

}  // namespace qgen
