#include "server/sales/read/NDfReadLines.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/ComFailure.h"
#include "server/framework/PJManager.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesQuery.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {
namespace {

using com::Variant;

constexpr std::string_view kKeyColumns[] = {
    "NDfID", "NDfDkbn", "NDfNHedID",     "NDfY",    "NDfM",
    "NDfD",  "NDfEda",  "NDfNSmsmOldID", "NDfMkbn", "NDfNEmsSoOldID"};
constexpr std::string_view kAmountColumns[] = {
    "NDfTax",    "NDfTaxRate", "NDfKomi",        "NDfTketa",  "NDfSketa",   "NDfMei",
    "NDfKikaku", "NDfColor",   "NDfSize",        "NDfKu",     "NDfIri",     "NDfHako",
    "NDfSuryo",  "NDfTani",    "NDfTanka",       "NDfGentan", "NDfKingaku", "NDfGenka",
    "NDfBiko",   "NDfBaitan",  "NDfBaika",       "NDfMark",   "NDfHyo",     "NDfHyo2",
    "NDfArari",  "NDfSotozei", "NDfUchizei",     "NDfHasu",   "NDfNJucdID", "NDfSumiFlg",
    "NDfKo",     "NDfDfID",    "NDfAccountOldID"};
constexpr std::string_view kNoteColumns[] = {
    "NDfFusenFlag",      "NDfFusenString", "NDfInputDate",    "NDfTankaDT",
    "NDfConditionClass", "NDfUpdateTime",  "NDfProgramClass", "NDfLink1OldID"};
constexpr std::string_view kTailColumns[] = {
    "NDfInt1",   "NDfInt2",       "NDfInt3",   "NDfInt4",      "NDfInt5",    "NDfMoney1",
    "NDfMoney2", "NDfMoney3",     "NDfMoney4", "NDfMoney5",    "NDfChar1",   "NDfChar2",
    "NDfChar3",  "NDfVendorType", "NDfSiji",   "NDfHanExphID", "NDfSItem1",  "NDfSItem2",
    "NDfSItem3", "NDfUItem1",     "NDfUItem2", "NDfUItem3",    "NDfNSykdID", "NDfTaxRateShi"};
constexpr std::string_view kTaxCodeColumn[] = {"NDfTaxCode"};
constexpr std::string_view kAccountColumns[] = {"NDfAccCode", "NDfAccName", "NDfAccLongName"};
constexpr std::string_view kPartyColumns[] = {"NDfLink1Code", "NDfLink1ShortName",
                                              "NDfLink1LongName1", "NDfLink1LongName2"};

constexpr int16_t kGoodsLine = 0;
constexpr int16_t kTaxLine = 7;

// Payments and receipts carry no products, warehouses or tax codes.
bool IsMoneySlip(int16_t kind) {
  return kind == 20 || kind == 60;
}
bool HasTaxCodes(int16_t kind) {
  return kind == 10 || kind == 50;
}
bool HasLineProjects(int16_t kind) {
  return kind == 10 || kind == 20 || kind == 30 || kind == 50 || kind == 60;
}

// Text columns of a master row; the empty text for a NULL column.
template <size_t N>
std::array<Variant, N> Texts(const ado::Recordset& row,
                             const std::array<std::string_view, N>& columns) {
  std::array<Variant, N> values;
  for (size_t i = 0; i < N; ++i) {
    const Variant value = row.GetValue(columns[i]);
    values[i] = value.IsNull() || value.IsEmpty() ? Variant("") : value;
  }
  return values;
}

template <size_t N>
void WriteTexts(ado::Recordset& result, const std::string_view (&columns)[N],
                const std::array<Variant, N>& values) {
  for (size_t i = 0; i < N; ++i)
    SetText(result, columns[i], values[i].IsEmpty() ? std::string() : values[i].ToText());
}

}  // namespace

SlipLineReader::SlipLineReader(ReadCall& call) : call_(call) {}

