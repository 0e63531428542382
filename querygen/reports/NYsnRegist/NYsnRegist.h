// CNYsnRegist: the query class NUVODA.NUVONYsnRegist, budget registration. Each Set method builds
// its text afresh (the concept files beside this one), replaces the stored text with it and returns
// S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NYsnRegist/BudgetDetailQuery.h"
#include "querygen/reports/NYsnRegist/BudgetSumQuery.h"
#include "querygen/reports/NYsnRegist/BudgetTotalQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNYsnRegist : public QueryClass<CNYsnRegist, nuvqgenhan::INUVONYsnRegist> {
 public:
  CNYsnRegist() : QueryClass(nuvqgenhan::kProgIdNUVONYsnRegist) {}

  // INUVONYsnRegist (see NuvQGenHanInterfaces.h).
  // lNYsnHDID is accepted and never read: the texts read the budget rows of every header. The
  // reader holds its own reference to the recordset for the length of the call; it throws
  // E_POINTER for a null one.
  com::HRESULT SetDetailCondition(int32_t /*lNYsnHDID*/, ado::Recordset* pCondition) override {
    return Store([&] { return MakeBudgetDetailQuery(Condition(pCondition)); });
  }
  com::HRESULT SetTotalCondition(int32_t /*lNYsnHDID*/, ado::Recordset* pCondition) override {
    return Store([&] { return MakeBudgetTotalQuery(Condition(pCondition)); });
  }
  com::HRESULT SetRegistCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeBudgetSumQuery(Condition(pCondition)); });
  }
};

}  // namespace qgen
