// CStockRanking: the query class NUVODA.NUVOStockRanking, the stock ranking and its warning count
// (StockRankingQuery.h).
#pragma once

#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/StockRanking/StockRankingQuery.h"
#include "querygen/reports/common/ListWarningClass.h"

namespace qgen {

class CStockRanking
    : public ListWarningClass<CStockRanking, nuvqgenhan::INUVOStockRanking, &MakeStockRankingQuery,
                              &MakeStockRankingWarningQuery> {
 public:
  CStockRanking() : ListWarningClass(nuvqgenhan::kProgIdNUVOStockRanking) {}
};

}  // namespace qgen
