/*
 * Routes both setters to MakeRankingQuery with only the side differing; the condition row is
 * wrapped and read inside the lambda handed to Store, so a failure while reading it arises there
 * too.
 */
#include "querygen/reports/RankingList/RankingList.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/RankingList/RankingQuery.h"

namespace qgen {

using com::HRESULT;

CRankingList::CRankingList() : QueryClass(nuvqgenhan::kProgIdNUVORankingList) {}

CRankingList::~CRankingList() = default;

HRESULT CRankingList::SetSalesCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeRankingQuery(RankingSide::kSales, Condition(pCondition)); });
}

HRESULT CRankingList::SetPurchaseCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeRankingQuery(RankingSide::kPurchase, Condition(pCondition)); });
}

}  // namespace qgen
