/*
 * Rebuilds the detail lines of one slip in two passes over the client's recordset. LoadMasters
 * gathers the product and warehouse ids of the lines and fills maps keyed by old id, then
 * RefreshLine writes one result row per line from those maps. Accounts and partners are instead
 * queried line by line, when a line names one. LoadMasters has to run first, since a product or
 * warehouse missing from the maps counts as not valid. Within a row the order of the writes
 * matters too, because later steps read ids and kinds back from the result row.
 */
#include "server/sales/read/NDfReadLatestLines.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/TaxCodeRecord.h"
#include "schemagen/columns/layouts.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesMasterRows.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadLatestHeaderParts.h"
#include "server/sales/read/NDfReadLineColumns.h"
#include "server/sales/read/NDfReadPartnerPeriods.h"
#include "server/sales/read/NDfReadProductLine.h"
#include "server/sales/read/NDfReadProjects.h"
#include "server/sales/read/NDfReadWarehouses.h"

namespace nuvndfregist::latest {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

// Each entry pairs a result column with its customer master column and its supplier master column;
// WritePartner picks one of the two by member pointer.
constexpr PartyColumn kLinkPartner[] = {
    {"NDfLink1Code", "NTmsmTcd", "NRmsmRcd"},
    {"NDfLink1ShortName", "NTmsmShortName", "NRmsmShortName"},
    {"NDfLink1LongName1", "NTmsmPersonLastName", "NRmsmPersonLastName"},
    {"NDfLink1LongName2", "NTmsmPerson1stName", "NRmsmPerson1stName"},
};
// Id, code and name column per project slot. The id name is used twice, to read the client's line
// and to write the result.
constexpr std::string_view kProjects[3][3] = {{"NDfPj1ID", "NDfPj1Code", "NDfPj1Name"},
                                              {"NDfPj2ID", "NDfPj2Code", "NDfPj2Name"},
                                              {"NDfPj3ID", "NDfPj3Code", "NDfPJ3Name"}};

constexpr int16_t kTaxLine = 7;
constexpr int16_t kGoodsLine = 0;
constexpr int16_t kCompletionSlip = 70;

// Serves a single slip: its caches hold rows read for one slip date and filtered for one arrival
// date, so another slip needs its own instance.
class LineRefresh {
 public:
  LineRefresh(ReadCall& call, int32_t date, int32_t arrival)
      : call_(call), date_(date), arrival_(arrival) {}

