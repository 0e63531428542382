#include "querygen/reports/Balance/Balance.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Balance/BalanceQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOBalance;

CBalance::CBalance() : m_query(INUVOBalance::kIid, nuvqgenhan::kProgIdNUVOBalance) {}

CBalance::~CBalance() = default;

HRESULT CBalance::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOBalance::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CBalance::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CBalance::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

HRESULT CBalance::SetSalesCondition(ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeReceivableBalanceQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

HRESULT CBalance::SetPurchaseCondition(int16_t nKamoku, ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return MakePayableBalanceQuery(nKamoku, ConditionReader(ado::RecordsetPtr(pCondition)));
  });
}

}  // namespace qgen
