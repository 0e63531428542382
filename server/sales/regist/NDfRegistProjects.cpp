#include "server/sales/regist/NDfRegistProjects.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/framework/PJManager.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

// Appends the columns' project ids of every row. Only a 4-byte integer above 0 names a project:
// NULL, 0 and values of any other type mean none.
void CollectProjects(ado::Recordset* rows, std::initializer_list<std::string_view> columns,
                     std::vector<int32_t>& ids) {
  if (rows == nullptr || rows->RecordCount() < 1)
    return;
  // The columns found once, read on every row where it holds them.
  std::vector<nuvtools::RowColumn> found;
  found.reserve(columns.size());
  for (const std::string_view column : columns)
    found.emplace_back(*rows, column);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    for (const nuvtools::RowColumn& column : found) {
      const com::Variant& value = column.Value(*rows);
      if (value.vt() == com::VT_I4 && value.i4() > 0)
        ids.push_back(value.i4());
    }
  }
  rows->MoveFirst();
}

}  // namespace

void LoadProducts(const RegistCall& call, const std::vector<int32_t>& productOldIds, int32_t date) {
  ProductCache& products = call.caches.products;
  const auto master = CreateComponent<components::IProductReader>(
      components::kClsidProductMasterComponent, call.errorText);
  ado::RecordsetPtr rows =
      framework::ReadProductsAt(*master, call.userContext, productOldIds, date);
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
  CollectProjects(header, {"NDfhPj2ID", "NDfhPj3ID"}, ids);
  CollectProjects(details, {"NDfPj1ID", "NDfPj2ID", "NDfPj3ID"}, ids);
  call.caches.projects.CheckProjectPeriod(call.userContext, ids, 0, endDateBound);
}

void GetTaxRateTable(const RegistCall& call, std::vector<nuvtools::TaxCodeRecord>& table) {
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

const std::vector<nuvtools::TaxCodeRecord>& TaxRateTable(const RegistCall& call) {
  GetTaxRateTable(call, call.caches.taxRateTable);
  return call.caches.taxRateTable;
}

}  // namespace nuvndfregist::regist