SlipLineReader::~SlipLineReader() = default;

com::HRESULT SlipLineReader::Read(ado::Recordset& result, ado::Recordset& stored,
                                  const ado::Recordset& header) {
  const int16_t kind = ShortValue(header, "NDfhDkbn");
  const int32_t date = LongValue(header, "NDfhYmd1");
  LoadMasters(stored, kind, date);
  // 200 lines of about a hundred columns: the columns are found by name once, not per line.
  copies_ = {ColumnCopy(result, stored, kKeyColumns), ColumnCopy(result, stored, kAmountColumns),
             ColumnCopy(result, stored, kTaxCodeColumn), ColumnCopy(result, stored, kNoteColumns),
             ColumnCopy(result, stored, kTailColumns)};

  const int32_t count = stored.RecordCount();
  stored.MoveFirst();
  for (int32_t i = 0; i < count && !stored.IsEOF(); ++i, stored.MoveNext()) {
    result.AddNew();
    WriteLine(result, stored, kind, date);
    result.Update();
  }
  return com::S_OK;
}

void SlipLineReader::LoadMasters(ado::Recordset& stored, int16_t kind, int32_t date) {
  products_.clear();
  warehouses_.clear();
  taxCodes_.clear();
  defaultWarehouse_.reset();
  accounts_.clear();
  parties_.clear();

  auto productMaster = CreateComponent<components::IProductReader>(
      components::kClsidProductMasterComponent, call_.errorText);
  auto warehouseMaster = CreateComponent<components::IWarehouseReader>(
      components::kClsidClassificationCodeComponent, call_.errorText);
  codes_ = warehouseMaster.As<components::ITableQueryFactory>();
  if (!codes_)
    RaiseStep(call_.errorText, NDFREG_E_CREATE_IF, kCreateInterfaceMessage);
  if (IsMoneySlip(kind))
    return;

  // One entry per line, duplicates and zero ids included: the master answers each id once.
  std::vector<int32_t> productIds;
  std::vector<int32_t> warehouseIds;
  if (stored.RecordCount() > 0) {
    for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
      productIds.push_back(LongValue(stored, "NDfNSmsmOldID"));
      if (kind != 70)
        warehouseIds.push_back(LongValue(stored, "NDfNEmsSoOldID"));
    }
  }

  ado::RecordsetPtr rows;
  framework::CheckComResult(productMaster->ReadProducts(
      call_.userContext, static_cast<int32_t>(productIds.size()),
      productIds.empty() ? nullptr : productIds.data(), date, date, 1, rows));
  if (rows && rows->RecordCount() > 0) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      ProductRow product = ReadProductRow(*rows);
      products_[product.oldId] = std::move(product);
    }
  }

  if (kind != 70) {
    framework::CheckComResult(warehouseMaster->ReadWarehouses(
        call_.userContext, static_cast<int32_t>(warehouseIds.size()),
        warehouseIds.empty() ? nullptr : warehouseIds.data(), date, date, 1, rows));
    if (rows && rows->RecordCount() > 0) {
      for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
        WarehouseRow warehouse = ReadWarehouseRow(*rows);
        warehouses_[warehouse.oldId] = std::move(warehouse);
      }
    }
  }

  if (HasTaxCodes(kind)) {
    auto taxMaster =
        CreateComponentOrRaise<components::IMasterQuery>(components::kClsidTaxCodeMasterComponent);
    ado::RecordsetPtr codes = SalesQuery::Master(*taxMaster, 21).Open(call_.userContext, 3, 3, 3);
    if (codes->RecordCount() > 0)
      taxCodes_ = nuvschema::ReadTaxCodeRecords(*codes);
  }
}

