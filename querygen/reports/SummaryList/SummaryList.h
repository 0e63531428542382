// CSummaryList: the query class NUVODA.NUVOSummaryList. Each Set…Condition method builds its text
// afresh from its condition recordset (one file per list beside this one, over SummaryFrame),
// replaces the stored text with it and returns S_OK; a failure returns its HRESULT with error
// information and keeps the stored text (QueryClass). Between calls the object holds the last
// text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CSummaryList : public QueryClass<CSummaryList, nuvqgenhan::INUVOSummaryList> {
 public:
  CSummaryList();
  ~CSummaryList() override;

  // INUVOSummaryList (see NUVOSummaryListInterface.h).
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetPurchaseCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetShipmentCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetReceiveCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetOrderCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetCrossCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetTransferCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) override;
  com::HRESULT SetEstimateCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetHShipmentCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) override;
};

}  // namespace qgen
