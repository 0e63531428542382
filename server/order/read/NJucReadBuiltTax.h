// The consumption tax of an order slip the server built from an estimate: one tax line (line kind
// 7) per tax group, and the company's rounding of amounts recomputed from a unit price.
//
// A tax group is the lines of one tax rate NJucdTaxRate and one tax code kind NJucdTaxCodeKbn, in
// the order the groups are first met. Only tax-exclusive lines (NJucdKomi not 1) of a kind other
// than 4 (no tax) and a rate other than 0 take part. By the header's tax kind NJuchTax:
//
//   NJuchTax        tax lines         the groups' fractions (NJucdHasu)
//   0, 4, 5         none              -
//   1, 2            one per group     their whole part, rounded down, moves into the tax
//   3 and others    one per group     stay fractions
//
// A tax line carries the group's tax (NJucdSotozei) and fraction (NJucdHasu), and the product and
// tax code of the group's line of the largest amount (of the smallest when the tax is not
// positive; the first of equal amounts). A group whose tax and fraction are both 0 makes none.
#pragma once

#include <cstdint>

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

// Appends the tax lines of the header's current row to `lines`, through a clone of the lines, so
// neither cursor moves. The recordsets' errors are raised as COM errors.
void AddSlipTaxLines(ado::Recordset& header, ado::Recordset& lines);

// The company's fraction-handling setting of the side of `slipKind` (50, 60, 80 and 90 the sales
// side, other kinds the purchase side) as a rounding mode: a stored 0 gives 1, 1 gives 0, others
// as stored. NJUCREG_E_CREATE_IF when the company settings cannot be read through their
// component; no company row is the recordset's COM error.
int16_t GetRoundingMode(const OrderCall& call, int16_t slipKind);

}  // namespace nuvnjucregist::read
