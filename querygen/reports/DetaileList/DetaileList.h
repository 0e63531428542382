// CDetaileList: the query class NUVODA.NUVODetaileList, the detail lists of the reports. Each
// text-building method builds its text afresh from its arguments and condition recordset (the
// concept files beside this one hold the lists), replaces the stored text with it and returns
// S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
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
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CDetaileList : public QueryClass<CDetaileList, nuvqgenhan::INUVODetaileList> {
 public:
  CDetaileList() : QueryClass(nuvqgenhan::kProgIdNUVODetaileList) {}

  // INUVODetaileList (see NUVODetaileListInterface.h).
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeSalesDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetDepositCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeDepositDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetPurchaseCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakePurchaseDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetDebitCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeDebitDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetShipmentCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeShipmentDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetReceiveCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeReceiveDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetOrderCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeOrderDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetCrossCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeCrossDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetAcceptanceReceivableCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeAcceptanceReceivableDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetAcceptancePayableCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeAcceptancePayableDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetAccountsCondition(int16_t nKamoku, ado::Recordset* pCondition) override {
    return Store([&] { return MakeAccountsDetailList(nKamoku, Condition(pCondition)); });
  }
  com::HRESULT SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) override {
    return Store([&] { return MakeCustodyArticleDetailList(nDkbn, Condition(pCondition)); });
  }
  com::HRESULT SetEstimateCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeEstimateDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetTehaiCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeTehaiDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetKanseiCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeKanseiDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetHShipmentCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeHShipmentDetailList(Condition(pCondition)); });
  }
  com::HRESULT SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) override {
    return Store([&] { return MakeHanIFRSDetailList(lKeyType, Condition(pCondition)); });
  }
};

}  // namespace qgen
