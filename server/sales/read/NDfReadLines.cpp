#include "server/sales/read/NDfReadLines.h"

#include <set>
#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/TaxCodes.h"
#include "schemagen/columns/layouts.h"
#include "schemagen/columns/masters.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/framework/PJManager.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLineColumns.h"
#include "server/sales/read/NDfReadWarehouses.h"

namespace nuvndfregist {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

constexpr std::string_view kTaxCodeColumn[] = {"NDfTaxCode"};

constexpr int16_t kGoodsLine = 0;
constexpr int16_t kTaxLine = 7;

// Text columns of a master row; the empty text for a NULL column.
template <size_t N>
std::array<Variant, N> Texts(const ado::Recordset& row, const std::string_view (&columns)[N]) {
  std::array<Variant, N> values;
  for (size_t i = 0; i < N; ++i) {
    const Variant value = row.GetValue(columns[i]);
    values[i] = value.IsNull() || value.IsEmpty() ? Variant("") : value;
  }
  return values;
}

}  // namespace

// A column of the result layout or of the stored lines by position. A column the layout lacks
// fails as a by-name access would, when a line first uses it. Outside the file's unnamed
// namespace: the reader's own column set holds it.
struct LineColumn {
  int32_t index = -1;
  std::string_view name;
  int32_t width = 0;  // the defined size of a text column
};

namespace {

LineColumn Find(const ado::Recordset& rows, std::string_view name) {
  LineColumn column{rows.FieldIndex(name), name, 0};
  if (column.index >= 0)
    column.width = rows.Field(column.index).definedSize;
  return column;
}

size_t At(const LineColumn& column) {
  if (column.index < 0)
    throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field \"" + std::string(column.name) + "\"");
  return static_cast<size_t>(column.index);
}

bool IsBlank(const Variant& value) {
  return value.IsNull() || value.IsEmpty();
}

// The stored line's values are read as a whole row: one look at the recordset per line, not one
// per key.
const Variant& ValueIn(std::span<const Variant> line, const LineColumn& column) {
  const size_t index = At(column);
  if (index >= line.size())
    throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field \"" + std::string(column.name) + "\"");
  return line[index];
}

int32_t LongAt(std::span<const Variant> line, const LineColumn& column) {
  const Variant& value = ValueIn(line, column);
  if (value.vt() == com::VT_I4)
    return value.i4();
  return IsBlank(value) ? 0 : value.ToI4();
}

int16_t ShortAt(std::span<const Variant> line, const LineColumn& column) {
  const Variant& value = ValueIn(line, column);
  if (value.vt() == com::VT_I2)
    return value.i2();
  return IsBlank(value) ? int16_t{0} : value.ToI2();
}

std::string TrimmedAt(std::span<const Variant> line, const LineColumn& column) {
  const Variant& value = ValueIn(line, column);
  if (IsBlank(value))
    return std::string();
  std::string text = value.vt() == com::VT_BSTR ? value.bstr() : value.ToText();
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int32_t ProjectIdAt(std::span<const Variant> line, const LineColumn& column) {
  const Variant& value = ValueIn(line, column);
  return value.vt() == com::VT_I4 ? value.i4() : 0;
}

void Put(std::vector<Variant>& row, const LineColumn& column, Variant value) {
  row[At(column)] = std::move(value);
}

// As SetText: a text cut to the column's width.
Variant Fitted(const LineColumn& column, std::string_view text) {
  if (column.width > 0 && com::text::Utf16Length(text) > static_cast<size_t>(column.width))
    return Variant(com::text::Left(text, static_cast<size_t>(column.width)));
  return Variant(text);
}

void PutText(std::vector<Variant>& row, const LineColumn& column, std::string_view text) {
  row[At(column)] = Fitted(column, text);
}

// The texts as the columns show them (an EMPTY value as ""), for a cache of a master's texts.
template <size_t N>
std::array<Variant, N> FittedTexts(const std::array<LineColumn, N>& columns,
                                   const std::array<Variant, N>& values) {
  std::array<Variant, N> fitted;
  for (size_t i = 0; i < N; ++i)
    fitted[i] = Fitted(columns[i], values[i].IsEmpty() ? std::string() : values[i].ToText());
  return fitted;
}

template <size_t N>
void PutAll(std::vector<Variant>& row, const std::array<LineColumn, N>& columns,
            const std::array<Variant, N>& fitted) {
  for (size_t i = 0; i < N; ++i)
    row[At(columns[i])] = fitted[i];
}

template <size_t N>
std::array<LineColumn, N> FindAll(const ado::Recordset& rows, const std::string_view (&names)[N]) {
  std::array<LineColumn, N> columns;
  for (size_t i = 0; i < N; ++i)
    columns[i] = Find(rows, names[i]);
  return columns;
}

}  // namespace

