#include "querygen/reports/StockRanking/StockRanking.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/StockRanking/StockRankingQuery.h"

namespace qgen {

CStockRanking::CStockRanking() : QueryClassFrame(nuvqgenhan::kProgIdNUVOStockRanking) {}

CStockRanking::~CStockRanking() = default;

com::HRESULT CStockRanking::SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) {
  return Store([&] {
    return MakeStockRankingQuery(ConditionReader(ado::RecordsetPtr(pCondition)),
                                 ConditionReader(ado::RecordsetPtr(pCondition2)));
  });
}

// The count reads nothing of the second recordset, which may be null.
com::HRESULT CStockRanking::SetConditionWarnning(ado::Recordset* pCondition,
                                                 ado::Recordset* /*pCondition2*/) {
  return Store(
      [&] { return MakeStockRankingWarningQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

}  // namespace qgen
