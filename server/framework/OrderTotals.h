// The header totals of an order slip (NJuch) are what its lines give, whichever server writes
// the order: the order slip server registering it, the sales and shipment servers rewriting its
// lines as they take them over or give them back, and the order reader proposing a slip.
//
//   NJuchKingaku1  the amount        the lines' NJucdKingaku, tax lines (NJucdMkbn 7) left out
//   NJuchKingaku2  the tax           the tax lines' NJucdSotozei; 0 under the tax method NJuchTax 4
//   NJuchKingaku3  the included tax  the lines' NJucdUchizei, tax lines left out
//
// One arithmetic for all: a header whose totals one road worked out from the lines' amounts and
// rates and another from its tax lines would disagree with itself once the lines went back, and
// the stored totals would follow no line.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"

namespace ado {
class Recordset;
}

namespace framework {

// What a slip's header total holds, in magnitude: the amount and the amount with the tax.
inline constexpr int64_t kSlipTotalLimit = 9'999'999'999;

// Whether `value` lies within ±kSlipTotalLimit.
bool WithinSlipTotalLimit(com::Currency value);

struct OrderTotals {
  com::Currency amount;
  com::Currency tax;
  com::Currency includedTax;

  // Whether the amount and the amount with the tax lie within ±kSlipTotalLimit.
  bool Fit() const;
};

// The totals of `lines` (an NJucd layout, walked through a clone: its cursor stays) for the
// order of `header` (at its row).
OrderTotals SumOrderTotals(const ado::Recordset& header, ado::Recordset& lines);

// Writes the totals into the header's current row (NJuchKingaku1 to 3) and updates it.
void WriteOrderTotals(ado::Recordset& header, const OrderTotals& totals);

}  // namespace framework
