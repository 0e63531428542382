// CMonthly: the query class NUVODA.NUVOMonthly, the monthly trend report. SetCondition builds the
// text afresh (MonthlyTrendQuery.h), replaces the stored text with it and returns S_OK; a failure
// returns its HRESULT with error information and keeps the stored text (StoredQuery). Between
// calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/ModuleObjects.h"
#include "querygen/reports/common/StoredQuery.h"

namespace qgen {

class CMonthly
    : public com::Object<CMonthly, nuvqgenhan::INUVOMonthly, nuvqgenhan::ISupportErrorInfo> {
 public:
  CMonthly();
  ~CMonthly() override;

  // ISupportErrorInfo: S_OK for INUVOMonthly, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOMonthly (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition,
                            ado::Recordset* pCondition2) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
