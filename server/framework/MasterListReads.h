// The product (NSmsm) and warehouse (NEms) master rows of a slip's lines, read in one call each:
// the version of every old id in the list that is valid at `date` (the list may name an id many
// times, or none). A failure of the master is raised as its COM error.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ado/Recordset.h"

namespace components {
class IProductReader;
class IWarehouseReader;
}  // namespace components

namespace framework {

ado::RecordsetPtr ReadProductsAt(components::IProductReader& products,
                                 const std::string& userContext, std::span<const int32_t> oldIds,
                                 int32_t date);
// ReadProductsAt with only the columns ReadProductMasterRow reads (MasterRows.h): for a caller
// that takes nothing else of the rows.
ado::RecordsetPtr ReadProductMasterRowsAt(components::IProductReader& products,
                                          const std::string& userContext,
                                          std::span<const int32_t> oldIds, int32_t date);
ado::RecordsetPtr ReadWarehousesAt(components::IWarehouseReader& warehouses,
                                   const std::string& userContext, std::span<const int32_t> oldIds,
                                   int32_t date);

}  // namespace framework