  // Takes the slip kind from the row the cursor stands on, so `lines` must be on a row at entry.
  // Both master components are created before the kind is tested, so a payment or receipt is
  // refused as well when one of them cannot be created.
  void LoadMasters(ado::Recordset& lines) {
    auto productMaster = CreateComponent<components::IProductReader>(
        components::kClsidProductMasterComponent, call_.errorText);
    auto warehouseMaster = CreateComponent<components::IWarehouseReader>(
        components::kClsidWarehouseMasterComponent, call_.errorText);
    // The same warehouse component also serves as the query factory that FallbackWarehouse needs
    // later; lacking that interface is refused like a failed creation.
    warehouseQueries_ = warehouseMaster.As<components::ITableQueryFactory>();
    if (!warehouseQueries_)
      RaiseStep(call_.errorText, NDFREG_E_CREATE_IF, kCreateInterfaceMessage);
    // Payments and receipts carry no products or warehouses to look up.
    if (IsMoneySlip(ShortValue(lines, "NDfDkbn")))
      return;

    // One entry per line, duplicates and zero ids included.
    std::vector<int32_t> productIds;
    std::vector<int32_t> warehouseIds;
    lines.MoveFirst();
    const int32_t count = lines.RecordCount();
    for (int32_t i = 0; i < count; ++i, lines.MoveNext()) {
      productIds.push_back(LongValue(lines, "NDfNSmsmOldID"));
      warehouseIds.push_back(LongValue(lines, "NDfNEmsSoOldID"));
    }
    ado::RecordsetPtr products =
        framework::ReadProductsAt(*productMaster, call_.userContext, productIds, date_);
    // The loop above left the cursor behind the last line, so it must return to a row before the
    // kind is read below.
    lines.MoveFirst();
    // A sales slip delivered on another day needs its goods valid on that day too.
    const bool arrivalFilter =
        arrival_ != 0 && arrival_ != date_ && ShortValue(lines, "NDfDkbn") == 50;
    // Tests the row's own start and end columns against the arrival date. For example, on a sales
    // slip dated the 1st and arriving on the 5th, a product whose period ends on the 3rd is not
    // cached, and WriteProduct then leaves its code empty. Without the filter every row passes.
    const auto keep = [&](const ado::Recordset& row, std::string_view prefix) {
      const std::string p(prefix);
      return !arrivalFilter || PeriodHolds(LongValue(row, p + "RealStartDate"),
                                           LongValue(row, p + "RealEndDate"), arrival_);
    };
    ForEachRow(products, [&](const ado::Recordset& row) {
      if (keep(row, "NSmsm")) {
        ProductRow product = framework::ReadProductMasterRow(row);
        // The subscript still sees the old id, because std::move is only a cast and the contents
        // move in the assignment itself. A repeated old id overwrites the earlier entry.
        products_[product.oldId] = std::move(product);
      }
    });

    ado::RecordsetPtr warehouses =
        framework::ReadWarehousesAt(*warehouseMaster, call_.userContext, warehouseIds, date_);
    ForEachRow(warehouses, [&](const ado::Recordset& row) {
      if (keep(row, "NEms")) {
        WarehouseRow warehouse = framework::ReadWarehouseMasterRow(row);
        warehouses_[warehouse.oldId] = std::move(warehouse);
      }
    });

    // Unlike products and warehouses, the tax codes are read without a reference date and without
    // the arrival filter.
    if (HasTaxCodes(ShortValue(lines, "NDfDkbn"))) {
      auto taxMaster = CreateComponentOrRaise<components::IMasterQuery>(
          components::kClsidTaxCodeMasterComponent);
      ado::RecordsetPtr codes =
          framework::ComponentQuery::Master(*taxMaster, components::kQueryTaxCodes)
              .Open(call_.userContext, 3, 3, 3);
      // With no rows the list stays empty, and each line then keeps the tax code kind it was typed
      // with.
      if (codes->RecordCount() > 0)
        taxCodes_ = nuvschema::ReadTaxCodeRecords(*codes);
    }
  }

  // Fills one pending row between AddNew and Update. The key columns go first because the kind,
  // the line kind and the product and warehouse ids are read back from the result by the steps
  // below.
  void RefreshLine(ado::Recordset& result, const ado::Recordset& line) {
    result.AddNew();
    const int16_t typedKind = ShortValue(line, "NDfDkbn");
    CopyColumns(result, line, columns::kNDfLineKeys);
    const int16_t kind = ShortValue(result, "NDfDkbn");
    const int16_t lineKind = ShortValue(result, "NDfMkbn");
    if (IsMoneySlip(kind) || lineKind == kTaxLine) {
      // Payments, receipts and tax lines keep the codes and tax attributes as typed.
      CopyColumns(result, line, columns::kNDfLatestTypedCodes);
      CopyColumns(result, line, columns::kNDfProductTaxes);
    } else {
      WriteProduct(result, line);
      WriteWarehouse(result, line, kind, lineKind);
    }
    CopyColumns(result, line, columns::kNDfLineAmounts);
    WriteAccount(result, line);
    // Must come before WriteTaxCodeKind, which looks up the code it finds in the result row.
    CopyColumn(result, line, "NDfTaxCode");
    WriteTaxCodeKind(result, line, kind);
    CopyColumns(result, line, columns::kNDfLineNotes);
    WritePartner(result, line, typedKind);
    CopyColumns(result, line, columns::kNDfLatestPriceFlags);
    WriteProjects(result, line, typedKind);
    CopyColumns(result, line, columns::kNDfLatestLineTail);
    result.Update();
  }

 private:
  // Visits nothing for a null or empty recordset; the count is tested first because MoveFirst
  // raises an error on an empty ADO recordset.
  template <class Visit>
  static void ForEachRow(const ado::RecordsetPtr& rows, Visit&& visit) {
    if (!rows || rows->RecordCount() == 0)
      return;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      visit(*rows);
  }

