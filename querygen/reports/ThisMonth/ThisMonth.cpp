#include "querygen/reports/ThisMonth/ThisMonth.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/ThisMonth/ThisMonthBudgetQuery.h"
#include "querygen/reports/ThisMonth/ThisMonthFiguresQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOThisMonth;

CThisMonth::CThisMonth() : m_query(INUVOThisMonth::kIid, nuvqgenhan::kProgIdNUVOThisMonth) {}

CThisMonth::~CThisMonth() = default;

HRESULT CThisMonth::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOThisMonth::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CThisMonth::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CThisMonth::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
HRESULT CThisMonth::SetCondition(int16_t nKkbn, ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return MakeThisMonthFiguresQuery(nKkbn, ConditionReader(ado::RecordsetPtr(pCondition)));
  });
}

HRESULT CThisMonth::SetNYsnCondition(int16_t nKkbn, ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return MakeThisMonthBudgetQuery(nKkbn, ConditionReader(ado::RecordsetPtr(pCondition)));
  });
}

}  // namespace qgen
