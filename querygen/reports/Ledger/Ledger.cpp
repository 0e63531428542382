#include "querygen/reports/Ledger/Ledger.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Ledger/LedgerBalanceQuery.h"
#include "querygen/reports/Ledger/LedgerDetailQuery.h"

namespace qgen {

CLedger::CLedger() : QueryClassShell(nuvqgenhan::kProgIdNUVOLedger) {}

CLedger::~CLedger() = default;

com::HRESULT CLedger::SetDitlCondition(ado::Recordset* pCondition) {
  return Replace(
      [&] { return MakeLedgerDetailQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

com::HRESULT CLedger::SetBalanceCondition(ado::Recordset* pCondition) {
  return Replace(
      [&] { return MakeLedgerBalanceQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

}  // namespace qgen
