// CReceipt: the query class NUVODA.NUVOReceipt. SetCondition builds the list's text afresh from
// the condition row and the closing date (ReceiptQuery.h), replaces the stored text with it and
// returns S_OK; a failure returns its HRESULT with error information and keeps the stored text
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

class CReceipt
    : public com::Object<CReceipt, nuvqgenhan::INUVOReceipt, nuvqgenhan::ISupportErrorInfo> {
 public:
  CReceipt();
  ~CReceipt() override;

  // ISupportErrorInfo: S_OK for INUVOReceipt, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOReceipt (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetCondition(ado::Recordset* pCondition, int32_t lNZkrrSmb) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
