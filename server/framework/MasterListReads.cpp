/*
 * Reads products or warehouses for a list of old ids at one date. Two of the reads share a
 * template that calls the master through a member pointer; the column-limited product read makes
 * its call directly. Each raises a failing code as a COM error before the rows are returned.
 */
#include "server/framework/MasterListReads.h"

#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MasterRows.h"

namespace framework {
namespace {

// A master's method fits only with exactly this parameter list.
template <class Master>
using ListRead = com::HRESULT (Master::*)(const std::string&, int32_t, const int32_t*, int32_t,
                                          int32_t, int32_t, ado::RecordsetPtr&);

// An empty list goes as a null pointer: the masters look at the pointer only for a count above 0.
template <class Master>
ado::RecordsetPtr ReadListAt(Master& master, ListRead<Master> read, const std::string& userContext,
                             std::span<const int32_t> oldIds, int32_t date) {
  ado::RecordsetPtr rows;
  // The date goes in twice, so both date arguments name the same day. The count and the pointer
  // come from the same span, which must stay valid until the call returns.
  CheckComResult((master.*read)(userContext, static_cast<int32_t>(oldIds.size()),
                                oldIds.empty() ? nullptr : oldIds.data(), date, date, 1, rows));
  return rows;
}

}  // namespace

ado::RecordsetPtr ReadProductsAt(components::IProductReader& products,
                                 const std::string& userContext, std::span<const int32_t> oldIds,
                                 int32_t date) {
  return ReadListAt(products, &components::IProductReader::ReadProducts, userContext, oldIds, date);
}

// Asks for the columns of ProductMasterRowColumns only, so a caller must not count on others being
// present.
ado::RecordsetPtr ReadProductMasterRowsAt(components::IProductReader& products,
                                          const std::string& userContext,
                                          std::span<const int32_t> oldIds, int32_t date) {
  ado::RecordsetPtr rows;
  // ReadProductColumns takes a column list where ListRead has a number, so it cannot go through
  // ReadListAt; the null pointer for an empty list is therefore repeated here.
  CheckComResult(products.ReadProductColumns(userContext, static_cast<int32_t>(oldIds.size()),
                                             oldIds.empty() ? nullptr : oldIds.data(), date, date,
                                             ProductMasterRowColumns(), rows));
  return rows;
}

ado::RecordsetPtr ReadWarehousesAt(components::IWarehouseReader& warehouses,
                                   const std::string& userContext, std::span<const int32_t> oldIds,
                                   int32_t date) {
  return ReadListAt(warehouses, &components::IWarehouseReader::ReadWarehouses, userContext, oldIds,
                    date);
}

}  // namespace framework
