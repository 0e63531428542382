/*
 * Builds the result rows of a completion slip: columns are copied over from the header in runs,
 * then the two warehouse code and name pairs are written from the warehouse master.
 * RefreshWarehouseHeader makes one refresher for the call and walks the header, and each row is
 * copied, looked up and saved in turn. The lookups take the slip date and warehouse ids from the
 * result row, so the copies that fill them must run first.
 */
#include "server/sales/read/NDfReadCompletionHeader.h"

#include <string>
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
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLatestHeaderParts.h"

namespace nuvndfregist::latest {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

// Starts as id 0 with empty texts, and stays so when the default warehouse has no row on the date.
struct Warehouse {
  int32_t oldId = 0;
  std::string code;
  std::string name;
};

class CompletionHeaderRefresh {
 public:
  explicit CompletionHeaderRefresh(ReadCall& call)
      : call_(call),
        warehouses_(CreateComponent<components::ITableQueryFactory>(
            components::kClsidWarehouseMasterComponent, call.errorText)) {}

  void RefreshRow(ado::Recordset& result, const ado::Recordset& header) {
    result.AddNew();
    CopyColumns(result, header, columns::kNDfhLatestHead);
    CopyColumns(result, header, columns::kNDfhCompletionPartyCopies);
    const int32_t date = LongValue(result, "NDfhYmd1");
    // Looked up again for each row because validity depends on that row's date; both warehouses
    // share it.
    const Warehouse fallback = DefaultWarehouse(date);
    RefreshWarehouse(result, "NDfhNMithID", "NDfhEmployeeCode", "NDfhMatch2PersonName", date,
                     fallback);
    RefreshWarehouse(result, "NDfhNJuchID", "NDfhSoshikiCode", "NDfhSoshikiName", date, fallback);
    CopyColumns(result, header, columns::kNDfhCompletionDestinationCopies);
    CopyColumns(result, header, columns::kNDfhLatestMiddle);
    // A completion slip carries no projects of its own.
    for (const std::string_view column : columns::kNDfhProjectIds)
      result.SetValue(column, Variant(int32_t{0}));
    for (const std::string_view column : columns::kNDfhProjectTexts)
      SetText(result, column, "");
    CopyColumns(result, header, columns::kNDfhLatestTail);
    CopyColumns(result, header, columns::kNDfhDeliveryDays);
    result.Update();
  }

 private:
  // Gives both lookups the same kind and date conditions; the caller adds the one that picks the
  // warehouse.
  framework::ComponentQuery Query(int32_t date) {
    framework::ComponentQuery query =
        framework::ComponentQuery::Rows(*warehouses_, database::kTableNEms);
    query.Equal("NEmsDkbn", Variant(int16_t{1})).Equal("NEmsSkbn", Variant(int16_t{41}));
    query.ReferenceDate(date);
    return query;
  }

  Warehouse DefaultWarehouse(int32_t date) {
    ado::RecordsetPtr rows =
        Query(date).Equal("NEmsCode", Variant("0000")).Open(call_.userContext, 3, 3, 1);
    Warehouse warehouse;
    if (rows->RecordCount() > 0) {
      rows->MoveFirst();
      warehouse = {LongValue(*rows, "NEmsOldID"), TrimmedText(*rows, "NEmsCode"),
                   TrimmedText(*rows, "NEmsMei")};
    }
    return warehouse;
  }

  // On a hit the id stays and code and name are taken from the master. On a miss all three are
  // replaced together, so the id never points to a different warehouse than the texts: an id 12
  // with no row on the date becomes the id, code and name of "0000".
  void RefreshWarehouse(ado::Recordset& result, std::string_view idColumn,
                        std::string_view codeColumn, std::string_view nameColumn, int32_t date,
                        const Warehouse& fallback) {
    ado::RecordsetPtr rows =
        Query(date).Equal("NEmsOldID", result.GetValue(idColumn)).Open(call_.userContext, 3, 3, 1);
    if (rows->RecordCount() > 0) {
      rows->MoveFirst();
      CopyMasterValue(result, codeColumn, *rows, "NEmsCode");
      CopyMasterValue(result, nameColumn, *rows, "NEmsMei");
      return;
    }
    result.SetValue(idColumn, Variant(fallback.oldId));
    SetText(result, codeColumn, fallback.code);
    SetText(result, nameColumn, fallback.name);
  }

  ReadCall& call_;
  com::ComPtr<components::ITableQueryFactory> warehouses_;
};

}  // namespace

com::HRESULT RefreshWarehouseHeader(ReadCall& call, ado::Recordset& result,
                                    ado::Recordset& header) {
  CompletionHeaderRefresh refresh(call);
  // The loop runs by row count, so it has to start at the first row wherever the caller left the
  // cursor.
  header.MoveFirst();
  const int32_t rows = header.RecordCount();
  for (int32_t i = 0; i < rows; ++i, header.MoveNext())
    refresh.RefreshRow(result, header);
  return com::S_OK;
}

}  // namespace nuvndfregist::latest
