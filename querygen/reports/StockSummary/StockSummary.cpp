#include "querygen/reports/StockSummary/StockSummary.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/StockSummary/StockSummaryQuery.h"
#include "querygen/reports/StockSummary/StockWarningCount.h"

namespace qgen {

CStockSummary::CStockSummary() : QueryClassFrame(nuvqgenhan::kProgIdNUVOStockSummary) {}

CStockSummary::~CStockSummary() = default;

com::HRESULT CStockSummary::SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) {
  return Store([&] {
    return MakeStockSummaryQuery(ConditionReader(ado::RecordsetPtr(pCondition)),
                                 ConditionReader(ado::RecordsetPtr(pCondition2)));
  });
}

com::HRESULT CStockSummary::SetConditionWarnning(ado::Recordset* pCondition,
                                                 ado::Recordset* pCondition2) {
  return Store([&] {
    return MakeStockSummaryWarningQuery(ConditionReader(ado::RecordsetPtr(pCondition)),
                                        ConditionReader(ado::RecordsetPtr(pCondition2)));
  });
}

}  // namespace qgen
