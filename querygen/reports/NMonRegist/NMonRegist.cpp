#include "querygen/reports/NMonRegist/NMonRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NMonRegist/NMonCalculationQuery.h"
#include "querygen/reports/NMonRegist/NMonHeaderRowsQuery.h"
#include "querygen/reports/NMonRegist/NMonRemovalQueries.h"

namespace qgen {

using com::HRESULT;

CNMonRegist::CNMonRegist() : QueryClass(nuvqgenhan::kProgIdNUVONMonRegist) {}

CNMonRegist::~CNMonRegist() = default;

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
HRESULT CNMonRegist::SetRemoveCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeNMonRemoveQuery(Condition(pCondition)); });
}

HRESULT CNMonRegist::SetCalculationCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeNMonCalculationQuery(Condition(pCondition)); });
}

HRESULT CNMonRegist::SetRegistCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeNMonSumQuery(Condition(pCondition)); });
}

HRESULT CNMonRegist::SetUpdateHeaderCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeNMonHeaderRowsQuery(Condition(pCondition)); });
}

}  // namespace qgen
