// CBudget: the query class NUVODA.NUVOBudget, the budget reports. Each Set method builds its
// text afresh (BudgetQueries.h), replaces the stored text with it and returns S_OK; a failure
// returns its HRESULT with error information and keeps the stored text (QueryClass). Between
// calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Budget/BudgetQueries.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CBudget : public QueryClass<CBudget, nuvqgenhan::INUVOBudget> {
 public:
  CBudget() : QueryClass(nuvqgenhan::kProgIdNUVOBudget) {}

  // INUVOBudget (see NuvQGenHanInterfaces.h).
  // nKkbn is accepted and not used: both texts read the sales side. The reader holds its own
  // reference to the recordset for the length of the call; it throws E_POINTER for a null one.
  com::HRESULT SetBudgetCompCondition(int16_t /*nKkbn*/, ado::Recordset* pCondition) override {
    return Store([&] { return MakeBudgetQuery(BudgetText::kComparison, Condition(pCondition)); });
  }
  com::HRESULT SetBudgetChangeCondition(int16_t /*nKkbn*/, ado::Recordset* pCondition) override {
    return Store([&] { return MakeBudgetQuery(BudgetText::kChange, Condition(pCondition)); });
  }
};

}  // namespace qgen
