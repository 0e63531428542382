// CLedger: the query class NUVODA.NUVOLedger of the customer and supplier ledgers. Each
// Set…Condition method builds its text afresh (LedgerDetailQuery.h, LedgerBalanceQuery.h),
// replaces the stored text with it and returns S_OK; a failure returns its HRESULT with error
// information and keeps the stored text.
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Ledger/LedgerBalanceQuery.h"
#include "querygen/reports/Ledger/LedgerDetailQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CLedger : public QueryClass<CLedger, nuvqgenhan::INUVOLedger> {
 public:
  CLedger() : QueryClass(nuvqgenhan::kProgIdNUVOLedger) {}

  // INUVOLedger (see its interface header).
  com::HRESULT SetDitlCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeLedgerDetailQuery(Condition(pCondition)); });
  }
  com::HRESULT SetBalanceCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeLedgerBalanceQuery(Condition(pCondition)); });
  }
};

}  // namespace qgen