struct SlipLineReader::Columns {
  Columns(const ado::Recordset& result, const ado::Recordset& stored)
      : scd(Find(result, "NDfNSmsmScd")),
        taxClass(Find(result, "NDfNSmsmZkbn")),
        taxIncluded(Find(result, "NDfNSmsmKomi")),
        reducedSales(Find(result, "NDfNSmsmReducedTaxHan")),
        reducedPurchase(Find(result, "NDfNSmsmReducedTaxShi")),
        warehouseCode(Find(result, "NDfNEmsCode")),
        warehouseOldId(Find(result, "NDfNEmsSoOldID")),
        taxCodeKind(Find(result, "NDfTaxCodeKbn")),
        priceFlag(Find(result, "NDfTankaFlag")),
        account(FindAll(result, columns::kNDfLineAccounts)),
        party(FindAll(result, columns::kNDfLineParties)),
        storedProduct(Find(stored, "NDfNSmsmOldID")),
        storedLineKind(Find(stored, "NDfMkbn")),
        storedWarehouse(Find(stored, "NDfNEmsSoOldID")),
        storedAccount(Find(stored, "NDfAccountOldID")),
        storedTaxCode(Find(stored, "NDfTaxCode")),
        storedParty(Find(stored, "NDfLink1OldID")) {
    static constexpr std::string_view kProjects[3][3] = {{"NDfPj1ID", "NDfPj1Code", "NDfPj1Name"},
                                                         {"NDfPj2ID", "NDfPj2Code", "NDfPj2Name"},
                                                         {"NDfPj3ID", "NDfPj3Code", "NDfPJ3Name"}};
    for (size_t p = 0; p < 3; ++p) {
      projects[p] = FindAll(result, kProjects[p]);
      storedProjects[p] = Find(stored, kProjects[p][0]);
    }
  }

  // The result's columns.
  LineColumn scd, taxClass, taxIncluded, reducedSales, reducedPurchase;
  LineColumn warehouseCode, warehouseOldId, taxCodeKind, priceFlag;
  std::array<LineColumn, 3> account;
  std::array<LineColumn, 4> party;
  std::array<std::array<LineColumn, 3>, 3> projects;  // id, code, name of projects 1 to 3
  // The stored lines' columns.
  LineColumn storedProduct, storedLineKind, storedWarehouse, storedAccount, storedTaxCode;
  LineColumn storedParty;
  std::array<LineColumn, 3> storedProjects;
};

// What a line's looked-up columns are found by, read from the stored line before its values are
// taken over or copied.
struct SlipLineReader::Keys {
  int32_t product = 0;
  int16_t lineKind = 0;
  int32_t warehouse = 0;
  int32_t account = 0;
  std::string taxCode;  // trimmed; read only for the kinds with tax codes
  int32_t party = 0;
  std::array<int32_t, 3> projects{};  // 0 for the kinds without line projects
};

SlipLineReader::SlipLineReader(ReadCall& call) : call_(call) {}

SlipLineReader::~SlipLineReader() = default;

