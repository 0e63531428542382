#include "querygen/reports/SummaryList/SummaryList.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/SummaryList/CrossSummary.h"
#include "querygen/reports/SummaryList/CustodySummary.h"
#include "querygen/reports/SummaryList/EstimateSummary.h"
#include "querygen/reports/SummaryList/HShipmentSummary.h"
#include "querygen/reports/SummaryList/IfrsListSummary.h"
#include "querygen/reports/SummaryList/OrderSummary.h"
#include "querygen/reports/SummaryList/SalesSummary.h"
#include "querygen/reports/SummaryList/ShipmentSummary.h"
#include "querygen/reports/SummaryList/TransferSummary.h"

namespace qgen {

using com::HRESULT;

CSummaryList::CSummaryList() : QueryClass(nuvqgenhan::kProgIdNUVOSummaryList) {}

CSummaryList::~CSummaryList() = default;

HRESULT CSummaryList::SetSalesCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeSalesSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetPurchaseCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakePurchaseSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetShipmentCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeShipmentSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetReceiveCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeReceiveSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetOrderCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeOrderSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetCrossCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeCrossSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetTransferCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeTransferSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeCustodySummaryQuery(nDkbn, Condition(pCondition)); });
}

HRESULT CSummaryList::SetEstimateCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeEstimateSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetHShipmentCondition(ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeHShipmentSummaryQuery(Condition(pCondition)); });
}

HRESULT CSummaryList::SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) {
  return Store([&] { return summary::MakeIfrsListSummaryQuery(lKeyType, Condition(pCondition)); });
}

}  // namespace qgen
