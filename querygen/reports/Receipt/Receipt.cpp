#include "querygen/reports/Receipt/Receipt.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Receipt/ReceiptQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOReceipt;

CReceipt::CReceipt() : m_query(INUVOReceipt::kIid, nuvqgenhan::kProgIdNUVOReceipt) {}

CReceipt::~CReceipt() = default;

HRESULT CReceipt::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOReceipt::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CReceipt::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CReceipt::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

HRESULT CReceipt::SetCondition(ado::Recordset* pCondition, int32_t lNZkrrSmb) {
  return m_query.Replace(
      [&] { return MakeReceiptQuery(ConditionReader(ado::RecordsetPtr(pCondition)), lNZkrrSmb); });
}

}  // namespace qgen
