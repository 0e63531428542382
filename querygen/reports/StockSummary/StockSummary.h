// CStockSummary: the query class NUVODA.NUVOStockSummary, the stock summary (StockSummaryQuery.h)
// and its warning count (StockWarningCount.h).
#pragma once

#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/StockSummary/StockSummaryQuery.h"
#include "querygen/reports/common/ListWarningClass.h"
#include "querygen/reports/common/StockWarningCount.h"

namespace qgen {

class CStockSummary
    : public ListWarningClass<CStockSummary, nuvqgenhan::INUVOStockSummary, &MakeStockSummaryQuery,
                              &MakeStockSummaryWarningQuery> {
 public:
  CStockSummary() : ListWarningClass(nuvqgenhan::kProgIdNUVOStockSummary) {}
};

}  // namespace qgen
