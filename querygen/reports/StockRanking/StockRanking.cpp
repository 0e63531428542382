/*
 * Passes both condition recordsets to the ranking builder, and the first one alone to the warning
 * count. Each call is wrapped in a callable for Store, whose HRESULT goes back to the caller; the
 * statements themselves are composed in StockRankingQuery.
 */
#include "querygen/reports/StockRanking/StockRanking.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/StockRanking/StockRankingQuery.h"

namespace qgen {

CStockRanking::CStockRanking() : QueryClass(nuvqgenhan::kProgIdNUVOStockRanking) {}

CStockRanking::~CStockRanking() = default;

com::HRESULT CStockRanking::SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) {
  return Store(
      [&] { return MakeStockRankingQuery(Condition(pCondition), Condition(pCondition2)); });
}

// The count reads nothing of the second recordset, which may be null.
com::HRESULT CStockRanking::SetConditionWarnning(ado::Recordset* pCondition,
                                                 ado::Recordset* /*pCondition2*/) {
  return Store([&] { return MakeStockRankingWarningQuery(Condition(pCondition)); });
}

}  // namespace qgen
