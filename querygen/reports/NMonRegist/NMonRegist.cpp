#include "querygen/reports/NMonRegist/NMonRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NMonRegist/NMonCalculationQuery.h"
#include "querygen/reports/NMonRegist/NMonHeaderRowsQuery.h"
#include "querygen/reports/NMonRegist/NMonRemovalQueries.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVONMonRegist;

CNMonRegist::CNMonRegist() : m_query(INUVONMonRegist::kIid, nuvqgenhan::kProgIdNUVONMonRegist) {}

CNMonRegist::~CNMonRegist() = default;

HRESULT CNMonRegist::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVONMonRegist::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CNMonRegist::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CNMonRegist::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
HRESULT CNMonRegist::SetRemoveCondition(ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeNMonRemoveQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

HRESULT CNMonRegist::SetCalculationCondition(ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeNMonCalculationQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

HRESULT CNMonRegist::SetRegistCondition(ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeNMonSumQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

HRESULT CNMonRegist::SetUpdateHeaderCondition(ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeNMonHeaderRowsQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

}  // namespace qgen
