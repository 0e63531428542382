// CThisMonth: the query class NUVODA.NUVOThisMonth, this month's figures. Each Set method builds
// its text afresh (ThisMonthFiguresQuery.h, ThisMonthBudgetQuery.h), replaces the stored text with
// it and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CThisMonth : public QueryClass<CThisMonth, nuvqgenhan::INUVOThisMonth> {
 public:
  CThisMonth();
  ~CThisMonth() override;

  // INUVOThisMonth (see NuvQGenHanInterfaces.h).
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) override;
  com::HRESULT SetNYsnCondition(int16_t nKkbn, ado::Recordset* pCondition) override;
};

}  // namespace qgen
