// CNZmsLedger: the query class NUVODA.NUVONZmsLedger, the stock ledger list
// (StockLedgerQuery.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NZmsLedger/StockLedgerQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNZmsLedger : public QueryClass<CNZmsLedger, nuvqgenhan::INUVONZmsLedger> {
 public:
  CNZmsLedger() : QueryClass(nuvqgenhan::kProgIdNUVONZmsLedger) {}

  // INUVONZmsLedger (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeStockLedgerQuery(Condition(pCondition)); });
  }
};

}  // namespace qgen
