// The master rows the slip readers and checks keep per call: a product row and a warehouse row
// each copied from one row of the product or warehouse master reader, and the caches that hold
// them by history id. Indexing a cache by an id it lacks inserts a zeroed row (the map's
// operator[]); a plain find leaves it alone.
//
//   product row field         master column              type
//   oldId                     NSmsmOldID                 long
//   code                      NSmsmScd                   text (13)
//   classStart1 .. 3          NSmsmKbnRealStartDate1..3  long yyyymmdd
//   classEnd1 .. 3            NSmsmKbnRealEndDate1..3    long yyyymmdd
//   warehouseOldId            NSmsmNEmsSoOldID           long
//   warehouseCode             NSmsmSoukoCode             text (4)
//   systemKind, lineKind,     NSmsmSyskbn, NSmsmMkbn,    short
//   taxClass, accountKind     NSmsmZkbn, NSmsmKo
//   realStart, realEnd        NSmsmRealStartDate/EndDate long yyyymmdd
//   taxIncluded, taxKind      NSmsmKomi, NSmsmTax        short
//   reducedSales, -Purchase   NSmsmReducedTaxHan/Shi     short
//
//   warehouse row field       master column              type
//   oldId                     NEmsOldID                  long
//   code                      NEmsCode                   text (5)
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ado {
class Recordset;
}

namespace nuvndfregist {

struct ProductRow {
  int32_t oldId = 0;
  std::string code;
  int32_t classStart1 = 0;
  int32_t classEnd1 = 0;
  int32_t classStart2 = 0;
  int32_t classEnd2 = 0;
  int32_t classStart3 = 0;
  int32_t classEnd3 = 0;
  int32_t warehouseOldId = 0;
  std::string warehouseCode;
  int16_t systemKind = 0;
  int16_t lineKind = 0;
  int16_t taxClass = 0;
  int16_t accountKind = 0;
  int32_t realStart = 0;
  int32_t realEnd = 0;
  int16_t taxIncluded = 0;
  int16_t taxKind = 0;
  int16_t reducedSales = 0;
  int16_t reducedPurchase = 0;
};

struct WarehouseRow {
  int32_t oldId = 0;
  std::string code;
};

using ProductCache = std::map<int32_t, ProductRow>;
using WarehouseCache = std::map<int32_t, WarehouseRow>;

// The current row of a product master answer as a product row. A NULL column gives 0 or the
// empty text; a missing column or a value that does not convert throws the recordset's
// com::ComError.
ProductRow ReadProductRow(const ado::Recordset& master);
// The same for a warehouse master answer.
WarehouseRow ReadWarehouseRow(const ado::Recordset& master);

}  // namespace nuvndfregist
