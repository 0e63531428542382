/*
 * Reads a master row through the framework, then shortens one code in it.
 */
#include "server/order/read/NJucReadMasterRows.h"

#include "platform/com/Text.h"

namespace nuvnjucregist::read {

ProductRecord ReadProductRow(const ado::Recordset& master) {
  ProductRecord product = framework::ReadProductMasterRow(master);
  // Shorter codes pass unchanged; a five-unit code loses its last unit here, while
  // ReadWarehouseRow keeps it.
  product.warehouseCode = com::text::Left(product.warehouseCode, kProductWarehouseCodeLength);
  return product;
}

WarehouseRecord ReadWarehouseRow(const ado::Recordset& master) {
  WarehouseRecord warehouse = framework::ReadWarehouseMasterRow(master);
  warehouse.code = com::text::Left(warehouse.code, kWarehouseCodeLength);
  return warehouse;
}

}  // namespace nuvnjucregist::read
