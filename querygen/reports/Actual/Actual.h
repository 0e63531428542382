// CActual: the query class NUVODA.NUVOActual. SetCondition builds the results text afresh from the
// condition row and the statement side (ActualQuery.h), replaces the stored text with it and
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

class CActual
    : public com::Object<CActual, nuvqgenhan::INUVOActual, nuvqgenhan::ISupportErrorInfo> {
 public:
  CActual();
  ~CActual() override;

  // ISupportErrorInfo: S_OK for INUVOActual, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOActual (see NuvQGenHanInterfaces.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
  com::HRESULT SetCondition(ado::Recordset* pCondition, int16_t nDkbn) override;

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
