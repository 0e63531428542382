#include "querygen/reports/Stocktaking/Stocktaking.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Stocktaking/StocktakingListQuery.h"
#include "querygen/reports/Stocktaking/StocktakingWarningQuery.h"

namespace qgen {

CStocktaking::CStocktaking() : QueryClassFrame(nuvqgenhan::kProgIdNUVOStocktaking) {}

CStocktaking::~CStocktaking() = default;

com::HRESULT CStocktaking::SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) {
  return Store([&] {
    return MakeStocktakingListQuery(ConditionReader(ado::RecordsetPtr(pCondition)),
                                    ConditionReader(ado::RecordsetPtr(pCondition2)));
  });
}

com::HRESULT CStocktaking::SetConditionWarnning(ado::Recordset* pCondition,
                                                ado::Recordset* pCondition2) {
  return Store([&] {
    return MakeStocktakingWarningQuery(ConditionReader(ado::RecordsetPtr(pCondition)),
                                       ConditionReader(ado::RecordsetPtr(pCondition2)));
  });
}

}  // namespace qgen
