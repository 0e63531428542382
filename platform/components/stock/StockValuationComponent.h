// The stock valuation figures of the products (table 2045, NZkkn2), read only.
// Data only: the query factory does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/database/TableNumbers.h"

namespace components {

class StockValuationComponent
    : public com::Object<StockValuationComponent, TableQueries<StockValuationComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidStockValuationComponent, "StockValuationComponent"};
  static constexpr int32_t kTables[] = {database::kTableNZkkn2};
};

}  // namespace components
