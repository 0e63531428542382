// The shipment slip tables (2043 headers NSykh, 2044 lines NSykd): the query factory and the
// record writer, and the navigation between the stored slips of a kind.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

class ShipmentSlipTableComponent
    : public com::Object<ShipmentSlipTableComponent, TableQueries<ShipmentSlipTableComponent>,
                         TableWrites<ShipmentSlipTableComponent>, IShipmentSlipNavigation> {
 public:
  static constexpr ComponentInfo kInfo{kClsidShipmentSlipTableComponent,
                                       "ShipmentSlipTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNSykh, database::kTableNSykd};

  HRESULT GetLastSlip(const std::string& userContext, int16_t kind, int32_t cursor, int32_t lock,
                      int32_t options, ado::RecordsetPtr& rows) override;
  HRESULT GetPreviousSlip(const std::string& userContext, int16_t kind, ado::Recordset* conditions,
                          int32_t cursor, int32_t lock, int32_t options,
                          ado::RecordsetPtr& rows) override;
  HRESULT GetNextSlip(const std::string& userContext, int16_t kind, ado::Recordset* conditions,
                      int32_t cursor, int32_t lock, int32_t options,
                      ado::RecordsetPtr& rows) override;

 private:
  HRESULT Neighbour(int16_t kind, ado::Recordset* conditions, bool forward,
                    ado::RecordsetPtr& rows);
};

}  // namespace components
