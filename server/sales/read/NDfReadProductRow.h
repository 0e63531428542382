// The product row of a slip line (layout "NSmsmResult"), filled from the product master row:
// the product's codes, kinds, digits, names and unit; its warehouse, or the warehouse "0000"
// when an ordinary product's warehouse is no longer valid at the reference date; the line kind
// NDfKu (9 for a product kind other than 0 on a sales- or purchase-side slip); the prices of
// the line's side (NDfReadLinePrices; the stock unit price NSmsmZtan on other kinds); and the
// tax-included flag NSmsmKomi settled by the slip's tax setting NDfhTax and the party's tax
// convention Kan (NSmsmKomi2 keeps the master's own flag).
#pragma once

#include <cstdint>

namespace nuvndfregist {

struct ProductLine;

// Mode 4 makes the row a product of kind 4 whatever the master says (a set component that
// is not stocked); mode 0 keeps the master's kind. Writes and commits the row's current record.
// NDFREG_E_CREATE_IF when the warehouse master reader is needed and cannot be created; a
// warehouse "0000" missing at the date fails as the recordset's COM error.
void BuildProductRow(ProductLine& line, int16_t mode);

}  // namespace nuvndfregist
