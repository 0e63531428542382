// What the saving roads load before they check or compute a slip: the products it names, the
// projects it names into the object's project cache (the master checks read it), and the tax
// code table, read once per object.
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/components/ComponentIds.h"
#include "platform/components/DataInterfaces.h"
#include "platform/components/MasterInterfaces.h"
#include "platform/schema/RecordRows.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesQuery.h"
#include "server/sales/regist/NDfRegist.h"

namespace nuvndfregist {
namespace {

constexpr int32_t kTaxCodeQuery = 21;

// Appends the columns' project ids of every row. Only a 4-byte integer above 0 names a project:
// NULL, 0 and values of any other type mean none.
void CollectProjects(ado::Recordset* rows, std::initializer_list<std::string_view> columns,
                     std::vector<int32_t>& ids) {
  if (rows == nullptr || rows->RecordCount() < 1)
    return;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    for (const std::string_view column : columns) {
      const com::Variant value = rows->GetValue(column);
      if (value.vt() == com::VT_I4 && value.i4() > 0)
        ids.push_back(value.i4());
    }
  }
  rows->MoveFirst();
}

}  // namespace

void CNDfRegist::LoadProducts(const std::vector<int32_t>& productOldIds, int32_t date) {
  const auto products = CreateComponent<components::IProductReader>(
      components::kClsidProductMasterComponent, errorText());
  ado::RecordsetPtr rows;
  framework::CheckComResult(products->ReadProducts(callerContext(),
                                                   static_cast<int32_t>(productOldIds.size()),
                                                   productOldIds.data(), date, date, 1, rows));
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    ProductRow product = ReadProductRow(*rows);
    productCache_.insert_or_assign(product.oldId, std::move(product));
  }
}

void CNDfRegist::CheckSlipProjects(ado::Recordset* header, ado::Recordset* details,
                                   int16_t /*slipTables*/, int32_t endDateBound) {
  std::vector<int32_t> ids;
  CollectProjects(header, {"NDfhPj2ID", "NDfhPj3ID"}, ids);
  CollectProjects(details, {"NDfPj1ID", "NDfPj2ID", "NDfPj3ID"}, ids);
  projects_.CheckProjectPeriod(callerContext(), ids, 0, endDateBound);
}

void CNDfRegist::GetTaxRateTable(std::vector<nuvtools::TaxCodeRecord>& out) {
  if (taxRateTable_.empty()) {
    const auto master =
        CreateComponentOrRaise<components::IMasterQuery>(components::kClsidTaxCodeMasterComponent);
    // The table is read with the caller's user context as it is now.
    const ado::RecordsetPtr rows =
        SalesQuery::Master(Use(master), kTaxCodeQuery).Open(GetUserContext(), 3, 3, 3);
    if (rows->RecordCount() > 0) {
      rows->MoveFirst();
      taxRateTable_ = nuvschema::ReadTaxCodeRecords(*rows);
    }
  }
  out = taxRateTable_;
}

}  // namespace nuvndfregist