void SlipLineReader::WriteLine(ado::Recordset& result, const ado::Recordset& stored, int16_t kind,
                               int32_t date) {
  copies_[0].Copy(result, stored);
  WriteProduct(result, stored, kind);
  WriteWarehouse(result, stored, kind, date);
  copies_[1].Copy(result, stored);
  WriteAccount(result, LongValue(stored, "NDfAccountOldID"), date);

  copies_[2].Copy(result, stored);
  if (HasTaxCodes(kind)) {
    result.SetValue("NDfTaxCodeKbn",
                    Variant(nuvtools::TaxCodeKind(taxCodes_, TrimmedText(stored, "NDfTaxCode"))));
  } else {
    result.SetValue("NDfTaxCodeKbn", Variant(int32_t{0}));
  }

  copies_[3].Copy(result, stored);
  WriteLinkParty(result, LongValue(stored, "NDfLink1OldID"), kind, date);
  result.SetValue("NDfTankaFlag", Variant(int16_t{0}));
  WriteProjects(result, stored, kind);
  copies_[4].Copy(result, stored);
}

void SlipLineReader::WriteProduct(ado::Recordset& result, const ado::Recordset& stored,
                                  int16_t kind) {
  if (IsMoneySlip(kind)) {
    SetText(result, "NDfNSmsmScd", "");
    result.SetValue("NDfNSmsmZkbn", Variant(int16_t{0}));
    return;
  }
  const auto found = products_.find(LongValue(stored, "NDfNSmsmOldID"));
  if (found == products_.end()) {
    // Not valid on the slip date (or no product at all).
    SetText(result, "NDfNSmsmScd", "");
    for (const std::string_view column :
         {"NDfNSmsmZkbn", "NDfNSmsmKomi", "NDfNSmsmReducedTaxHan", "NDfNSmsmReducedTaxShi"})
      result.SetValue(column, Variant(int16_t{0}));
    return;
  }
  const ProductRow& product = found->second;
  SetText(result, "NDfNSmsmScd", product.code);
  const bool taxLine = ShortValue(stored, "NDfMkbn") == kTaxLine;
  result.SetValue("NDfNSmsmZkbn", Variant(taxLine ? int16_t{0} : product.taxClass));
  result.SetValue("NDfNSmsmKomi", Variant(product.taxIncluded));
  result.SetValue("NDfNSmsmReducedTaxHan", Variant(product.reducedSales));
  result.SetValue("NDfNSmsmReducedTaxShi", Variant(product.reducedPurchase));
}

void SlipLineReader::WriteWarehouse(ado::Recordset& result, const ado::Recordset& stored,
                                    int16_t kind, int32_t date) {
  if (IsMoneySlip(kind) || kind == 70 || ShortValue(stored, "NDfMkbn") != kGoodsLine) {
    SetText(result, "NDfNEmsCode", "");
    return;
  }
  const auto found = warehouses_.find(LongValue(stored, "NDfNEmsSoOldID"));
  if (found != warehouses_.end()) {
    SetText(result, "NDfNEmsCode", found->second.code);
    return;
  }
  // A warehouse that is not valid on the slip date gives way to the default one.
  const WarehouseRow& fallback = DefaultWarehouse(date);
  result.SetValue("NDfNEmsSoOldID", Variant(fallback.oldId));
  SetText(result, "NDfNEmsCode", fallback.code);
}

const WarehouseRow& SlipLineReader::DefaultWarehouse(int32_t date) {
  if (!defaultWarehouse_) {
    ado::RecordsetPtr row = SalesQuery::Rows(*codes_, database::kTableNEms)
                                .Equal("NEmsDkbn", Variant(int16_t{1}))
                                .Equal("NEmsCode", Variant("0000"))
                                .Equal("NEmsSkbn", Variant(int16_t{41}))
                                .ReferenceDate(date)
                                .Open(call_.userContext, 3, 3, 1);
    // Without a default warehouse on that date the line shows none: id 0 and no code.
    defaultWarehouse_ = WarehouseRow{};
    if (row->RecordCount() > 0) {
      row->MoveFirst();
      defaultWarehouse_ = ReadWarehouseRow(*row);
    }
  }
  return *defaultWarehouse_;
}

