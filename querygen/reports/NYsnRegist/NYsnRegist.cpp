#include "querygen/reports/NYsnRegist/NYsnRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NYsnRegist/BudgetDetailQuery.h"
#include "querygen/reports/NYsnRegist/BudgetSumQuery.h"
#include "querygen/reports/NYsnRegist/BudgetTotalQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVONYsnRegist;

CNYsnRegist::CNYsnRegist() : m_query(INUVONYsnRegist::kIid, nuvqgenhan::kProgIdNUVONYsnRegist) {}

CNYsnRegist::~CNYsnRegist() = default;

HRESULT CNYsnRegist::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVONYsnRegist::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CNYsnRegist::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CNYsnRegist::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

// lNYsnHDID is accepted and never read: the texts read the budget rows of every header. The
// reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
HRESULT CNYsnRegist::SetDetailCondition(int32_t /*lNYsnHDID*/, ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeBudgetDetailQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

HRESULT CNYsnRegist::SetTotalCondition(int32_t /*lNYsnHDID*/, ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeBudgetTotalQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

HRESULT CNYsnRegist::SetRegistCondition(ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeBudgetSumQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

}  // namespace qgen
