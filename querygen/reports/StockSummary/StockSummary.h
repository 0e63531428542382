// CStockSummary: the query class NUVODA.NUVOStockSummary, the stock summary (StockSummaryQuery.h)
// and its warning count (StockWarningCount.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CStockSummary : public QueryClass<CStockSummary, nuvqgenhan::INUVOStockSummary> {
 public:
  CStockSummary();
  ~CStockSummary() override;

  // INUVOStockSummary (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override;
  com::HRESULT SetConditionWarnning(ado::Recordset* pCondition,
                                    ado::Recordset* pCondition2) override;
};

}  // namespace qgen
