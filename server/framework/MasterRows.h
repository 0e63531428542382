// The product and warehouse master rows as the sales, order and shipment servers keep them,
// filled from the current row of a master recordset (the product list's NSmsm rows, the warehouse
// list's NEms rows). Numbers read NULL as 0 and fail loudly on a value that is no number; texts
// read NULL as "". The product code is cut to its 13 characters (the master column's width); the
// warehouse codes are kept whole (a module whose fields are narrower cuts them itself).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ado {
class Recordset;
}

namespace framework {

struct ProductMasterRow {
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
  int16_t accountKind = 0;      // NSmsmKo, the purchase account kind
  int32_t realStart = 0;        // NSmsmRealStartDate, the product's own period
  int32_t realEnd = 0;          // NSmsmRealEndDate
  int16_t taxIncluded = 0;      // NSmsmKomi
  int16_t taxCode = 0;          // NSmsmTax
  int16_t reducedSales = 0;     // NSmsmReducedTaxHan
  int16_t reducedPurchase = 0;  // NSmsmReducedTaxShi

  // Whether the product may be used on a slip dated `date`: a product of kind 4 always; any other
  // only while `date` lies in each of its three class periods (start included, end excluded).
  bool IsValidAt(int32_t date) const;
};

struct WarehouseMasterRow {
  int32_t oldId = 0;  // NEmsOldID
  std::string code;   // NEmsCode
};

// Whether a partner (the row of the master whose columns begin with `prefix`, "NTmsm" or
// "NRmsm") may stand on a slip dated `date`: its three class periods (KbnRealStartDate1 ..
// KbnRealEndDate3) and its staff period (EmpRealStartDate, EmpRealEndDate) take the date in.
bool PartnerPeriodsHold(const ado::Recordset& partner, std::string_view prefix, int32_t date);
// Whether the employee row's department period (EmployeeSoshikiRealStartDate,
// EmployeeSoshikiRealEndDate) takes in `date`.
bool EmployeeDepartmentHolds(const ado::Recordset& employee, int32_t date);

// The row of the current record; the recordset's errors pass through (no current record, a column
// the row lacks, a value that is no number).
ProductMasterRow ReadProductMasterRow(const ado::Recordset& master);
// The product master's columns ReadProductMasterRow reads, for a read of those alone.
std::span<const std::string_view> ProductMasterRowColumns();
WarehouseMasterRow ReadWarehouseMasterRow(const ado::Recordset& master);

}  // namespace framework
