/*
 * Pulls master data through components and leaves it in the caches reached by the RegistCall, so a
 * load has to run before code that looks its rows up there. Products and projects are asked for on
 * every call, while tax codes are fetched only as long as the target table is empty. The three
 * loads do not depend on one another.
 */
#include "server/sales/regist/NDfRegistProjects.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/schema/RecordRows.h"
#include "schemagen/columns/slips.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/framework/PJManager.h"
#include "server/framework/ProjectIds.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

// A recordset that may be missing (none gives no id).
void CollectProjects(ado::Recordset* rows, std::span<const std::string_view> columns,
                     std::vector<int32_t>& ids) {
  // The helper takes a reference, so null has to stop here; ids gathered earlier stay in the list.
  if (rows != nullptr)
    framework::AppendProjectIds(*rows, columns, ids);
}

}  // namespace

void LoadProducts(const RegistCall& call, const std::vector<int32_t>& productOldIds, int32_t date) {
  ProductCache& products = call.caches.products;
  const auto master = CreateComponent<components::IProductReader>(
      components::kClsidProductMasterComponent, call.errorText);
  ado::RecordsetPtr rows =
      framework::ReadProductsAt(*master, call.userContext, productOldIds, date);
  // Thrown before the cache is touched, so a missing recordset leaves the earlier products in
  // place.
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  // An answer replaces what the cache held; none leaves it as it was.
  if (rows->RecordCount() > 0)
    products.clear();
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    ProductRow product = framework::ReadProductMasterRow(*rows);
    products.insert_or_assign(product.oldId, std::move(product));
  }
}

void CheckSlipProjects(const RegistCall& call, ado::Recordset* header, ado::Recordset* details,
                       int32_t endDateBound) {
  std::vector<int32_t> ids;
  CollectProjects(header, nuvschema::columns::kNDfhProjectIds, ids);
  CollectProjects(details, nuvschema::columns::kNDfProjectIds, ids);
  // Runs even when no id was collected, because this call is also what puts the empty project
  // under id 0.
  call.caches.projects.CheckProjectPeriod(call.userContext, ids, 0, endDateBound);
}

void GetTaxRateTable(const RegistCall& call, std::vector<nuvtools::TaxCodeRecord>& table) {
  // Emptiness is the only mark of "not loaded yet"; a caller wanting fresh rates must pass an
  // empty table.
  if (!table.empty())
    return;
  const auto master =
      CreateComponentOrRaise<components::IMasterQuery>(components::kClsidTaxCodeMasterComponent);
  // The table is read with the caller's user context as it is now.
  const ado::RecordsetPtr rows =
      framework::ComponentQuery::Master(Use(master), components::kQueryTaxCodes)
          .Open(call.object.GetUserContext(), 3, 3, 3);
  if (rows->RecordCount() > 0) {
    rows->MoveFirst();
    table = nuvschema::ReadTaxCodeRecords(*rows);
  }
}

// Returns a reference into the call's caches, not a copy, so it must not outlive them. If the
// master gave no rows it refers to an empty table, which a later call may fill.
const std::vector<nuvtools::TaxCodeRecord>& TaxRateTable(const RegistCall& call) {
  GetTaxRateTable(call, call.caches.taxRateTable);
  return call.caches.taxRateTable;
}

}  // namespace nuvndfregist::regist
