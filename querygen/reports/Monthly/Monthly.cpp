#include "querygen/reports/Monthly/Monthly.h"

#include "querygen/reports/Monthly/MonthlyTrendQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOMonthly;

CMonthly::CMonthly() : m_query(INUVOMonthly::kIid, nuvqgenhan::kProgIdNUVOMonthly) {}

CMonthly::~CMonthly() = default;

HRESULT CMonthly::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOMonthly::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CMonthly::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CMonthly::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

HRESULT CMonthly::SetCondition(int16_t nKkbn, ado::Recordset* pCondition,
                               ado::Recordset* pCondition2) {
  return m_query.Replace([&] {
    return MakeMonthlyTrendQuery(nKkbn, ado::RecordsetPtr(pCondition),
                                 ado::RecordsetPtr(pCondition2));
  });
}

}  // namespace qgen
