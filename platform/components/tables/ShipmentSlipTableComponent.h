// The shipment slip tables (2043 headers NSykh, 2044 lines NSykd): the query factory and the
// record writer, and the navigation between the stored slips of a kind.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/components/tables/SlipNavigationMethods.h"
#include "platform/database/TableNumbers.h"

namespace components {

class ShipmentSlipTableComponent
    : public com::Object<
          ShipmentSlipTableComponent, TableQueries<ShipmentSlipTableComponent>,
          TableWrites<ShipmentSlipTableComponent>, TableRowsUpdate<ShipmentSlipTableComponent>,
          SlipNavigationMethods<ShipmentSlipTableComponent, IShipmentSlipNavigation>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidShipmentSlipTableComponent,
                                       "ShipmentSlipTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNSykh, database::kTableNSykd};

 private:
  friend SlipNavigationMethods<ShipmentSlipTableComponent, IShipmentSlipNavigation>;
  static ado::RecordsetPtr LastSlips(int16_t kind);
  static ado::RecordsetPtr NeighbourSlips(int16_t kind, const ado::Recordset& conditions,
                                          bool forward);
};

}  // namespace components
