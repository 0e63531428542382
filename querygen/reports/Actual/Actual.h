// CActual: the query class NUVODA.NUVOActual. SetCondition builds the results text afresh from the
// condition row and the statement side (ActualQuery.h), replaces the stored text with it and
// returns S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Actual/ActualQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CActual : public QueryClass<CActual, nuvqgenhan::INUVOActual> {
 public:
  CActual() : QueryClass(nuvqgenhan::kProgIdNUVOActual) {}

  // INUVOActual (see NuvQGenHanInterfaces.h).
  com::HRESULT SetCondition(ado::Recordset* pCondition, int16_t nDkbn) override {
    return Store([&] { return MakeActualQuery(Condition(pCondition), nDkbn); });
  }
};

}  // namespace qgen
