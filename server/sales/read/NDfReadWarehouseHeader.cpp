/*
 * Builds the header rows of slips without a partner: for each stored row it adds a result row,
 * fills it from the generated column lists and looks up two warehouses for the texts. The
 * classification code component is created once, ahead of the loop, and serves both lookups of
 * every row.
 */
#include "server/sales/read/NDfReadWarehouseHeader.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "schemagen/columns/layouts.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"

namespace nuvndfregist {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

// Code and name of the warehouse valid on `date` into the two columns; empty without one.
void WriteWarehouse(ReadCall& call, components::ITableQueryFactory& codes, ado::Recordset& result,
                    int32_t warehouseOldId, int32_t date, std::string_view codeColumn,
                    std::string_view nameColumn) {
  // The two fixed filters keep the lookup to warehouse rows of the table, and the reference date
  // picks the row of the id's history that was valid then.
  ado::RecordsetPtr warehouse = framework::ComponentQuery::Rows(codes, database::kTableNEms)
                                    .Equal("NEmsDkbn", Variant(int16_t{1}))
                                    .Equal("NEmsSkbn", Variant(int16_t{41}))
                                    .Equal("NEmsOldID", Variant(warehouseOldId))
                                    .ReferenceDate(date)
                                    .Open(call.userContext, 3, 3, 1);
  // Both texts are set explicitly and the method returns here, since there is no first row to move
  // to.
  if (warehouse->RecordCount() == 0) {
    SetText(result, codeColumn, "");
    SetText(result, nameColumn, "");
    return;
  }
  warehouse->MoveFirst();
  CopyMasterValue(result, codeColumn, *warehouse, "NEmsCode");
  CopyMasterValue(result, nameColumn, *warehouse, "NEmsMei");
}

}  // namespace

com::HRESULT ReadWarehouseHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                 int16_t mode) {
  auto codes = CreateComponent<components::ITableQueryFactory>(
      components::kClsidClassificationCodeComponent, call.errorText);
  // Starts from the first row wherever the caller left the cursor, and leaves `stored` at its end.
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    result.AddNew();
    result.SetValue("NDfhResult", Variant(int32_t{0}));
    result.SetValue("NDfhPast", Variant(mode));
    CopyColumns(result, stored, columns::kNDfhReadKeys);
    // Texts, shorts and longs have a list each, so that every blank or zero is written with the
    // type its list stands for.
    for (const std::string_view column : columns::kNDfhWarehouseEmptyTexts)
      SetText(result, column, "");
    for (const std::string_view column : columns::kNDfhWarehouseZeroShorts)
      result.SetValue(column, Variant(int16_t{0}));
    for (const std::string_view column : columns::kNDfhWarehouseZeroLongs)
      result.SetValue(column, Variant(int32_t{0}));
    CopyColumns(result, stored, columns::kNDfhWarehouseCopies);
    // One date serves both lookups. It is the slip's own, so a slip dated before a warehouse was
    // renamed still shows the earlier name.
    const int32_t date = LongValue(stored, "NDfhYmd1");
    WriteWarehouse(call, *codes, result, LongValue(stored, "NDfhNMithID"), date, "NDfhEmployeeCode",
                   "NDfhMatch2PersonName");
    WriteWarehouse(call, *codes, result, LongValue(stored, "NDfhNJuchID"), date, "NDfhSoshikiCode",
                   "NDfhSoshikiName");
    CopyColumns(result, stored, columns::kNDfhReadMiddle);
    CopyColumns(result, stored, columns::kNDfhReadTail);
    result.Update();
  }
  return com::S_OK;
}

}  // namespace nuvndfregist
