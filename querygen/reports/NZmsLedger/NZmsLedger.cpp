#include "querygen/reports/NZmsLedger/NZmsLedger.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NZmsLedger/StockLedgerQuery.h"

namespace qgen {

CNZmsLedger::CNZmsLedger() : QueryClassFrame(nuvqgenhan::kProgIdNUVONZmsLedger) {}

CNZmsLedger::~CNZmsLedger() = default;

com::HRESULT CNZmsLedger::SetCondition(ado::Recordset* pCondition) {
  return Store(
      [&] { return MakeStockLedgerQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

}  // namespace qgen
