// The set master (table 2016, NSet), read only: one row per component of a set version, in the
// order of its component number NSetEda. A reference date picks the version that holds it
// (NSetRealStartDate <= d < NSetRealEndDate). Data only: the query factory does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/database/TableNumbers.h"

namespace components {

class SetMasterComponent
    : public com::Object<SetMasterComponent, TableQueries<SetMasterComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidSetMasterComponent, "SetMasterComponent"};
  static constexpr int32_t kTables[] = {database::kTableNSet};
};

}  // namespace components
