// The estimate slip tables (2013 headers NMith, 2012 lines NMitd): the query factory reads them,
// the record writer stores the estimates the general data import registers (EstimateReader).
// Data only: the query factory and the record writer do the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

class EstimateSlipTableComponent
    : public com::Object<EstimateSlipTableComponent, TableQueries<EstimateSlipTableComponent>,
                         TableWrites<EstimateSlipTableComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidEstimateSlipTableComponent,
                                       "EstimateSlipTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNMitd, database::kTableNMith};
};

}  // namespace components
