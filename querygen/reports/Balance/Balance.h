// CBalance: the query class NUVODA.NUVOBalance. Each Set…Condition method builds its balance list
// afresh from the condition row (BalanceQuery.h), replaces the stored text with it and returns
// S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (StoredQuery). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/ModuleObjects.h"
#include "querygen/reports/common/StoredQuery.h"

namespace qgen {

class CBalance
    : public com::Object<CBalance, nuvqgenhan::INUVOBalance, nuvqgenhan::ISupportErrorInfo> {
 public:
  CBalance();
  ~CBalance() override;

  // ISupportErrorInfo: S_OK for INUVOBalance, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOBalance (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetPurchaseCondition(int16_t nKamoku, ado::Recordset* pCondition) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
