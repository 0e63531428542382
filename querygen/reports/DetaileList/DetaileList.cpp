#include "querygen/reports/DetaileList/DetaileList.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/DetaileList/AccountsQuery.h"
#include "querygen/reports/DetaileList/CustodyArticleQuery.h"
#include "querygen/reports/DetaileList/DepositDebitQueries.h"
#include "querygen/reports/DetaileList/SalesPurchaseQueries.h"
#include "querygen/reports/DetaileList/ShipmentQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVODetaileList;

namespace {

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
ConditionReader Reader(ado::Recordset* condition) {
  return ConditionReader(ado::RecordsetPtr(condition));
}

}  // namespace

CDetaileList::CDetaileList()
    : m_query(INUVODetaileList::kIid, nuvqgenhan::kProgIdNUVODetaileList) {}

CDetaileList::~CDetaileList() = default;

HRESULT CDetaileList::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVODetaileList::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CDetaileList::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CDetaileList::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

// ---- Sales slip tables --------------------------------------------------------------------------

HRESULT CDetaileList::SetSalesCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeSalesDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetPurchaseCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakePurchaseDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetDepositCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeDepositDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetDebitCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeDebitDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetShipmentCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeShipmentDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetAccountsCondition(int16_t nKamoku, ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeAccountsDetailList(nKamoku, Reader(pCondition)); });
}

// ---- Custody slips ------------------------------------------------------------------------------

HRESULT CDetaileList::SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeCustodyArticleDetailList(nDkbn, Reader(pCondition)); });
}

// ---- Not built yet ------------------------------------------------------------------------------

HRESULT CDetaileList::SetReceiveCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetOrderCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetCrossCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetAcceptanceReceivableCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetAcceptancePayableCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetEstimateCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetTehaiCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetKanseiCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetHShipmentCondition(ado::Recordset*) {
  return com::E_NOTIMPL;
}

HRESULT CDetaileList::SetHanIFRSListCondition(int32_t, ado::Recordset*) {
  return com::E_NOTIMPL;
}

}  // namespace qgen
