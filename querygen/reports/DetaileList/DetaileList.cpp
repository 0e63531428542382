#include "querygen/reports/DetaileList/DetaileList.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/DetaileList/AcceptanceQueries.h"
#include "querygen/reports/DetaileList/AccountsQuery.h"
#include "querygen/reports/DetaileList/CrossQuery.h"
#include "querygen/reports/DetaileList/CustodyArticleQuery.h"
#include "querygen/reports/DetaileList/DepositDebitQueries.h"
#include "querygen/reports/DetaileList/EstimateQuery.h"
#include "querygen/reports/DetaileList/HShipmentQuery.h"
#include "querygen/reports/DetaileList/HanIFRSListQuery.h"
#include "querygen/reports/DetaileList/KanseiQuery.h"
#include "querygen/reports/DetaileList/OrderQueries.h"
#include "querygen/reports/DetaileList/SalesPurchaseQueries.h"
#include "querygen/reports/DetaileList/ShipmentQuery.h"
#include "querygen/reports/DetaileList/TehaiQuery.h"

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

HRESULT CDetaileList::SetCrossCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeCrossDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetAcceptanceReceivableCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeAcceptanceReceivableDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetAcceptancePayableCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeAcceptancePayableDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetKanseiCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeKanseiDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeHanIFRSDetailList(lKeyType, Reader(pCondition)); });
}

// ---- Order, estimate, arrangement and shipment slips --------------------------------------------

HRESULT CDetaileList::SetReceiveCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeReceiveDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetOrderCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeOrderDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetEstimateCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeEstimateDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetTehaiCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeTehaiDetailList(Reader(pCondition)); });
}

HRESULT CDetaileList::SetHShipmentCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeHShipmentDetailList(Reader(pCondition)); });
}

// ---- Custody slips ------------------------------------------------------------------------------

HRESULT CDetaileList::SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeCustodyArticleDetailList(nDkbn, Reader(pCondition)); });
}

}  // namespace qgen
