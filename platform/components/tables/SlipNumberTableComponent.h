// The slip numbering table (table 2003, NDen): one row per numbering series.
// Data only: the query factory and the record writer do the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

class SlipNumberTableComponent
    : public com::Object<SlipNumberTableComponent, TableQueries<SlipNumberTableComponent>,
                         TableWrites<SlipNumberTableComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidSlipNumberTableComponent, "SlipNumberTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNDen};
};

}  // namespace components
