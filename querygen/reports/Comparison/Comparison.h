// CComparison: the query class NUVODA.NUVOComparison, the period comparison report. SetCondition
// builds the text afresh (PeriodComparisonQuery.h), replaces the stored text with it and returns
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

class CComparison
    : public com::Object<CComparison, nuvqgenhan::INUVOComparison, nuvqgenhan::ISupportErrorInfo> {
 public:
  CComparison();
  ~CComparison() override;

  // ISupportErrorInfo: S_OK for INUVOComparison, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOComparison (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
