/*
 * Wraps the condition recordset in a reader inside the lambda given to Store, so reading fields
 * and building the text happen together there.
 */
#include "querygen/reports/NZmsLedger/NZmsLedger.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NZmsLedger/StockLedgerQuery.h"

namespace qgen {

CNZmsLedger::CNZmsLedger() : QueryClass(nuvqgenhan::kProgIdNUVONZmsLedger) {}

CNZmsLedger::~CNZmsLedger() = default;

com::HRESULT CNZmsLedger::SetCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeStockLedgerQuery(Condition(pCondition)); });
}

}  // namespace qgen
