// A product as the sales slip server answers it for a slip line, and the detail line built from
// it: the line is emptied (its sticky note kept) and takes the product's names, kinds, digits,
// warehouse, tax treatment and the prices of its line kind.
#pragma once

#include <cstdint>
#include <string>

#include "client/sales/SalesSlipRecords.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"

namespace j6360 {

struct ProductRecord {
  int32_t result = 0;
  int32_t oldId = 0;
  std::u16string code, name, standard, color, size, unit, warehouseCode;
  int32_t warehouseOldId = 0;
  int16_t systemKind = 0, lineKind = 0, stockClass = 0, taxKind = 0, komi = 0, komi2 = 0;
  int16_t priceDecimals = 0, quantityDecimals = 0, pieces = 0, salesKind = 0, cases = 0;
  int16_t reducedTaxHan = 0, reducedTaxShi = 0;
  int32_t salesExpression = 0;
  com::Currency quantity, standardPrice, unitPrice, cost, purchaseTaxRate;
  com::Currency items[3];
};

class ProductRow {
 public:
  // The first row of the server's answer (layout "NSmsmResult").
  static ProductRecord Read(ado::Recordset& answer);
  // Line `line` rebuilt from `product`; `customerKomi` is the tax inclusion the customer gives a
  // product that leaves it open, `today` the entry date.
  static void Put(const ProductRecord& product, SalesSlipLine& line, int16_t customerKomi,
                  int32_t today);
};

}  // namespace j6360