com::HRESULT SlipLineReader::Read(ado::Recordset& result, ado::Recordset& stored,
                                  const ado::Recordset& header) {
  const int16_t kind = ShortValue(header, "NDfhDkbn");
  const int32_t date = LongValue(header, "NDfhYmd1");
  LoadMasters(stored, kind, date);
  // 200 lines of about a hundred columns: the columns are found by name once, not per line.
  copies_ = {ColumnCopy(result, stored, columns::kNDfLineKeys),
             ColumnCopy(result, stored, columns::kNDfLineAmounts),
             ColumnCopy(result, stored, kTaxCodeColumn),
             ColumnCopy(result, stored, columns::kNDfLineNotes),
             ColumnCopy(result, stored, columns::kNDfLineTail)};
  columns_ = std::make_unique<Columns>(result, stored);
  LoadAccounts(stored, date);

  const bool takeOver = TakesStoredLines(result, stored);
  const auto fields = static_cast<size_t>(result.FieldCount());
  const Variant null = Variant::Null();
  Row row;
  const int32_t count = stored.RecordCount();
  stored.MoveFirst();
  for (int32_t i = 0; i < count && !stored.IsEOF(); ++i, stored.MoveNext()) {
    const Keys keys = ReadKeys(stored, kind);
    // Either way the stored line is gone from `stored` once in the row: its memory goes to the
    // next lines of the answer.
    if (takeOver) {
      stored.TakeRow(row);
      // Exactly the answer's fields: a row grown by resize alone would hold room for half as many
      // again, for as long as the answer lives.
      row.reserve(fields);
      row.resize(fields, null);
    } else {
      row.assign(fields, null);
      CopyStored(row, stored);
      stored.Delete();
    }
    WriteLine(row, keys, kind, date);
    result.AppendRow(row);
  }
  return com::S_OK;
}

bool SlipLineReader::TakesStoredLines(const ado::Recordset& result,
                                      const ado::Recordset& stored) const {
  const int32_t storedFields = stored.FieldCount();
  if (storedFields > result.FieldCount())
    return false;
  for (int32_t i = 0; i < storedFields; ++i) {
    const ado::FieldInfo& to = result.Field(i);
    const ado::FieldInfo& from = stored.Field(i);
    if (to.name != from.name || to.type != from.type || to.definedSize != from.definedSize)
      return false;
  }
  // Every stored column is copied or, the project ids, written: none is left NULL.
  size_t placed = 0;
  for (const ColumnCopy& copy : copies_) {
    if (!copy.KeepsPlaces())
      return false;
    placed += copy.size();
  }
  for (const LineColumn& id : columns_->storedProjects) {
    if (id.index < 0 || id.index >= storedFields)
      return false;
  }
  return placed + columns_->storedProjects.size() == static_cast<size_t>(storedFields);
}

SlipLineReader::Keys SlipLineReader::ReadKeys(const ado::Recordset& stored, int16_t kind) const {
  const Columns& c = *columns_;
  const std::span<const Variant> line = stored.RowValues();
  Keys keys;
  keys.product = LongAt(line, c.storedProduct);
  keys.lineKind = ShortAt(line, c.storedLineKind);
  keys.warehouse = LongAt(line, c.storedWarehouse);
  keys.account = LongAt(line, c.storedAccount);
  if (HasTaxCodes(kind))
    keys.taxCode = TrimmedAt(line, c.storedTaxCode);
  keys.party = LongAt(line, c.storedParty);
  if (HasLineProjects(kind)) {
    for (size_t p = 0; p < 3; ++p)
      keys.projects[p] = ProjectIdAt(line, c.storedProjects[p]);
  }
  return keys;
}

void SlipLineReader::CopyStored(Row& row, const ado::Recordset& stored) const {
  for (const ColumnCopy& copy : copies_)
    copy.CopyInto(row, stored);
}

