// CBudget: the query class NUVODA.NUVOBudget, the budget reports. Each Set method builds its
// text afresh (BudgetQueries.h), replaces the stored text with it and returns S_OK; a failure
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

class CBudget
    : public com::Object<CBudget, nuvqgenhan::INUVOBudget, nuvqgenhan::ISupportErrorInfo> {
 public:
  CBudget();
  ~CBudget() override;

  // ISupportErrorInfo: S_OK for INUVOBudget, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOBudget (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetBudgetCompCondition(int16_t nKkbn, ado::Recordset* pCondition) override;
  com::HRESULT SetBudgetChangeCondition(int16_t nKkbn, ado::Recordset* pCondition) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
