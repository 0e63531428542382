// CStockCount: the query class NUVODA.NUVOStockCount, the stock count list (StockCountQuery.h).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/StockCount/StockCountQuery.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CStockCount : public QueryClass<CStockCount, nuvqgenhan::INUVOStockCount> {
 public:
  CStockCount() : QueryClass(nuvqgenhan::kProgIdNUVOStockCount) {}

  // INUVOStockCount (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, int32_t lStdDate) override {
    return Store([&] { return MakeStockCountQuery(Condition(pCondition), lStdDate); });
  }
};

}  // namespace qgen
