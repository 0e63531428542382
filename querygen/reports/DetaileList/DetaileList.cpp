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

CDetaileList::CDetaileList() : QueryClass(nuvqgenhan::kProgIdNUVODetaileList) {}

CDetaileList::~CDetaileList() = default;

// ---- Sales slip tables --------------------------------------------------------------------------

HRESULT CDetaileList::SetSalesCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSalesDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetPurchaseCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakePurchaseDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetDepositCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeDepositDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetDebitCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeDebitDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetShipmentCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeShipmentDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetAccountsCondition(int16_t nKamoku, ado::Recordset* pCondition) {
  return Store([&] { return MakeAccountsDetailList(nKamoku, Condition(pCondition)); });
}

HRESULT CDetaileList::SetCrossCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeCrossDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetAcceptanceReceivableCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeAcceptanceReceivableDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetAcceptancePayableCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeAcceptancePayableDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetKanseiCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeKanseiDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) {
  return Store([&] { return MakeHanIFRSDetailList(lKeyType, Condition(pCondition)); });
}

// ---- Order, estimate, arrangement and shipment slips --------------------------------------------

HRESULT CDetaileList::SetReceiveCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeReceiveDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetOrderCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeOrderDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetEstimateCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeEstimateDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetTehaiCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeTehaiDetailList(Condition(pCondition)); });
}

HRESULT CDetaileList::SetHShipmentCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeHShipmentDetailList(Condition(pCondition)); });
}

// ---- Custody slips ------------------------------------------------------------------------------

HRESULT CDetaileList::SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) {
  return Store([&] { return MakeCustodyArticleDetailList(nDkbn, Condition(pCondition)); });
}

}  // namespace qgen
