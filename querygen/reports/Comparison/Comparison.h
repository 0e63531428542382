// CComparison: the query class NUVODA.NUVOComparison, the period comparison report. SetCondition
// builds the text afresh (PeriodComparisonQuery.h), replaces the stored text with it and returns
// S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CComparison : public QueryClass<CComparison, nuvqgenhan::INUVOComparison> {
 public:
  CComparison();
  ~CComparison() override;

  // INUVOComparison (see NuvQGenHanInterfaces.h).
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) override;
};

}  // namespace qgen
