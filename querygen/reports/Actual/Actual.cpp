#include "querygen/reports/Actual/Actual.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Actual/ActualQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOActual;

CActual::CActual() : m_query(INUVOActual::kIid, nuvqgenhan::kProgIdNUVOActual) {}

CActual::~CActual() = default;

HRESULT CActual::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOActual::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CActual::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CActual::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

HRESULT CActual::SetCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return m_query.Replace(
      [&] { return MakeActualQuery(ConditionReader(ado::RecordsetPtr(pCondition)), nDkbn); });
}

}  // namespace qgen
