// The master readers of the arrangement slip server and the caches of one call: products,
// suppliers, warehouses and projects, each found by its id (and, for projects, its
// classification). The caches belong to the call (CHanTehaiBase clears them at the start of
// every method); a reader asked with `useCache` answers from the cache when the id is there and
// stores what it reads, so one call reads a master once.
//
// Texts read from the masters lose their trailing blanks. A master without a row is an answer
// (nullopt), never an error; a failing component call is its COM error.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/schema/MasterRecords.h"
#include "server/framework/PJManager.h"

namespace components {
class IMasterQuery;
class ISupplierPeriodReader;
class ITableQueryFactory;
}  // namespace components

namespace nuvhantehai {

struct ArrangementCall;

// A product's version at a date: what the readers and the purchase orders take from NSmsm, its
// texts without their trailing blanks.
using ProductRecord = nuvschema::ArrangementProductRecord;

// A stock product an arrangement may name: not a system product (NSmsmSyskbn 1), of master kind
// 0 and stock kind 0.
bool IsArrangeable(const ProductRecord& product);

// A supplier's version at a date.
struct SupplierRecord {
  static constexpr size_t kContactNameWidth = 29;  // CP932 bytes of the matched employee's name

  int32_t id = 0;
  std::string code;              // NRmsmRcd (13)
  std::string contactLastName;   // NRmsmPersonLastName (40)
  std::string contactFirstName;  // NRmsmPerson1stName (20)
  // NRmsmMatchEmpPersonLastName, a blank, NRmsmMatchEmpPerson1stName, fitted to
  // kContactNameWidth.
  std::string matchedEmployeeName;
};

struct WarehouseRecord {
  int32_t id = 0;
  std::string code;  // NEmsCode
};

class ArrangementMasters {
 public:
  void Clear();

  // The product `id` valid at `date` that an arrangement may name (IsArrangeable); nullopt
  // otherwise. From the cache with `useCache` (a cached product that may
  // not be named is not found either).
  std::optional<ProductRecord> ReadProduct(const ArrangementCall& call,
                                           components::IMasterQuery& products, int32_t id,
                                           int32_t date, bool useCache);
  // Every product of `ids` valid at `date` into the cache, in one read.
  void LoadProducts(const ArrangementCall& call, components::IMasterQuery& products,
                    const std::vector<int32_t>& ids, int32_t date);

  std::optional<SupplierRecord> ReadSupplier(const ArrangementCall& call,
                                             components::ISupplierPeriodReader& suppliers,
                                             int32_t id, int32_t date, bool useCache);

  // The warehouse `id` (NEms kind 41) valid at `date`.
  std::optional<WarehouseRecord> ReadWarehouse(const ArrangementCall& call,
                                               components::ITableQueryFactory& warehouses,
                                               int32_t id, int32_t date, bool useCache);
  void LoadWarehouses(const ArrangementCall& call, components::ITableQueryFactory& warehouses,
                      const std::vector<int32_t>& ids, int32_t date);

  // The project `id` of classification `classCode` ("100", "200", "300"); any project read is
  // cached, and a cached project of another classification is not found. Projects have no
  // reference date.
  std::optional<framework::ProjectRecord> ReadProject(const ArrangementCall& call,
                                                      components::IMasterQuery& projects,
                                                      std::string_view classCode, int32_t id);

 private:
  std::map<int32_t, ProductRecord> products_;
  std::map<int32_t, SupplierRecord> suppliers_;
  std::map<int32_t, WarehouseRecord> warehouses_;
  std::map<int32_t, framework::ProjectRecord> projects_;
};

// A text column without its trailing blanks; "" for NULL or EMPTY.
std::string TrimmedText(const ado::Recordset& row, std::string_view column);

}  // namespace nuvhantehai