void SlipLineReader::LoadMasters(ado::Recordset& stored, int16_t kind, int32_t date) {
  products_.clear();
  warehouses_.clear();
  taxCodes_.clear();
  defaultWarehouse_.reset();
  accounts_.clear();
  parties_.clear();
  for (auto& texts : projectTexts_)
    texts.clear();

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
    const LineColumn product = Find(stored, "NDfNSmsmOldID");
    const LineColumn warehouse = Find(stored, "NDfNEmsSoOldID");
    for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
      productIds.push_back(LongAt(stored.RowValues(), product));
      if (kind != 70)
        warehouseIds.push_back(LongAt(stored.RowValues(), warehouse));
    }
  }

  ado::RecordsetPtr rows =
      framework::ReadProductsAt(*productMaster, call_.userContext, productIds, date);
  if (rows && rows->RecordCount() > 0) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      ProductRow product = framework::ReadProductMasterRow(*rows);
      products_[product.oldId] = std::move(product);
    }
  }

  if (kind != 70) {
    rows = framework::ReadWarehousesAt(*warehouseMaster, call_.userContext, warehouseIds, date);
    if (rows && rows->RecordCount() > 0) {
      for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
        WarehouseRow warehouse = framework::ReadWarehouseMasterRow(*rows);
        warehouses_[warehouse.oldId] = std::move(warehouse);
      }
    }
  }

  if (HasTaxCodes(kind)) {
    auto taxMaster =
        CreateComponentOrRaise<components::IMasterQuery>(components::kClsidTaxCodeMasterComponent);
    ado::RecordsetPtr codes =
        framework::ComponentQuery::Master(*taxMaster, 21).Open(call_.userContext, 3, 3, 3);
    if (codes->RecordCount() > 0)
      taxCodes_ = nuvschema::ReadTaxCodeRecords(*codes);
  }
}

void SlipLineReader::WriteLine(Row& row, const Keys& keys, int16_t kind, int32_t date) {
  const Columns& c = *columns_;
  WriteProduct(row, keys, kind);
  WriteWarehouse(row, keys, kind, date);
  WriteAccount(row, keys.account);
  if (HasTaxCodes(kind)) {
    Put(row, c.taxCodeKind, Variant(nuvtools::TaxCodeKind(taxCodes_, keys.taxCode)));
  } else {
    Put(row, c.taxCodeKind, Variant(int32_t{0}));
  }
  WriteLinkParty(row, keys.party, kind, date);
  Put(row, c.priceFlag, Variant(int16_t{0}));
  WriteProjects(row, keys, kind);
}

void SlipLineReader::WriteProduct(Row& row, const Keys& keys, int16_t kind) {
  const Columns& c = *columns_;
  if (IsMoneySlip(kind)) {
    PutText(row, c.scd, "");
    Put(row, c.taxClass, Variant(int16_t{0}));
    return;
  }
  const auto found = products_.find(keys.product);
  if (found == products_.end()) {
    // Not valid on the slip date (or no product at all).
    PutText(row, c.scd, "");
    for (const LineColumn* column :
         {&c.taxClass, &c.taxIncluded, &c.reducedSales, &c.reducedPurchase})
      Put(row, *column, Variant(int16_t{0}));
    return;
  }
  const ProductRow& product = found->second;
  PutText(row, c.scd, product.code);
  const bool taxLine = keys.lineKind == kTaxLine;
  Put(row, c.taxClass, Variant(taxLine ? int16_t{0} : product.stockKind));
  Put(row, c.taxIncluded, Variant(product.taxIncluded));
  Put(row, c.reducedSales, Variant(product.reducedSales));
  Put(row, c.reducedPurchase, Variant(product.reducedPurchase));
}

void SlipLineReader::WriteWarehouse(Row& row, const Keys& keys, int16_t kind, int32_t date) {
  const Columns& c = *columns_;
  if (IsMoneySlip(kind) || kind == 70 || keys.lineKind != kGoodsLine) {
    PutText(row, c.warehouseCode, "");
    return;
  }
  const auto found = warehouses_.find(keys.warehouse);
  if (found != warehouses_.end()) {
    PutText(row, c.warehouseCode, found->second.code);
    return;
  }
  // A warehouse that is not valid on the slip date gives way to the default one.
  const WarehouseRow& fallback = DefaultWarehouse(date);
  Put(row, c.warehouseOldId, Variant(fallback.oldId));
  PutText(row, c.warehouseCode, fallback.code);
}

const WarehouseRow& SlipLineReader::DefaultWarehouse(int32_t date) {
  // Without a default warehouse on that date the line shows none: id 0 and no code.
  if (!defaultWarehouse_)
    defaultWarehouse_ = nuvndfregist::DefaultWarehouse(call_, *codes_, date);
  return *defaultWarehouse_;
}

