// The estimate slip tables (2013 headers NMith, 2012 lines NMitd), read only: estimates are
// written by the estimate server outside this system.
// Data only: the query factory does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/database/TableNumbers.h"

namespace components {

class EstimateSlipTableComponent
    : public com::Object<EstimateSlipTableComponent, TableQueries<EstimateSlipTableComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidEstimateSlipTableComponent,
                                       "EstimateSlipTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNMitd, database::kTableNMith};
};

}  // namespace components
