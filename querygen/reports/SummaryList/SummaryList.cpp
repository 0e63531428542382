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
using nuvqgenhan::INUVOSummaryList;

CSummaryList::CSummaryList()
    : m_query(INUVOSummaryList::kIid, nuvqgenhan::kProgIdNUVOSummaryList) {}

CSummaryList::~CSummaryList() = default;

HRESULT CSummaryList::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOSummaryList::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CSummaryList::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CSummaryList::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

template <class Make>
HRESULT CSummaryList::Store(ado::Recordset* condition, Make make) {
  return m_query.Replace([&] { return make(ConditionReader(ado::RecordsetPtr(condition))); });
}

HRESULT CSummaryList::SetSalesCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakeSalesSummaryQuery);
}

HRESULT CSummaryList::SetPurchaseCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakePurchaseSummaryQuery);
}

HRESULT CSummaryList::SetShipmentCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakeShipmentSummaryQuery);
}

HRESULT CSummaryList::SetReceiveCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakeReceiveSummaryQuery);
}

HRESULT CSummaryList::SetOrderCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakeOrderSummaryQuery);
}

HRESULT CSummaryList::SetCrossCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakeCrossSummaryQuery);
}

HRESULT CSummaryList::SetTransferCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakeTransferSummaryQuery);
}

HRESULT CSummaryList::SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) {
  return Store(pCondition, [nDkbn](const ConditionReader& condition) {
    return summary::MakeCustodySummaryQuery(nDkbn, condition);
  });
}

HRESULT CSummaryList::SetEstimateCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakeEstimateSummaryQuery);
}

HRESULT CSummaryList::SetHShipmentCondition(ado::Recordset* pCondition) {
  return Store(pCondition, summary::MakeHShipmentSummaryQuery);
}

HRESULT CSummaryList::SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) {
  return Store(pCondition, [lKeyType](const ConditionReader& condition) {
    return summary::MakeIfrsListSummaryQuery(lKeyType, condition);
  });
}

}  // namespace qgen
