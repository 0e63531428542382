// The page loop of a statement print run:
//
//   StartStatementRun   the statements of the print conditions computed, the first one to print
//                       loaded (registering parties on the way, PartyCursor.h) and page 1 made;
//                       EndOfPage at once when there is none
//   MakeNextPage        the next page: the copy of the page just made where copies are printed
//                       (SH_Yosi 3 to 8, SH_Hikae 1), else a main page: three statements a page
//                       (SH_Yosi 5, 8), or one statement's lines as many as fit, a statement
//                       running over as many pages as it needs; on the form-engine output
//                       (SH_Out 15) one statement's header and the body of its form's builder
//                       (SlipDetailRows.h, SlipSummaryBody.h, FormBodyFields.h), no copies
//
// A client reads the current page after StartStatementRun when CurrentPage is 1 or more, then
// calls Next while EndOfPage is FALSE. MakeNextPage after the last page answers E_FAIL and changes
// nothing, on every output. A statement over several pages keeps its number. A page ends before
// a slip line that adds two rows where only one fits (unless the page is still empty); no page
// holds more than MaxBodyCount rows but for that case and the per-rate summary rows that close a
// statement on the form engine's item lines.
//
// The customer-block mode (SH_Bunrui 0, SH_Page 1, SH_Out not 5) starts a page at each further
// customer of a statement with the customer's totals, passes over the statement's own block until
// the other customers are printed and comes back to it (resumeEda).
#pragma once

#include <string>

#include "platform/com/HResult.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/print/PrintState.h"

namespace nsst {

void StartStatementRun(PrintState& state, const StatementCall& call, const std::string& caller);
com::HRESULT MakeNextPage(PrintState& state, const StatementCall& call, const std::string& caller);

}  // namespace nsst
