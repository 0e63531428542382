/*
 * Connects the monthly trend text to the query class: both recordsets are wrapped and read inside
 * the lambda given to Store, so a failure in building arises within that call.
 */
#include "querygen/reports/Monthly/Monthly.h"

#include "querygen/reports/Monthly/MonthlyTrendQuery.h"

namespace qgen {

using com::HRESULT;

CMonthly::CMonthly() : QueryClass(nuvqgenhan::kProgIdNUVOMonthly) {}

CMonthly::~CMonthly() = default;

HRESULT CMonthly::SetCondition(int16_t nKkbn, ado::Recordset* pCondition,
                               ado::Recordset* pCondition2) {
  return Store([&] {
    return MakeMonthlyTrendQuery(nKkbn, ado::RecordsetPtr(pCondition),
                                 ado::RecordsetPtr(pCondition2));
  });
}

}  // namespace qgen
