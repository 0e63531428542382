// CRankingList: the query class NUVODA.NUVORankingList. Each Set…Condition method builds its
// ranking text afresh from the condition row (RankingQuery.h), replaces the stored text with it
// and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/RankingList/RankingQuery.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CRankingList : public QueryClass<CRankingList, nuvqgenhan::INUVORankingList> {
 public:
  CRankingList() : QueryClass(nuvqgenhan::kProgIdNUVORankingList) {}

  // INUVORankingList (see NuvQGenHanInterfaces.h).
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeRankingQuery(RankingSide::kSales, Condition(pCondition)); });
  }
  com::HRESULT SetPurchaseCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeRankingQuery(RankingSide::kPurchase, Condition(pCondition)); });
  }
};

}  // namespace qgen
