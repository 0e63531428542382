// CBudget: the query class NUVODA.NUVOBudget, the budget reports. Each Set method builds its
// text afresh (BudgetQueries.h), replaces the stored text with it and returns S_OK; a failure
// returns its HRESULT with error information and keeps the stored text (QueryClass). Between
// calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CBudget : public QueryClass<CBudget, nuvqgenhan::INUVOBudget> {
 public:
  CBudget();
  ~CBudget() override;

  // INUVOBudget (see NuvQGenHanInterfaces.h).
  com::HRESULT SetBudgetCompCondition(int16_t nKkbn, ado::Recordset* pCondition) override;
  com::HRESULT SetBudgetChangeCondition(int16_t nKkbn, ado::Recordset* pCondition) override;
};

}  // namespace qgen
