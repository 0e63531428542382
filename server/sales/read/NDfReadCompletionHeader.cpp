#include "server/sales/read/NDfReadCompletionHeader.h"

#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLatestHeaderParts.h"

namespace nuvndfregist::latest {
namespace {

using com::Variant;

// The party, statement and linked-slip columns after the head, as the client sent them.
constexpr std::string_view kPartyCopies[] = {"NDfhNTmsmTcd",
                                             "NDfhMatchPersonLastName",
                                             "NDfhMatchPerson1stName",
                                             "NDfhContactZipCode",
                                             "NDfhContactAddress1",
                                             "NDfhContactTav",
                                             "NDfhContactTel",
                                             "NDfhContactFax",
                                             "NDfhContactEMail",
                                             "NDfhNTmsmKeisyo",
                                             "NDfhNTmsmBno",
                                             "NDfhNTmsmKake",
                                             "NDfhNTmsmKan",
                                             "NDfhNTmsmSmb",
                                             "NDfhNTmsmHasu",
                                             "NDfhNTmsmKai1",
                                             "NDfhNTmsmKancyo",
                                             "NDfhNTmsmNJisya",
                                             "NDfhNTmsmNYosi",
                                             "NDfhNTmsmOcdOldID",
                                             "NDfhNTmsmOcd",
                                             "NDfhNSstTo",
                                             "NDfhNMithID",
                                             "NDfhNMithDenno",
                                             "NDfhNJuchID",
                                             "NDfhNJuchDenno",
                                             "NDfhTanmei",
                                             "NDfhTanOldID",
                                             "NDfhBmnOldID"};
constexpr std::string_view kDestinationCopies[] = {"NDfhTekOldID",
                                                   "NDfhCykOldID",
                                                   "NDfhNTmsm3Tcd",
                                                   "NDfhMatch3PersonLastName",
                                                   "NDfhMatch3Person1stName",
                                                   "NDfhTax"};
constexpr std::string_view kDeliveryDays[] = {"NDfhNTmsmDeliveryDays", "NDfhNTmsm3DeliveryDays"};
constexpr std::string_view kProjectIds[] = {"NDfhPj2ID", "NDfhPj3ID"};
constexpr std::string_view kProjectTexts[] = {"NDfhPj2Code", "NDfhPj2Name", "NDfhPj3Code",
                                              "NDfhPj3Name"};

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
    CopyColumns(result, header, kHeadColumns);
    CopyColumns(result, header, kPartyCopies);
    const int32_t date = LongValue(result, "NDfhYmd1");
    const Warehouse fallback = DefaultWarehouse(date);
    RefreshWarehouse(result, "NDfhNMithID", "NDfhEmployeeCode", "NDfhMatch2PersonName", date,
                     fallback);
    RefreshWarehouse(result, "NDfhNJuchID", "NDfhSoshikiCode", "NDfhSoshikiName", date, fallback);
    CopyColumns(result, header, kDestinationCopies);
    CopyColumns(result, header, kMiddleColumns);
    // A completion slip carries no projects of its own.
    for (const std::string_view column : kProjectIds)
      result.SetValue(column, Variant(int32_t{0}));
    for (const std::string_view column : kProjectTexts)
      SetText(result, column, "");
    CopyColumns(result, header, kTailColumns);
    CopyColumns(result, header, kDeliveryDays);
    result.Update();
  }

 private:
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
  header.MoveFirst();
  const int32_t rows = header.RecordCount();
  for (int32_t i = 0; i < rows; ++i, header.MoveNext())
    refresh.RefreshRow(result, header);
  return com::S_OK;
}

}  // namespace nuvndfregist::latest
