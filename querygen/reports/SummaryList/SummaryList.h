// CSummaryList: the query class NUVODA.NUVOSummaryList. Each Set…Condition method builds its text
// afresh from its condition recordset (one file per list beside this one, over SummaryFrame),
// replaces the stored text with it and returns S_OK; a failure returns its HRESULT with error
// information and keeps the stored text (StoredQuery). Between calls the object holds the last
// text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/ModuleObjects.h"
#include "querygen/reports/common/StoredQuery.h"

namespace qgen {

class CSummaryList : public com::Object<CSummaryList, nuvqgenhan::INUVOSummaryList,
                                        nuvqgenhan::ISupportErrorInfo> {
 public:
  CSummaryList();
  ~CSummaryList() override;

  // ISupportErrorInfo: S_OK for INUVOSummaryList, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOSummaryList (see NUVOSummaryListInterface.h).
  com::HRESULT Clear() override;
  com::HRESULT GetQueryString(std::string* pbstrQuery) override;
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

 private:
  // Builds with make(reader) and stores the text; the reader throws E_POINTER for a null
  // recordset.
  template <class Make>
  com::HRESULT Store(ado::Recordset* condition, Make make);

  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
