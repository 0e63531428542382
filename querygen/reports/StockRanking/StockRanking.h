// CStockRanking: the query class NUVODA.NUVOStockRanking, the stock ranking and its warning count
// (StockRankingQuery.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CStockRanking : public QueryClass<CStockRanking, nuvqgenhan::INUVOStockRanking> {
 public:
  CStockRanking();
  ~CStockRanking() override;

  // INUVOStockRanking (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override;
  com::HRESULT SetConditionWarnning(ado::Recordset* pCondition,
                                    ado::Recordset* pCondition2) override;
};

}  // namespace qgen
