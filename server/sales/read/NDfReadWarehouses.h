// The default warehouse of the reader's steps: the warehouse with the code "0000" (warehouse
// master rows NEmsDkbn 1, NEmsSkbn 41), which a line takes when its own warehouse is not valid.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "server/sales/common/SalesMasterRows.h"
#include "server/sales/read/NDfReadFwd.h"

namespace components {
class ITableQueryFactory;
}

namespace nuvndfregist {

// The default warehouse's rows valid on `date` (the query opened 3, 3, 1): zero or one row.
// Query failures are raised as COM errors.
ado::RecordsetPtr DefaultWarehouseRows(ReadCall& call, components::ITableQueryFactory& warehouses,
                                       int32_t date);
// The same as a warehouse row: id 0 and no code without one.
WarehouseRow DefaultWarehouse(ReadCall& call, components::ITableQueryFactory& warehouses,
                              int32_t date);

}  // namespace nuvndfregist
