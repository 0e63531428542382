// The last steps of a sales slip built from a source slip, and the amount rounding its line step
// uses. Nothing here reaches the database but the company settings row.
//
// Consumption-tax lines (AddTaxLines): for the tax modes that tax the slip as a whole, one line
// of kind 7 per tax group, a group being one pair of rate and tax code kind, in the order of the
// group's first line:
//
//   NDfhTax      tax lines   remainder of the group
//   0, 4, 5      none
//   1, 2         yes         its whole units moved into the tax, the rest kept
//   any other    yes         kept as summed
//
// Lines with the tax included (NDfKomi 1), lines of kind 4 and lines at rate 0 belong to no
// group; a group whose tax and remainder are both 0 gets no line. A tax line names the product,
// account kind and tax code of the group's largest line when its tax is positive, else of its
// smallest.
//
// Totals (CalcSlipTotals): NDfhKingaku1 the lines' amounts, NDfhKingaku2 the tax lines' tax (0
// in mode 4), NDfhKingaku3 the lines' included tax. When goods and tax together leave
// ±kMaxSlipAmount, the goods total shows the limit with the total's sign and the two taxes 0.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist {

// Line amounts and slip totals are held within ± this.
inline constexpr int64_t kMaxSlipAmount = 9'999'999'999;

// Appends the tax lines to `lines` (layout "NDfID") for the header's tax mode and answers S_OK.
// `header` is on its row; `lines` holds the taken lines. Recordset failures pass as COM errors.
com::HRESULT AddTaxLines(ado::Recordset& header, ado::Recordset& lines);

// Writes NDfhKingaku1..3 of the header's row from `lines` and updates the row; answers S_OK.
com::HRESULT CalcSlipTotals(ado::Recordset& header, ado::Recordset& lines);

// The company's fraction setting for the side of slip kind `kind`: the sales setting for 25, 50,
// 60, 80 and 90, the purchase setting for any other kind, in the partners' coding (a stored 0
// answers 1, 1 answers 0, others as stored). NDFREG_E_CREATE_IF when the company settings
// component cannot be created.
int16_t GetRoundingSettings(ReadCall& call, int16_t kind);

// The amount of `quantity` at `unitPrice` under the fraction setting `fraction`
// (GetRoundingSettings of the slip kind), or, at a price of 0, the reference amount scaled by
// quantity ÷ reference quantity; rounded to whole units by the setting and held within
// ±kMaxSlipAmount. With neither a price nor a reference quantity the reference amount is kept,
// with the quantity's sign, rather than divided by 0.
com::Currency CalcLineAmount(int16_t fraction, com::Currency quantity, com::Currency unitPrice,
                             com::Currency referenceQuantity, com::Currency referenceAmount);

}  // namespace nuvndfregist
