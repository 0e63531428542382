// CNYsnRegist: the query class NUVODA.NUVONYsnRegist, budget registration. Each Set method builds
// its text afresh (the concept files beside this one), replaces the stored text with it and returns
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

class CNYsnRegist
    : public com::Object<CNYsnRegist, nuvqgenhan::INUVONYsnRegist, nuvqgenhan::ISupportErrorInfo> {
 public:
  CNYsnRegist();
  ~CNYsnRegist() override;

  // ISupportErrorInfo: S_OK for INUVONYsnRegist, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVONYsnRegist (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetDetailCondition(int32_t lNYsnHDID, ado::Recordset* pCondition) override;
  com::HRESULT SetTotalCondition(int32_t lNYsnHDID, ado::Recordset* pCondition) override;
  com::HRESULT SetRegistCondition(ado::Recordset* pCondition) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
