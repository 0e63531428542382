// What the form-engine output's body builders (SH_Out 15; SlipDetailRows.h, SlipSummaryBody.h)
// share, on the current row of the statement's slip rows and the current page body row:
//
//   TaxCategoryOf        a slip line's tax column: taxed without tax included (NDfKomi 0),
//                        taxed with tax included (1), untaxed (NDfTax 0 or NDfTaxRate 0); none for
//                        NDfDkbn 7 and for a taxed line with another NDfKomi
//   PaymentKind          the way of paying printed: NDfKu 8 and 9 as 2 (transfer), 10 and 11 as 6
//   WriteCommonFields    the slip number, the slip header's reserve fields (with `lineReserves`
//                        also the line's), check date and user, the own company's registration
//                        number alone, and PrNColTitle11 to 15 of the page header, trimmed
//   MergeBillLines       up to two lines of the same slip (NDfhDenno) that follow a row paid in
//                        other ways (6): one of NDfKu 10 or 11, then one of 11; their amounts
//                        added to `amount` (currency, never cut to whole units); the cursor moved
//                        past them
//   WriteSlipTaxSummaryRow  the one body row of a statement on the tax-summary forms (SH_Yosi 2,
//                        5, 8): the statement's tax and included tax, the registration number,
//                        the header's summary titles, and the slip lines' amounts from the cursor
//                        on by tax column (PrNKingaku2 to 4; sales and purchase lines but
//                        NDfDkbn 7); a statement without slip rows leaves the amounts Null.
//                        Stores the row and leaves the cursor at the end
//
// Failures of the records and conversions are raised as COM errors.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "server/statement/print/PrintState.h"

namespace nsst {

enum class TaxCategory { None, Exclusive, Inclusive, Untaxed };

TaxCategory TaxCategoryOf(const ado::Recordset& line);
int16_t PaymentKind(int16_t ku);
void WriteCommonFields(PrintState& state, bool lineReserves);
com::Currency MergeBillLines(PrintState& state, int32_t slipNumber, com::Currency amount);
void WriteSlipTaxSummaryRow(PrintState& state);

}  // namespace nsst
