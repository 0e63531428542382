// CRankingList: the query class NUVODA.NUVORankingList. Each Set…Condition method builds its
// ranking text afresh from the condition row (RankingQuery.h), replaces the stored text with it
// and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CRankingList : public QueryClass<CRankingList, nuvqgenhan::INUVORankingList> {
 public:
  CRankingList();
  ~CRankingList() override;

  // INUVORankingList (see NuvQGenHanInterfaces.h).
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetPurchaseCondition(ado::Recordset* pCondition) override;
};

}  // namespace qgen
