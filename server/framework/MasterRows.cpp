#include "server/framework/MasterRows.h"

#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado/FieldsKeyed.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextValues.h"
#include "schemagen/columns/masters.h"

namespace framework {
namespace {

using nuvtools::LongValue;
using nuvtools::ShortValue;
using nuvtools::TextValue;

constexpr int16_t kProductWithoutPeriods = 4;

// The master row's period from its date column `start` (included) to `end` (excluded) takes in
// `date`; a NULL date reads as 0.
bool PeriodHolds(const ado::Recordset& master, std::string_view start, std::string_view end,
                 int32_t date) {
  return LongValue(master, start) <= date && date < LongValue(master, end);
}

}  // namespace

bool ProductMasterRow::IsValidAt(int32_t date) const {
  if (productKind == kProductWithoutPeriods)
    return true;
  for (int i = 0; i < 3; ++i) {
    if (classStart[i] > date || date >= classEnd[i])
      return false;
  }
  return true;
}

bool PartnerPeriodsHold(const ado::Recordset& partner, std::string_view prefix, int32_t date) {
  const std::string column(prefix);
  for (const char* index : {"1", "2", "3"}) {
    if (!PeriodHolds(partner, column + "KbnRealStartDate" + index,
                     column + "KbnRealEndDate" + index, date))
      return false;
  }
  return PeriodHolds(partner, column + "EmpRealStartDate", column + "EmpRealEndDate", date);
}

bool EmployeeDepartmentHolds(const ado::Recordset& employee, int32_t date) {
  return PeriodHolds(employee, "EmployeeSoshikiRealStartDate", "EmployeeSoshikiRealEndDate", date);
}

namespace {

using nuvschema::columns::kNSmsmClassEnds;
using nuvschema::columns::kNSmsmClassStarts;
static_assert(std::size(kNSmsmClassStarts) == 3 && std::size(kNSmsmClassEnds) == 3);

// The product master's columns a row is read from, in the order of ProductColumn.
constexpr std::string_view kProductColumns[] = {
    "NSmsmOldID",         "NSmsmScd",         kNSmsmClassStarts[0], kNSmsmClassStarts[1],
    kNSmsmClassStarts[2], kNSmsmClassEnds[0], kNSmsmClassEnds[1],   kNSmsmClassEnds[2],
    "NSmsmNEmsSoOldID",   "NSmsmSoukoCode",   "NSmsmSyskbn",        "NSmsmMkbn",
    "NSmsmZkbn",          "NSmsmKo",          "NSmsmRealStartDate", "NSmsmRealEndDate",
    "NSmsmKomi",          "NSmsmTax",         "NSmsmReducedTaxHan", "NSmsmReducedTaxShi"};
enum ProductColumn : size_t {
  kOldId,
  kScd,
  kClassStart1,
  kClassEnd1 = kClassStart1 + 3,
  kWarehouse = kClassEnd1 + 3,
  kWarehouseCode,
  kSystemKind,
  kProductKind,
  kStockKind,
  kAccountKind,
  kRealStart,
  kRealEnd,
  kTaxIncluded,
  kTaxCode,
  kReducedSales,
  kReducedPurchase,
  kProductColumnCount
};
static_assert(std::size(kProductColumns) == kProductColumnCount);

// Where the columns are in a recordset's fields (-1: it has none of that name), found once for
// the fields of a product read: a slip's lines read many products of the same fields.
struct ProductColumns {
  explicit ProductColumns(const ado::Recordset& master) {
    for (size_t c = 0; c < kProductColumnCount; ++c)
      at[c] = master.FieldIndex(kProductColumns[c]);
  }
  int32_t at[kProductColumnCount];
};

// The column's value in the current row; a column the row lacks fails as a read by name fails.
// `row` holds the current row's values (RowValues).
const com::Variant& ProductValue(const ado::Recordset& master, std::span<const com::Variant> row,
                                 const ProductColumns& columns, size_t column) {
  const int32_t index = columns.at[column];
  if (index < 0)
    static_cast<void>(master.GetValue(kProductColumns[column]));  // throws
  return row[static_cast<size_t>(index)];
}

}  // namespace

ProductMasterRow ReadProductMasterRow(const ado::Recordset& master) {
  const std::shared_ptr<const ProductColumns> columns = ado::FieldsKeyed<ProductColumns>::Get(
      {&master}, kProductColumns, "", [&] { return ProductColumns(master); });
  const std::span<const com::Variant> row = master.RowValues();  // fetched once
  const auto value = [&](size_t column) -> const com::Variant& {
    return ProductValue(master, row, *columns, column);
  };
  ProductMasterRow product;
  product.oldId = LongValue(value(kOldId));
  // A longer master code never overruns the slips' fields.
  product.code = com::text::Left(TextValue(value(kScd)), ProductMasterRow::kCodeLength);
  for (size_t i = 0; i < 3; ++i) {
    product.classStart[i] = LongValue(value(kClassStart1 + i));
    product.classEnd[i] = LongValue(value(kClassEnd1 + i));
  }
  product.warehouseOldId = LongValue(value(kWarehouse));
  product.warehouseCode = TextValue(value(kWarehouseCode));
  product.systemKind = ShortValue(value(kSystemKind));
  product.productKind = ShortValue(value(kProductKind));
  product.stockKind = ShortValue(value(kStockKind));
  product.accountKind = ShortValue(value(kAccountKind));
  product.realStart = LongValue(value(kRealStart));
  product.realEnd = LongValue(value(kRealEnd));
  product.taxIncluded = ShortValue(value(kTaxIncluded));
  product.taxCode = ShortValue(value(kTaxCode));
  product.reducedSales = ShortValue(value(kReducedSales));
  product.reducedPurchase = ShortValue(value(kReducedPurchase));
  return product;
}

std::span<const std::string_view> ProductMasterRowColumns() {
  return kProductColumns;
}

WarehouseMasterRow ReadWarehouseMasterRow(const ado::Recordset& master) {
  return {LongValue(master, "NEmsOldID"), TextValue(master, "NEmsCode")};
}

}  // namespace framework
