// CMonthly: the query class NUVODA.NUVOMonthly, the monthly trend report. SetCondition builds the
// text afresh (MonthlyTrendQuery.h), replaces the stored text with it and returns S_OK; a failure
// returns its HRESULT with error information and keeps the stored text (QueryClass). Between
// calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/Monthly/MonthlyTrendQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CMonthly : public QueryClass<CMonthly, nuvqgenhan::INUVOMonthly> {
 public:
  CMonthly() : QueryClass(nuvqgenhan::kProgIdNUVOMonthly) {}

  // INUVOMonthly (see NuvQGenHanInterfaces.h).
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition,
                            ado::Recordset* pCondition2) override {
    return Store([&] {
      return MakeMonthlyTrendQuery(nKkbn, ado::RecordsetPtr(pCondition),
                                   ado::RecordsetPtr(pCondition2));
    });
  }
};

}  // namespace qgen
