#include "querygen/reports/Comparison/Comparison.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Comparison/PeriodComparisonQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOComparison;

CComparison::CComparison() : m_query(INUVOComparison::kIid, nuvqgenhan::kProgIdNUVOComparison) {}

CComparison::~CComparison() = default;

HRESULT CComparison::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOComparison::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CComparison::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CComparison::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
HRESULT CComparison::SetCondition(int16_t nKkbn, ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return MakePeriodComparisonQuery(nKkbn, ConditionReader(ado::RecordsetPtr(pCondition)));
  });
}

}  // namespace qgen
