// CThisMonth: the query class NUVODA.NUVOThisMonth, this month's figures. Each Set method builds
// its text afresh (ThisMonthFiguresQuery.h, ThisMonthBudgetQuery.h), replaces the stored text with
// it and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/ThisMonth/ThisMonthBudgetQuery.h"
#include "querygen/reports/ThisMonth/ThisMonthFiguresQuery.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CThisMonth : public QueryClass<CThisMonth, nuvqgenhan::INUVOThisMonth> {
 public:
  CThisMonth() : QueryClass(nuvqgenhan::kProgIdNUVOThisMonth) {}

  // INUVOThisMonth (see NuvQGenHanInterfaces.h).
  // The reader holds its own reference to the recordset for the length of the call; it throws
  // E_POINTER for a null one.
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) override {
    return Store([&] { return MakeThisMonthFiguresQuery(nKkbn, Condition(pCondition)); });
  }
  com::HRESULT SetNYsnCondition(int16_t nKkbn, ado::Recordset* pCondition) override {
    return Store([&] { return MakeThisMonthBudgetQuery(nKkbn, Condition(pCondition)); });
  }
};

}  // namespace qgen
