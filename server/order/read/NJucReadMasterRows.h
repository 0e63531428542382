// The product and warehouse master rows as the order slip's line readers keep them, filled from
// the current row of a master recordset (the product list's NSmsm rows, the warehouse list's NEms
// rows). Numbers read NULL as 0 and fail loudly on a value that is no number; texts read NULL as
// "" and are cut to the widths the slip's fields hold.
#pragma once

#include <cstdint>
#include <string>

namespace ado {
class Recordset;
}

namespace nuvnjucregist::read {

struct ProductRecord {
  static constexpr size_t kCodeLength = 13;
  static constexpr size_t kWarehouseCodeLength = 4;

  int32_t oldId = 0;            // NSmsmOldID
  std::string code;             // NSmsmScd
  int32_t classStart[3]{};      // NSmsmKbnRealStartDate1..3
  int32_t classEnd[3]{};        // NSmsmKbnRealEndDate1..3
  int32_t warehouseOldId = 0;   // NSmsmNEmsSoOldID, the product's own warehouse
  std::string warehouseCode;    // NSmsmSoukoCode
  int16_t systemKind = 0;       // NSmsmSyskbn
  int16_t productKind = 0;      // NSmsmMkbn
  int16_t stockKind = 0;        // NSmsmZkbn
  int16_t taxIncluded = 0;      // NSmsmKomi
  int16_t taxCode = 0;          // NSmsmTax
  int16_t reducedSales = 0;     // NSmsmReducedTaxHan
  int16_t reducedPurchase = 0;  // NSmsmReducedTaxShi

  // Whether the product may be used on a slip dated `date`: a product of kind 4 always; any other
  // only while `date` lies in each of its three class periods (start included, end excluded).
  bool IsValidAt(int32_t date) const;
};

struct WarehouseRecord {
  static constexpr size_t kCodeLength = 5;

  int32_t oldId = 0;  // NEmsOldID
  std::string code;   // NEmsCode
};

// The record of the current row; the recordset's errors pass through (no current row, a column
// the row lacks, a value that is no number).
ProductRecord ReadProductRow(const ado::Recordset& master);
WarehouseRecord ReadWarehouseRow(const ado::Recordset& master);

}  // namespace nuvnjucregist::read
