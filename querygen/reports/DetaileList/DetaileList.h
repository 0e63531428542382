// CDetaileList: the query class NUVODA.NUVODetaileList, the detail lists of the reports. Each
// text-building method builds its text afresh from its arguments and condition recordset (the
// concept files beside this one hold the lists), replaces the stored text with it and returns
// S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CDetaileList : public QueryClass<CDetaileList, nuvqgenhan::INUVODetaileList> {
 public:
  CDetaileList();
  ~CDetaileList() override;

  // INUVODetaileList (see NUVODetaileListInterface.h).
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetDepositCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetPurchaseCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetDebitCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetShipmentCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetReceiveCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetOrderCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetCrossCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetAcceptanceReceivableCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetAcceptancePayableCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetAccountsCondition(int16_t nKamoku, ado::Recordset* pCondition) override;
  com::HRESULT SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) override;
  com::HRESULT SetEstimateCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetTehaiCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetKanseiCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetHShipmentCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) override;
};

}  // namespace qgen
