/*
 * Copies columns of one master row into the structs ProductRow and WarehouseRow. Both readers take
 * the row the recordset currently stands on and don't move it, so the caller must position it on a
 * row first. Numbers go through Long and Short, strings through Text.
 */
#include "server/sales/SalesMasterRows.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "server/sales/SalesRowValues.h"

namespace nuvndfregist {
namespace {

constexpr auto Long = LongValue;
constexpr auto Short = ShortValue;

// Null and empty are tested before ToText, so a column without a value gives "" and can't be told
// apart afterwards from a stored empty string.
std::string Text(const ado::Recordset& row, std::string_view column) {
  const com::Variant value = row.GetValue(column);
  return value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
}

}  // namespace

ProductRow ReadProductRow(const ado::Recordset& master) {
  ProductRow row;
  row.oldId = Long(master, "NSmsmOldID");
  row.code = Text(master, "NSmsmScd");
  row.classStart1 = Long(master, "NSmsmKbnRealStartDate1");
  row.classEnd1 = Long(master, "NSmsmKbnRealEndDate1");
  row.classStart2 = Long(master, "NSmsmKbnRealStartDate2");
  row.classEnd2 = Long(master, "NSmsmKbnRealEndDate2");
  row.classStart3 = Long(master, "NSmsmKbnRealStartDate3");
  row.classEnd3 = Long(master, "NSmsmKbnRealEndDate3");
  // Warehouse id and code come from the product row's own columns; no warehouse row is read for
  // them.
  row.warehouseOldId = Long(master, "NSmsmNEmsSoOldID");
  row.warehouseCode = Text(master, "NSmsmSoukoCode");
  row.systemKind = Short(master, "NSmsmSyskbn");
  row.lineKind = Short(master, "NSmsmMkbn");
  row.taxClass = Short(master, "NSmsmZkbn");
  row.accountKind = Short(master, "NSmsmKo");
  row.realStart = Long(master, "NSmsmRealStartDate");
  row.realEnd = Long(master, "NSmsmRealEndDate");
  row.taxIncluded = Short(master, "NSmsmKomi");
  row.taxKind = Short(master, "NSmsmTax");
  row.reducedSales = Short(master, "NSmsmReducedTaxHan");
  row.reducedPurchase = Short(master, "NSmsmReducedTaxShi");
  return row;
}

WarehouseRow ReadWarehouseRow(const ado::Recordset& master) {
  return {Long(master, "NEmsOldID"), Text(master, "NEmsCode")};
}

}  // namespace nuvndfregist
