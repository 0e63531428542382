/*
 * Reads products, suppliers, warehouses and projects through the data components and keeps the
 * rows found in four maps until Clear. The single reads look in their map first, unless told to
 * bypass it, then query by id and store what they find. The bulk loads fill the product and
 * warehouse maps with one query for many ids, so that later single reads of those ids need none.
 * The maps are keyed by id alone, so a cached row is returned whatever date is asked for. Ids
 * without a row are not remembered and are queried again.
 */
#include "server/arrangement/common/ArrangementMasters.h"

#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterText.h"

namespace nuvhantehai {
namespace {

// Masters are only read here: read to be rewritten, their rows would stay locked to the end of
// the call, and every saver of the same warehouse or product would wait for the others' commits.
// Master maintenance is kept out by the program lock the writers hold.
constexpr int32_t kReadOnly = 1;

using framework::ComponentQuery;
using nuvtools::AmountValue;
using nuvtools::LongValue;
using nuvtools::ShortValue;

// Both warehouse queries require this value in NEmsSkbn, so the id of an NEms row of another kind
// counts as not found.
constexpr int16_t kWarehouseKind = 41;

ProductRecord ToProduct(const ado::Recordset& row) {
  ProductRecord product;
  nuvschema::FillArrangementProductRecord(product, row);
  // The loop goes over pointers so that the record's own texts are trimmed in place, not copies of
  // them.
  for (std::string* text :
       {&product.NSmsmScd, &product.NSmsmKikaku, &product.NSmsmColor, &product.NSmsmSize})
    *text = com::text::TrimRightBlanks(*text);
  return product;
}

SupplierRecord ToSupplier(const ado::Recordset& row) {
  SupplierRecord supplier;
  supplier.id = LongValue(row, "NRmsmOldID");
  supplier.code = TrimmedText(row, "NRmsmRcd");
  supplier.contactLastName = TrimmedText(row, "NRmsmPersonLastName");
  supplier.contactFirstName = TrimmedText(row, "NRmsmPerson1stName");
  // Both parts are trimmed before they are joined, so one blank stands between them; it stays even
  // when a part is empty.
  const std::string name = TrimmedText(row, "NRmsmMatchEmpPersonLastName") + " " +
                           TrimmedText(row, "NRmsmMatchEmpPerson1stName");
  // The width counts CP932 bytes, not characters: two double-byte characters, the blank and two
  // more take 4 + 1 + 4 = 9.
  supplier.matchedEmployeeName = com::text::LeftCp932Bytes(name, SupplierRecord::kContactNameWidth);
  return supplier;
}

}  // namespace

std::string TrimmedText(const ado::Recordset& row, std::string_view column) {
  return framework::TrimmedTrailingSpaces(row, column);
}

// These are the conditions ReadProduct puts into its query. Change both together, or the answer
// for a product would depend on whether it was cached. NSmsmSyskbn 2 with both other fields 0
// passes; NSmsmSyskbn 1 fails whatever the others hold.
bool IsArrangeable(const ProductRecord& product) {
  return product.NSmsmSyskbn != 1 && product.NSmsmMkbn == 0 && product.NSmsmZkbn == 0;
}

// Needed before the same ids are read through the cache for another date, since the maps do not
// record the date a row was read at.
void ArrangementMasters::Clear() {
  products_.clear();
  suppliers_.clear();
  warehouses_.clear();
  projects_.clear();
}

// With useCache false the map is neither consulted nor filled, so a read at a different date
// cannot replace the row that cached reads rely on.
std::optional<ProductRecord> ArrangementMasters::ReadProduct(const ArrangementCall& call,
                                                             components::IMasterQuery& products,
                                                             int32_t id, int32_t date,
                                                             bool useCache) {
  if (useCache) {
    if (const auto cached = products_.find(id); cached != products_.end()) {
      // LoadProducts stores rows without testing them, so a cached product may be one the query
      // below would have left out.
      if (!IsArrangeable(cached->second))
        return std::nullopt;
      return cached->second;
    }
  }
  const ado::RecordsetPtr rows = ComponentQuery::Master(products, components::kQueryProducts)
                                     .ReferenceDate(date)
                                     .Equal("NSmsmOldID", com::Variant(id))
                                     .Equal("NSmsmMkbn", com::Variant(int16_t{0}))
                                     .Equal("NSmsmZkbn", com::Variant(int16_t{0}))
                                     .NotEqual("NSmsmSyskbn", com::Variant(int16_t{1}))
                                     .Open(call.userContext, 3, 3, kReadOnly);
  if (rows->IsEOF())
    return std::nullopt;
  ProductRecord product = ToProduct(*rows);
  if (useCache)
    products_.insert_or_assign(id, product);
  return product;
}

// Queries by date and ids only, without the conditions of ReadProduct; the product is tested when
// it is taken from the map.
void ArrangementMasters::LoadProducts(const ArrangementCall& call,
                                      components::IMasterQuery& products,
                                      const std::vector<int32_t>& ids, int32_t date) {
  // Without an id the query would carry no id condition at all, only the reference date.
  if (ids.empty())
    return;
  ComponentQuery query = ComponentQuery::Master(products, components::kQueryProducts);
  query.ReferenceDate(date);
  for (const int32_t id : ids)
    query.OneOf("NSmsmOldID", com::Variant(id));
  const ado::RecordsetPtr rows = query.Open(call.userContext, 3, 3, kReadOnly);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    ProductRecord product = ToProduct(*rows);
    products_.insert_or_assign(product.NSmsmOldID, std::move(product));
  }
}

