#include "querygen/reports/Comparison/Comparison.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Comparison/PeriodComparisonQuery.h"

namespace qgen {

using com::HRESULT;

CComparison::CComparison() : QueryClass(nuvqgenhan::kProgIdNUVOComparison) {}

CComparison::~CComparison() = default;

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
HRESULT CComparison::SetCondition(int16_t nKkbn, ado::Recordset* pCondition) {
  return Store([&] { return MakePeriodComparisonQuery(nKkbn, Condition(pCondition)); });
}

}  // namespace qgen
