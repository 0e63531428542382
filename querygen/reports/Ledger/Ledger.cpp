/*
 * Ties the detail and balance texts to the query class: each method reads its recordset and builds
 * its text inside the lambda given to Store, so a failure on the way arises within that call.
 */
#include "querygen/reports/Ledger/Ledger.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Ledger/LedgerBalanceQuery.h"
#include "querygen/reports/Ledger/LedgerDetailQuery.h"

namespace qgen {

CLedger::CLedger() : QueryClass(nuvqgenhan::kProgIdNUVOLedger) {}

CLedger::~CLedger() = default;

com::HRESULT CLedger::SetDitlCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeLedgerDetailQuery(Condition(pCondition)); });
}

com::HRESULT CLedger::SetBalanceCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeLedgerBalanceQuery(Condition(pCondition)); });
}

}  // namespace qgen