void SlipLineReader::WriteAccount(ado::Recordset& result, int32_t accountOldId, int32_t date) {
  if (accountOldId == 0) {
    WriteTexts(result, kAccountColumns, {});
    return;
  }
  auto found = accounts_.find(accountOldId);
  if (found == accounts_.end()) {
    if (!accountMaster_) {
      accountMaster_ = CreateComponent<components::IMasterQuery>(
          components::kClsidAccountMasterComponent, call_.errorText);
    }
    ado::RecordsetPtr row = SalesQuery::Master(*accountMaster_, 45)
                                .Equal("AccountOldID", Variant(accountOldId))
                                .ReferenceDate(date)
                                .Open(call_.userContext, 3, 3, 1);
    std::array<Variant, 3> texts;
    if (row->RecordCount() > 0) {
      row->MoveFirst();
      texts = Texts<3>(*row, {"AccountCode", "AccountShortName", "AccountName"});
    }
    found = accounts_.emplace(accountOldId, std::move(texts)).first;
  }
  WriteTexts(result, kAccountColumns, found->second);
}

void SlipLineReader::WriteLinkParty(ado::Recordset& result, int32_t partyOldId, int16_t kind,
                                    int32_t date) {
  // Only payments and receipts name a party on their lines: a payment slip a customer, a
  // receipt slip a supplier. Other kinds leave the columns unwritten.
  if (partyOldId == 0) {
    WriteTexts(result, kPartyColumns, {});
    return;
  }
  if (!IsMoneySlip(kind))
    return;
  auto found = parties_.find(partyOldId);
  if (found == parties_.end()) {
    std::array<Variant, 4> texts;
    ado::RecordsetPtr row;
    if (kind == 20) {
      if (!customers_) {
        customers_ = CreateComponent<components::ICustomerLookup>(
            components::kClsidCustomerLookupComponent, call_.errorText);
      }
      framework::CheckComResult(customers_->ReadCustomer(partyOldId, date, row));
      if (row && row->RecordCount() > 0) {
        row->MoveFirst();
        texts = Texts<4>(
            *row, {"NTmsmTcd", "NTmsmShortName", "NTmsmPersonLastName", "NTmsmPerson1stName"});
      }
    } else {
      if (!suppliers_) {
        suppliers_ = CreateComponent<components::ISupplierLookup>(
            components::kClsidSupplierLookupComponent, call_.errorText);
      }
      framework::CheckComResult(suppliers_->ReadSupplier(partyOldId, date, row));
      if (row && row->RecordCount() > 0) {
        row->MoveFirst();
        texts = Texts<4>(
            *row, {"NRmsmRcd", "NRmsmShortName", "NRmsmPersonLastName", "NRmsmPerson1stName"});
      }
    }
    found = parties_.emplace(partyOldId, std::move(texts)).first;
  }
  WriteTexts(result, kPartyColumns, found->second);
}

void SlipLineReader::WriteProjects(ado::Recordset& result, const ado::Recordset& stored,
                                   int16_t kind) {
  struct Columns {
    std::string_view id, code, name;
  };
  static constexpr Columns kProjects[] = {{"NDfPj1ID", "NDfPj1Code", "NDfPj1Name"},
                                          {"NDfPj2ID", "NDfPj2Code", "NDfPj2Name"},
                                          {"NDfPj3ID", "NDfPj3Code", "NDfPJ3Name"}};
  for (const Columns& columns : kProjects) {
    const framework::ProjectRecord* project =
        HasLineProjects(kind) ? call_.projects.FindProject(ProjectIdValue(stored, columns.id))
                              : nullptr;
    result.SetValue(columns.id, Variant(project != nullptr ? project->id : int32_t{0}));
    SetText(result, columns.code, project != nullptr ? project->code : std::string());
    SetText(result, columns.name, project != nullptr ? project->name : std::string());
  }
}

}  // namespace nuvndfregist
