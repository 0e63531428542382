/*
 * Hands the condition recordset and the reference date to MakeStockCountQuery within a callable
 * given to Store, and returns Store's HRESULT to the caller.
 */
#include "querygen/reports/StockCount/StockCount.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/StockCount/StockCountQuery.h"

namespace qgen {

CStockCount::CStockCount() : QueryClass(nuvqgenhan::kProgIdNUVOStockCount) {}

CStockCount::~CStockCount() = default;

com::HRESULT CStockCount::SetCondition(ado::Recordset* pCondition, int32_t lStdDate) {
  return Store([&] { return MakeStockCountQuery(Condition(pCondition), lStdDate); });
}

}  // namespace qgen
