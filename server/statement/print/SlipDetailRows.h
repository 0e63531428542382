// The page body of the form-engine output's item forms (SH_Out 15, SH_Yosi 0, 3, 6): one row per
// slip row of the statement from the cursor on, as many as the page holds (MaxBodyCount).
//
//   sales and purchase lines   dates (NSstKancyo 0), party, product, tax kind and rate, the
//                              reduced-rate mark (PrNTaxFlg), quantity and price with their
//                              digits, the amount and its tax column (PrNKingaku2 to 4), the
//                              direct-delivery name, tax (purchase tax lines add NDfArari), the
//                              memo (SH_Inji2 1), note, expansion items with the run's digits,
//                              projects by the run's table; the slip's tax line (NDfMkbn 7) is
//                              passed over when the party's tax method (PrNTmsmTax) is 1
//   receipt and payment lines  date, party, memo (SH_Inji4 1), amount, bill due date, way of
//                              paying; bill lines of the same slip after a row paid in other ways
//                              merged into it (FormBodyFields.h)
//   any other row (the per-rate summary, kind 99)  the common fields only, also on a full page
//
// Every row carries the common fields (FormBodyFields.h, with the line's reserve fields). A
// statement without slip rows gets the blank row. Answers whether the statement's rows are done;
// otherwise the row at the cursor begins the next page. Failures are raised as COM errors.
#pragma once

#include <string>

#include "server/statement/print/PrintState.h"

namespace nsst {

bool BuildSlipDetailRows(PrintState& state, const std::string& userContext);

}  // namespace nsst
