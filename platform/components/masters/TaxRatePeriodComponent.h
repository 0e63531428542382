// The consumption-tax rate periods (table 2021, NTaxRate), read only. A reference date picks
// the period that holds it (NTaxRateStartDate <= d < NTaxRateEndDate).
// Data only: the query factory does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/database/TableNumbers.h"

namespace components {

class TaxRatePeriodComponent
    : public com::Object<TaxRatePeriodComponent, TableQueries<TaxRatePeriodComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidTaxRatePeriodComponent, "TaxRatePeriodComponent"};
  static constexpr int32_t kTables[] = {database::kTableNTaxRate};
};

}  // namespace components
