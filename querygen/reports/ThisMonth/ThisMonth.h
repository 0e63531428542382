// CThisMonth: the query class NUVODA.NUVOThisMonth, this month's figures. Each Set method builds
// its text afresh (ThisMonthFiguresQuery.h, ThisMonthBudgetQuery.h), replaces the stored text with
// it and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text (StoredQuery). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/ModuleObjects.h"
#include "querygen/reports/common/StoredQuery.h"

namespace qgen {

class CThisMonth
    : public com::Object<CThisMonth, nuvqgenhan::INUVOThisMonth, nuvqgenhan::ISupportErrorInfo> {
 public:
  CThisMonth();
  ~CThisMonth() override;

  // ISupportErrorInfo: S_OK for INUVOThisMonth, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOThisMonth (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) override;
  com::HRESULT SetNYsnCondition(int16_t nKkbn, ado::Recordset* pCondition) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
