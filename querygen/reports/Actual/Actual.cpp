/*
 * Builds the results text from the condition row, reading and building inside the lambda so that
 * Store handles a failure of either.
 */
#include "querygen/reports/Actual/Actual.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Actual/ActualQuery.h"

namespace qgen {

using com::HRESULT;

CActual::CActual() : QueryClass(nuvqgenhan::kProgIdNUVOActual) {}

CActual::~CActual() = default;

HRESULT CActual::SetCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return Store([&] { return MakeActualQuery(Condition(pCondition), nDkbn); });
}

}  // namespace qgen