std::optional<SupplierRecord> ArrangementMasters::ReadSupplier(
    const ArrangementCall& call, components::ISupplierPeriodReader& suppliers, int32_t id,
    int32_t date, bool useCache) {
  if (useCache) {
    if (const auto cached = suppliers_.find(id); cached != suppliers_.end())
      return cached->second;
  }
  ado::RecordsetPtr rows;
  // One id is passed as an array of length 1, and the same date as both ends of the period.
  framework::CheckComResult(suppliers.ReadSuppliers(call.userContext, 1, &id, date, date, 1, rows));
  if (framework::CheckedRows(rows)->IsEOF())
    return std::nullopt;
  rows->MoveFirst();
  SupplierRecord supplier = ToSupplier(*rows);
  if (useCache)
    suppliers_.insert_or_assign(id, supplier);
  return supplier;
}

std::optional<WarehouseRecord> ArrangementMasters::ReadWarehouse(
    const ArrangementCall& call, components::ITableQueryFactory& warehouses, int32_t id,
    int32_t date, bool useCache) {
  if (useCache) {
    if (const auto cached = warehouses_.find(id); cached != warehouses_.end())
      return cached->second;
  }
  const ado::RecordsetPtr rows = ComponentQuery::Rows(warehouses, database::kTableNEms)
                                     .ReferenceDate(date)
                                     .Equal("NEmsOldID", com::Variant(id))
                                     .Equal("NEmsSkbn", com::Variant(kWarehouseKind))
                                     .Open(call.userContext, 3, 3, kReadOnly);
  if (rows->IsEOF())
    return std::nullopt;
  // The query matched this very id, so it is used as it is; LoadWarehouses asks for many and must
  // take each id from its row.
  WarehouseRecord warehouse{id, TrimmedText(*rows, "NEmsCode")};
  if (useCache)
    warehouses_.insert_or_assign(id, warehouse);
  return warehouse;
}

// Rows already cached under the same ids are replaced by those of this date; an id without a row
// keeps its earlier entry, if it has one.
void ArrangementMasters::LoadWarehouses(const ArrangementCall& call,
                                        components::ITableQueryFactory& warehouses,
                                        const std::vector<int32_t>& ids, int32_t date) {
  if (ids.empty())
    return;
  ComponentQuery query = ComponentQuery::Rows(warehouses, database::kTableNEms);
  query.ReferenceDate(date).Equal("NEmsSkbn", com::Variant(kWarehouseKind));
  for (const int32_t id : ids)
    query.OneOf("NEmsOldID", com::Variant(id));
  const ado::RecordsetPtr rows = query.Open(call.userContext, 3, 3, kReadOnly);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const int32_t id = LongValue(*rows, "NEmsOldID");
    warehouses_.insert_or_assign(id, WarehouseRecord{id, TrimmedText(*rows, "NEmsCode")});
  }
}

// Takes no reference date and has no way round the cache: a project found once is answered from
// the map until Clear.
std::optional<framework::ProjectRecord> ArrangementMasters::ReadProject(
    const ArrangementCall& call, components::IMasterQuery& projects, std::string_view classCode,
    int32_t id) {
  if (const auto cached = projects_.find(id); cached != projects_.end()) {
    // The query also requires the class code, so a cached project of another class is answered as
    // not found, without a query. The comparison is exact and the cached code is trimmed, so
    // classCode must come without trailing spaces.
    if (cached->second.classCode != classCode)
      return std::nullopt;
    return cached->second;
  }
  const ado::RecordsetPtr rows = ComponentQuery::Master(projects, components::kQueryProjects)
                                     .Equal("PjPjClassCode", com::Variant(classCode))
                                     .Equal("PjID", com::Variant(id))
                                     .Open(call.userContext, 3, 3, kReadOnly);
  if (rows->IsEOF())
    return std::nullopt;
  framework::ProjectRecord project;
  project.id = id;
  project.classCode = TrimmedText(*rows, "PjPjClassCode");
  project.code = TrimmedText(*rows, "PjCode");
  project.name = TrimmedText(*rows, "PjName");
  project.startDate = LongValue(*rows, "PjStartDate");
  projects_.insert_or_assign(id, project);
  return project;
}

}  // namespace nuvhantehai
