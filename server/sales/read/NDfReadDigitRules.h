// The digit rules of a product row: its unit prices keep NSmsmTketa decimals and its quantities
// NSmsmSketa decimals, and neither may pass what those digits can show.
//
//   price bounds (NSmsmBaika, NSmsmGen, NSmsmHyo of a finished row; outside becomes 0)
//     NSmsmTketa 1: ±9,999,999.9   2: ±999,999.99   0, other, empty or NULL: ±999,999,999
//   quantity bounds and rounding code (FitQuantityDigits)
//     NSmsmSketa 0: ±9,999,999 (8)   1: ±999,999 (7)   2: ±99,999 (6)   other: ±9,999 (5)
//
// Both ends of a bound are inside. Fitting rounds halves away from zero (the rounding codes 9
// and 6 of a price, 8 to 5 of a quantity, nuvtools::ConvertQuantityPrecision).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"

namespace nuvndfregist {

// Writes 0 into each of NSmsmBaika, NSmsmGen and NSmsmHyo of the row's current record that holds
// a value (neither EMPTY nor NULL) outside the bounds of the row's NSmsmTketa.
void BoundRowPrices(ado::Recordset& row);

// The price fitted to the row's NSmsmTketa: rounded to that many decimals when it carries more,
// otherwise unchanged.
com::Currency FitPriceDigits(const ado::Recordset& row, com::Currency price);

// Writes NDfSuryo = the quantity (held with `fromDigits` decimals) fitted to the row's
// NSmsmSketa, and commits the row; true. A quantity outside the bounds writes nothing: false.
bool FitQuantityDigits(com::Currency quantity, int16_t fromDigits, ado::Recordset& row);

}  // namespace nuvndfregist
