// CNMonRegist: the query class NUVODA.NUVONMonRegist, with which a rebuilding run removes the
// monthly totals of a period, computes them afresh from the slips and reads their sums and the
// rows of one slip header's masters. Each Set method builds its text afresh from its condition
// recordset (the concept files beside this one hold the texts), replaces the stored text with it
// and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NMonRegist/NMonCalculationQuery.h"
#include "querygen/reports/NMonRegist/NMonHeaderRowsQuery.h"
#include "querygen/reports/NMonRegist/NMonRemovalQueries.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNMonRegist : public QueryClass<CNMonRegist, nuvqgenhan::INUVONMonRegist> {
 public:
  CNMonRegist() : QueryClass(nuvqgenhan::kProgIdNUVONMonRegist) {}

  // INUVONMonRegist (see NuvQGenHanInterfaces.h).
  // The reader holds its own reference to the recordset for the length of the call; it throws
  // E_POINTER for a null one.
  com::HRESULT SetRemoveCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeNMonRemoveQuery(Condition(pCondition)); });
  }
  com::HRESULT SetCalculationCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeNMonCalculationQuery(Condition(pCondition)); });
  }
  com::HRESULT SetRegistCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeNMonSumQuery(Condition(pCondition)); });
  }
  com::HRESULT SetUpdateHeaderCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeNMonHeaderRowsQuery(Condition(pCondition)); });
  }
};

}  // namespace qgen
