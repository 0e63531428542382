// The carried-over balances (table 2025, NZan) per side, party and date, read only.
// Data only: the query factory does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/database/TableNumbers.h"

namespace components {

class BalanceTableComponent
    : public com::Object<BalanceTableComponent, TableQueries<BalanceTableComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidBalanceTableComponent, "BalanceTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNZan};
};

}  // namespace components
