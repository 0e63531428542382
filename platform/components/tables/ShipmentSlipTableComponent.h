// The shipment slip tables (2043 headers NSykh, 2044 lines NSykd).
// Data only: the query factory and the record writer do the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

class ShipmentSlipTableComponent
    : public com::Object<ShipmentSlipTableComponent, TableQueries<ShipmentSlipTableComponent>,
                         TableWrites<ShipmentSlipTableComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidShipmentSlipTableComponent,
                                       "ShipmentSlipTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNSykh, database::kTableNSykd};
};

}  // namespace components
