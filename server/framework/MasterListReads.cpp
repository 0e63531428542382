#include "server/framework/MasterListReads.h"

#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/framework/ComFailure.h"

namespace framework {
namespace {

// An empty list goes as a null pointer: the masters look at the pointer only for a count above 0.
const int32_t* ListOrNull(std::span<const int32_t> oldIds) {
  return oldIds.empty() ? nullptr : oldIds.data();
}

}  // namespace

ado::RecordsetPtr ReadProductsAt(components::IProductReader& products,
                                 const std::string& userContext, std::span<const int32_t> oldIds,
                                 int32_t date) {
  ado::RecordsetPtr rows;
  CheckComResult(products.ReadProducts(userContext, static_cast<int32_t>(oldIds.size()),
                                       ListOrNull(oldIds), date, date, 1, rows));
  return rows;
}

ado::RecordsetPtr ReadWarehousesAt(components::IWarehouseReader& warehouses,
                                   const std::string& userContext, std::span<const int32_t> oldIds,
                                   int32_t date) {
  ado::RecordsetPtr rows;
  CheckComResult(warehouses.ReadWarehouses(userContext, static_cast<int32_t>(oldIds.size()),
                                           ListOrNull(oldIds), date, date, 1, rows));
  return rows;
}

}  // namespace framework
