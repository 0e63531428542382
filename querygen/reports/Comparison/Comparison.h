// CComparison: the query class NUVODA.NUVOComparison, the period comparison report. SetCondition
// builds the text afresh (PeriodComparisonQuery.h), replaces the stored text with it and returns
// S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Comparison/PeriodComparisonQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CComparison : public QueryClass<CComparison, nuvqgenhan::INUVOComparison> {
 public:
  CComparison() : QueryClass(nuvqgenhan::kProgIdNUVOComparison) {}

  // INUVOComparison (see NuvQGenHanInterfaces.h).
  // The reader holds its own reference to the recordset for the length of the call; it throws
  // E_POINTER for a null one.
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) override {
    return Store([&] { return MakePeriodComparisonQuery(nKkbn, Condition(pCondition)); });
  }
};

}  // namespace qgen