  // Looks the product up by the id already copied into the result. The id itself stays in the row
  // even when the code is blanked.
  void WriteProduct(ado::Recordset& result, const ado::Recordset& line) {
    const auto found = products_.find(LongValue(result, "NDfNSmsmOldID"));
    if (found != products_.end()) {
      const ProductRow& product = found->second;
      SetText(result, "NDfNSmsmScd", product.code);
      result.SetValue("NDfNSmsmZkbn", Variant(product.stockKind));
      result.SetValue("NDfNSmsmKomi", Variant(product.taxIncluded));
      result.SetValue("NDfNSmsmReducedTaxHan", Variant(product.reducedSales));
      result.SetValue("NDfNSmsmReducedTaxShi", Variant(product.reducedPurchase));
      // A cached product that is not valid on the slip date falls through, and the two statements
      // at the end overwrite the code and the tax attributes just written.
      if (product.IsValidAt(date_))
        return;
    }
    // No longer a product the slip may name: no code, the tax attributes as typed.
    SetText(result, "NDfNSmsmScd", "");
    CopyColumns(result, line, columns::kNDfProductTaxes);
  }

  // Ends in one of three ways: the typed code, the cached warehouse's code, or the fallback's id
  // and code. A goods line whose id 12 is not in the cache, for instance, loses the 12 and takes
  // the fallback's id.
  void WriteWarehouse(ado::Recordset& result, const ado::Recordset& line, int16_t kind,
                      int16_t lineKind) {
    if (kind == kCompletionSlip || lineKind != kGoodsLine) {
      CopyColumn(result, line, "NDfNEmsCode");
      return;
    }
    const auto found = warehouses_.find(LongValue(result, "NDfNEmsSoOldID"));
    if (found != warehouses_.end()) {
      SetText(result, "NDfNEmsCode", found->second.code);
      return;
    }
    const WarehouseRow& fallback = FallbackWarehouse();
    // The id is replaced together with the code so that both name the same warehouse.
    result.SetValue("NDfNEmsSoOldID", Variant(fallback.oldId));
    SetText(result, "NDfNEmsCode", fallback.code);
  }

  // The warehouse "0000" on the slip date; without one, id 0 and no code.
  const WarehouseRow& FallbackWarehouse() {
    // The optional separates "not looked up yet" from a lookup that found no warehouse, so the
    // master is asked at most once per slip, and only if some line needs it.
    if (!fallbackWarehouse_)
      fallbackWarehouse_ = DefaultWarehouse(call_, *warehouseQueries_, date_);
    return *fallbackWarehouse_;
  }

  // Runs one query per line that names an account, at the slip date. The id is passed on as the
  // stored Variant; its integer form serves only for the zero test.
  void WriteAccount(ado::Recordset& result, const ado::Recordset& line) {
    const Variant account = result.GetValue("NDfAccountOldID");
    if (LongValue(result, "NDfAccountOldID") == 0) {
      CopyColumns(result, line, columns::kNDfLineAccounts);
      return;
    }
    // Created at the first line that needs it and kept for the rest, so a slip without accounts
    // never requires this component.
    if (!accounts_) {
      accounts_ = CreateComponent<components::IMasterQuery>(
          components::kClsidAccountMasterComponent, call_.errorText);
    }
    ado::RecordsetPtr rows =
        framework::ComponentQuery::Master(*accounts_, components::kQueryAccounts)
            .Equal("AccountOldID", account)
            .ReferenceDate(date_)
            .Open(call_.userContext, 3, 3, 1);
    if (rows->RecordCount() == 0) {
      // The client's account texts are not kept here: an account without a row on the slip date
      // ends with every one of these columns blank.
      for (const std::string_view column : columns::kNDfLineAccounts)
        SetText(result, column, "");
      return;
    }
    rows->MoveFirst();
    CopyMasterValue(result, "NDfAccCode", *rows, "AccountCode");
    CopyMasterValue(result, "NDfAccName", *rows, "AccountShortName");
    CopyMasterValue(result, "NDfAccLongName", *rows, "AccountName");
  }