void SlipLineReader::LoadAccounts(ado::Recordset& stored, int32_t date) {
  // No account (id 0) shows empty texts, and so does an account without a row on the slip date.
  const std::array<Variant, 3> blank = FittedTexts(columns_->account, {});
  accounts_.emplace(0, blank);
  std::set<int32_t> ids;
  if (stored.RecordCount() == 0)
    return;
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    const int32_t id = LongAt(stored.RowValues(), columns_->storedAccount);
    if (id != 0)
      ids.insert(id);
  }
  if (ids.empty())
    return;
  if (!accountMaster_) {
    accountMaster_ = CreateComponent<components::IMasterQuery>(
        components::kClsidAccountMasterComponent, call_.errorText);
  }
  framework::ComponentQuery query = framework::ComponentQuery::Master(*accountMaster_, 45);
  for (const int32_t id : ids)
    query.OneOf("AccountOldID", Variant(id));
  ado::RecordsetPtr master = query.ReferenceDate(date).Open(call_.userContext, 3, 3, 1);
  // The master's first row of an account is the one its own read would give.
  if (master->RecordCount() > 0) {
    for (master->MoveFirst(); !master->IsEOF(); master->MoveNext()) {
      const int32_t id = LongValue(*master, "AccountOldID");
      if (!accounts_.contains(id)) {
        accounts_.emplace(
            id, FittedTexts(columns_->account, Texts(*master, columns::kAccountLineTexts)));
      }
    }
  }
  for (const int32_t id : ids)
    accounts_.emplace(id, blank);  // kept only where the master had no row
}

void SlipLineReader::WriteAccount(Row& row, int32_t accountOldId) {
  const auto found = accounts_.find(accountOldId);
  PutAll(row, columns_->account, found != accounts_.end() ? found->second : accounts_.at(0));
}

void SlipLineReader::WriteLinkParty(Row& row, int32_t partyOldId, int16_t kind, int32_t date) {
  // Only payments and receipts name a party on their lines: a payment slip a customer, a
  // receipt slip a supplier. Other kinds leave the columns unwritten.
  if (partyOldId != 0 && !IsMoneySlip(kind))
    return;
  auto found = parties_.find(partyOldId);
  if (found == parties_.end() && partyOldId == 0)
    found = parties_.emplace(0, FittedTexts(columns_->party, {})).first;
  if (found == parties_.end()) {
    std::array<Variant, 4> texts;
    ado::RecordsetPtr master;
    if (kind == 20) {
      if (!customers_) {
        customers_ = CreateComponent<components::ICustomerLookup>(
            components::kClsidCustomerLookupComponent, call_.errorText);
      }
      framework::CheckComResult(customers_->ReadCustomer(partyOldId, date, master));
      if (master && master->RecordCount() > 0) {
        master->MoveFirst();
        texts = Texts(*master, columns::kNTmsmLinkTexts);
      }
    } else {
      if (!suppliers_) {
        suppliers_ = CreateComponent<components::ISupplierLookup>(
            components::kClsidSupplierLookupComponent, call_.errorText);
      }
      framework::CheckComResult(suppliers_->ReadSupplier(partyOldId, date, master));
      if (master && master->RecordCount() > 0) {
        master->MoveFirst();
        texts = Texts(*master, columns::kNRmsmLinkTexts);
      }
    }
    found = parties_.emplace(partyOldId, FittedTexts(columns_->party, texts)).first;
  }
  PutAll(row, columns_->party, found->second);
}

void SlipLineReader::WriteProjects(Row& row, const Keys& keys, int16_t kind) {
  const Columns& c = *columns_;
  for (size_t p = 0; p < 3; ++p) {
    const int32_t id = keys.projects[p];
    auto found = projectTexts_[p].find(id);
    if (found == projectTexts_[p].end()) {
      const framework::ProjectRecord* project =
          HasLineProjects(kind) ? call_.projects.FindProject(id) : nullptr;
      found =
          projectTexts_[p]
              .emplace(
                  id,
                  std::array<Variant, 3>{
                      Variant(project != nullptr ? project->id : int32_t{0}),
                      Fitted(c.projects[p][1], project != nullptr ? project->code : std::string()),
                      Fitted(c.projects[p][2], project != nullptr ? project->name : std::string())})
              .first;
    }
    PutAll(row, c.projects[p], found->second);
  }
}

}  // namespace nuvndfregist
