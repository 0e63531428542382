/*
 * Builds the master structs from recordset rows, with the converter chosen by the field: LongValue
 * for ids and the start and end values, ShortValue for kinds and flags, TextValue for codes.
 * Neither function fills a cache or moves the recordset, so positioning it and storing the result
 * are left to the caller.
 */
#include "server/sales/common/SalesMasterRows.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/TextValues.h"
#include "server/sales/common/SalesRowValues.h"

namespace nuvndfregist {

ProductRow ReadProductRow(const ado::Recordset& master) {
  ProductRow row;
  row.oldId = LongValue(master, "NSmsmOldID");
  row.code = nuvtools::TextValue(master, "NSmsmScd");
  // The three start/end pairs are copied as stored, without comparing a start with its end or one
  // pair with another.
  row.classStart1 = LongValue(master, "NSmsmKbnRealStartDate1");
  row.classEnd1 = LongValue(master, "NSmsmKbnRealEndDate1");
  row.classStart2 = LongValue(master, "NSmsmKbnRealStartDate2");
  row.classEnd2 = LongValue(master, "NSmsmKbnRealEndDate2");
  row.classStart3 = LongValue(master, "NSmsmKbnRealStartDate3");
  row.classEnd3 = LongValue(master, "NSmsmKbnRealEndDate3");
  row.warehouseOldId = LongValue(master, "NSmsmNEmsSoOldID");
  row.warehouseCode = nuvtools::TextValue(master, "NSmsmSoukoCode");
  row.systemKind = ShortValue(master, "NSmsmSyskbn");
  row.lineKind = ShortValue(master, "NSmsmMkbn");
  row.taxClass = ShortValue(master, "NSmsmZkbn");
  row.accountKind = ShortValue(master, "NSmsmKo");
  row.realStart = LongValue(master, "NSmsmRealStartDate");
  row.realEnd = LongValue(master, "NSmsmRealEndDate");
  row.taxIncluded = ShortValue(master, "NSmsmKomi");
  row.taxKind = ShortValue(master, "NSmsmTax");
  row.reducedSales = ShortValue(master, "NSmsmReducedTaxHan");
  row.reducedPurchase = ShortValue(master, "NSmsmReducedTaxShi");
  return row;
}

WarehouseRow ReadWarehouseRow(const ado::Recordset& master) {
  // The braces fill WarehouseRow by position, so the id must stay before the code.
  return {LongValue(master, "NEmsOldID"), nuvtools::TextValue(master, "NEmsCode")};
}

}  // namespace nuvndfregist
