// The product and warehouse master rows the shipment server caches for one call, filled from the
// current row of a master recordset (the product list's NSmsm rows, the warehouse list's NEms
// rows). Numbers read NULL as 0 and fail loudly on a value that is no number; texts read NULL as
// "". The product code is cut to its 13 characters; warehouse codes are kept whole (a code of
// five characters stays five), so a lookup never answers a code that names another warehouse.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ado {
class Recordset;
}

namespace nuvnsykregist {

struct ProductRow {
  static constexpr size_t kCodeLength = 13;

  int32_t oldId = 0;            // NSmsmOldID
  std::string code;             // NSmsmScd
  int32_t classStart[3]{};      // NSmsmKbnRealStartDate1..3
  int32_t classEnd[3]{};        // NSmsmKbnRealEndDate1..3
  int32_t warehouseOldId = 0;   // NSmsmNEmsSoOldID, the product's own warehouse
  std::string warehouseCode;    // NSmsmSoukoCode
  int16_t systemKind = 0;       // NSmsmSyskbn
  int16_t productKind = 0;      // NSmsmMkbn
  int16_t stockKind = 0;        // NSmsmZkbn
  int16_t taxClass = 0;         // NSmsmTax
  int16_t taxIncluded = 0;      // NSmsmKomi
  int16_t reducedSales = 0;     // NSmsmReducedTaxHan
  int16_t reducedPurchase = 0;  // NSmsmReducedTaxShi
};

struct WarehouseRow {
  int32_t oldId = 0;  // NEmsOldID
  std::string code;   // NEmsCode
};

// Keyed by the master's history id; inserting under an id already there replaces the row.
using ProductCache = std::map<int32_t, ProductRow>;
using WarehouseCache = std::map<int32_t, WarehouseRow>;

// The row of the current record; the recordset's errors pass through (no current record, a
// column the row lacks, a value that is no number).
void ReadProductRow(ProductRow& row, const ado::Recordset& master);
void ReadWarehouseRow(WarehouseRow& row, const ado::Recordset& master);

// Whether the product may be put on a line dated `date`: a product of kind 4 always; any other
// when each of its three class periods holds the date (start included, end excluded).
bool IsProductValidAt(const ProductRow& product, int32_t date);

}  // namespace nuvnsykregist
