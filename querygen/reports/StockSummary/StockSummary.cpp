/*
 * Passes both condition recordsets to the summary builder or to its warning count, each call
 * wrapped in a callable for Store, whose HRESULT is returned. Unlike the ranking's count, this
 * count is given the second recordset as well.
 */
#include "querygen/reports/StockSummary/StockSummary.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/StockSummary/StockSummaryQuery.h"
#include "querygen/reports/common/StockWarningCount.h"

namespace qgen {

CStockSummary::CStockSummary() : QueryClass(nuvqgenhan::kProgIdNUVOStockSummary) {}

CStockSummary::~CStockSummary() = default;

com::HRESULT CStockSummary::SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) {
  return Store(
      [&] { return MakeStockSummaryQuery(Condition(pCondition), Condition(pCondition2)); });
}

com::HRESULT CStockSummary::SetConditionWarnning(ado::Recordset* pCondition,
                                                 ado::Recordset* pCondition2) {
  return Store(
      [&] { return MakeStockSummaryWarningQuery(Condition(pCondition), Condition(pCondition2)); });
}

}  // namespace qgen
