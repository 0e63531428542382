// CNZmsLedger: the query class NUVODA.NUVONZmsLedger, the stock ledger list
// (StockLedgerQuery.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNZmsLedger : public QueryClass<CNZmsLedger, nuvqgenhan::INUVONZmsLedger> {
 public:
  CNZmsLedger();
  ~CNZmsLedger() override;

  // INUVONZmsLedger (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition) override;
};

}  // namespace qgen
