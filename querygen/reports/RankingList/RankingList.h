// CRankingList: the query class NUVODA.NUVORankingList. Each Set…Condition method builds its
// ranking text afresh from the condition row (RankingQuery.h), replaces the stored text with it
// and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text (StoredQuery). Between calls the object holds the last text and nothing else.
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/ModuleObjects.h"
#include "querygen/reports/common/StoredQuery.h"

namespace qgen {

class CRankingList : public com::Object<CRankingList, nuvqgenhan::INUVORankingList,
                                        nuvqgenhan::ISupportErrorInfo> {
 public:
  CRankingList();
  ~CRankingList() override;

  // ISupportErrorInfo: S_OK for INUVORankingList, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVORankingList (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetPurchaseCondition(ado::Recordset* pCondition) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
