// The page body of the form-engine output's slip forms (SH_Out 15, SH_Yosi 1, 4, 7): one row per
// slip of the statement from the cursor on, as many as the page holds (MaxBodyCount).
//
//   sales and purchase slips   one row for the consecutive lines of a slip (NDfhID), its tax line
//                              (NDfMkbn 7) passed over: dates (NSstKancyo 0), party, the slip's
//                              total and taxes, the lines' amounts by tax column (PrNKingaku2 to
//                              4), the direct-delivery name, the memo (SH_Inji2 1)
//   receipt and payment lines  one row each: date, party, memo (SH_Inji4 1), amount, bill due
//                              date, way of paying; bill lines of the same slip after a row paid
//                              in other ways merged into it (FormBodyFields.h)
//   any other row (the per-rate summary, kind 99)  a row of its own with the common fields
//
// A row is stored when the next one begins or the statement's rows end, so a slip never spreads
// over two pages; every row is finished (amounts, stored, counted) before the next begins. Every
// row carries the common fields (FormBodyFields.h, without the line's reserve fields). A statement
// without slip rows gets the blank row. Answers whether the statement's rows are done; otherwise
// the row at the cursor begins the next page. Failures are raised as COM errors; rows stored
// before stay on the page.
#pragma once

#include <string>

#include "server/statement/print/PrintState.h"

namespace nsst {

bool MakeSlipSummaryBody(PrintState& state, const std::string& userContext);

}  // namespace nsst
