#include "querygen/reports/Address/Address.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOAddress;

CAddress::CAddress() : m_query(INUVOAddress::kIid, nuvqgenhan::kProgIdNUVOAddress) {}

CAddress::~CAddress() = default;

HRESULT CAddress::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOAddress::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CAddress::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CAddress::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

HRESULT CAddress::SetInvoiceCondition(ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeAddressQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

HRESULT CAddress::SetTucksealCondition(ado::Recordset* pCondition) {
  return m_query.Replace(
      [&] { return MakeAddressQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

std::string CAddress::MakeAddressQuery(const ConditionReader& condition) {
  CQCraftman builder;
  switch (condition.ReadConditionNumber("sh_selectprocessing")) {
    case 0:
      BuildSalesSlipAddressQuery(condition, builder);
      break;
    case 1:
      BuildOrderSlipAddressQuery(condition, builder);
      break;
    case 3:
      BuildShipmentSlipAddressQuery(condition, builder);
      break;
    default:
      // No address list for other slip families: the empty text.
      break;
  }
  return builder.GetText();
}

}  // namespace qgen
