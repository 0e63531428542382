// The arrangement slip table (2042, HanTehai), read only here: the arrangement server writes it
// through its own module.
// Data only: the query factory does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/database/TableNumbers.h"

namespace components {

class ArrangementTableComponent
    : public com::Object<ArrangementTableComponent, TableQueries<ArrangementTableComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidArrangementTableComponent,
                                       "ArrangementTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableHanTehai};
};

}  // namespace components
