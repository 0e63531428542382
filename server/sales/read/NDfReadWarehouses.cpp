/*
 * Finds the warehouse with the code "0000" as of a date, either as an open recordset or as a row
 * value. DefaultWarehouse goes through DefaultWarehouseRows, so both answers rest on the same
 * filters.
 */
#include "server/sales/read/NDfReadWarehouses.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {

ado::RecordsetPtr DefaultWarehouseRows(ReadCall& call, components::ITableQueryFactory& warehouses,
                                       int32_t date) {
  return framework::ComponentQuery::Rows(warehouses, database::kTableNEms)
      .Equal("NEmsDkbn", com::Variant(int16_t{1}))
      .Equal("NEmsCode", com::Variant("0000"))
      .Equal("NEmsSkbn", com::Variant(int16_t{41}))
      .ReferenceDate(date)
      .Open(call.userContext, 3, 3, 1);
}

WarehouseRow DefaultWarehouse(ReadCall& call, components::ITableQueryFactory& warehouses,
                              int32_t date) {
  ado::RecordsetPtr rows = DefaultWarehouseRows(call, warehouses, date);
  WarehouseRow warehouse;
  // The row is read only when there is one; otherwise the freshly constructed WarehouseRow goes
  // back unchanged.
  if (rows->RecordCount() > 0) {
    rows->MoveFirst();
    warehouse = framework::ReadWarehouseMasterRow(*rows);
  }
  return warehouse;
}

}  // namespace nuvndfregist
