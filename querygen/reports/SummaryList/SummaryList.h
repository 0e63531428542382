// CSummaryList: the query class NUVODA.NUVOSummaryList. Each Set…Condition method builds its text
// afresh from its condition recordset (one file per list beside this one, over SummaryFrame),
// replaces the stored text with it and returns S_OK; a failure returns its HRESULT with error
// information and keeps the stored text (QueryClass). Between calls the object holds the last
// text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/SummaryList/CrossSummary.h"
#include "querygen/reports/SummaryList/CustodySummary.h"
#include "querygen/reports/SummaryList/EstimateSummary.h"
#include "querygen/reports/SummaryList/HShipmentSummary.h"
#include "querygen/reports/SummaryList/IfrsListSummary.h"
#include "querygen/reports/SummaryList/OrderSummary.h"
#include "querygen/reports/SummaryList/SalesSummary.h"
#include "querygen/reports/SummaryList/ShipmentSummary.h"
#include "querygen/reports/SummaryList/TransferSummary.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CSummaryList : public QueryClass<CSummaryList, nuvqgenhan::INUVOSummaryList> {
 public:
  CSummaryList() : QueryClass(nuvqgenhan::kProgIdNUVOSummaryList) {}

  // INUVOSummaryList (see NUVOSummaryListInterface.h).
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeSalesSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetPurchaseCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakePurchaseSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetShipmentCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeShipmentSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetReceiveCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeReceiveSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetOrderCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeOrderSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetCrossCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeCrossSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetTransferCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeTransferSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeCustodySummaryQuery(nDkbn, Condition(pCondition)); });
  }
  com::HRESULT SetEstimateCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeEstimateSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetHShipmentCondition(ado::Recordset* pCondition) override {
    return Store([&] { return summary::MakeHShipmentSummaryQuery(Condition(pCondition)); });
  }
  com::HRESULT SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) override {
    return Store(
        [&] { return summary::MakeIfrsListSummaryQuery(lKeyType, Condition(pCondition)); });
  }
};

}  // namespace qgen