  // Kinds without tax codes skip the search and take the copy at the end. The first matching
  // record wins.
  void WriteTaxCodeKind(ado::Recordset& result, const ado::Recordset& line, int16_t kind) {
    if (HasTaxCodes(kind)) {
      const std::string code = TrimmedText(result, "NDfTaxCode");
      for (const nuvtools::TaxCodeRecord& record : taxCodes_) {
        // Blanks at the end of the master's code are ignored, so a stored "A1  " matches a typed
        // "A1".
        if (com::text::TrimRightBlanks(record.TaxRateCode) == code) {
          result.SetValue("NDfTaxCodeKbn", Variant(static_cast<int16_t>(record.TaxRateCodeKbn)));
          return;
        }
      }
    }
    // A code the master does not hold keeps the kind it was typed with.
    CopyColumn(result, line, "NDfTaxCodeKbn");
  }

  void WritePartner(ado::Recordset& result, const ado::Recordset& line, int16_t typedKind) {
    const int32_t partner = LongValue(result, "NDfLink1OldID");
    if (partner == 0) {
      CopyColumns(result, line, columns::kNDfLineParties);
      return;
    }
    // Only payments (a customer) and receipts (a supplier) name a partner on their lines.
    const bool payment = typedKind == 20;
    if (!payment && typedKind != 60) {
      // Other kinds name no partner on their lines: the client's columns stand.
      CopyColumns(result, line, columns::kNDfLineParties);
      return;
    }
    const framework::PartnerSide& side =
        payment ? framework::kCustomerSide : framework::kSupplierSide;
    // The lookup is built per line, after the id and kind tests, so lines without a partner create
    // nothing.
    PartnerLookup partners(side, call_.errorText);
    ado::RecordsetPtr master = partners.At(partner, date_);
    if (master && CheckPartnerPeriods(call_, side, *master, date_) == 1) {
      CopyPartyColumns(result, *master, kLinkPartner,
                       payment ? &PartyColumn::customer : &PartyColumn::supplier);
      return;
    }
    // Reached when the partner has no row on the slip date or its periods do not hold. The partner
    // id stays in the result, and only the code is blanked.
    SetText(result, "NDfLink1Code", "");
    CopyColumns(result, line, columns::kNDfLatestPartyNames);
  }

  // All three slots are first set to 0 and "", so kinds without line projects still get defined
  // values.
  void WriteProjects(ado::Recordset& result, const ado::Recordset& line, int16_t typedKind) {
    for (const auto& columns : kProjects) {
      result.SetValue(columns[0], Variant(int32_t{0}));
      SetText(result, columns[1], "");
      SetText(result, columns[2], "");
    }
    if (!HasLineProjects(typedKind))
      return;
    // The ids come from the client's line, since those in the result were just zeroed.
    for (const auto& columns : kProjects)
      PutProject(call_, result, ProjectIdValue(line, columns[0]), columns[0], columns[1],
                 columns[2]);
  }

  ReadCall& call_;
  const int32_t date_;
  const int32_t arrival_;
  // A miss means the master gave no row for the id or the arrival filter dropped it; writers treat
  // both alike.
  ProductCache products_;
  WarehouseCache warehouses_;
  std::vector<nuvtools::TaxCodeRecord> taxCodes_;
  // Outlives LoadMasters because the fallback warehouse is looked up while lines are being
  // written.
  com::ComPtr<components::ITableQueryFactory> warehouseQueries_;
  std::optional<WarehouseRow> fallbackWarehouse_;
  com::ComPtr<components::IMasterQuery> accounts_;
};

}  // namespace

com::HRESULT RefreshDetailLines(ReadCall& call, ado::Recordset& result, ado::Recordset& lines,
                                int32_t date, int32_t arrival) {
  LineRefresh refresh(call, date, arrival);
  refresh.LoadMasters(lines);
  // LoadMasters moves this same cursor, so the walk has to start over from the first line.
  lines.MoveFirst();
  const int32_t count = lines.RecordCount();
  for (int32_t i = 0; i < count; ++i, lines.MoveNext())
    refresh.RefreshLine(result, lines);
  return com::S_OK;
}

}  // namespace nuvndfregist::latest
