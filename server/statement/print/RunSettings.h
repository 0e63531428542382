// What a statement print run loads before its first page, for the form-engine output's item
// lines (SH_Out 15 with SH_Yosi 0, 3 or 6):
//
//   the digit counts of the expansion items (HanExpItemKeta by HanExpItemSkbn): 11, 12, 13 set
//   S1, S2, S3; 21, 22, 23 set U1, U2, U3 on billing statements (output type 1058), 31, 32, 33 on
//   payment statements (1059); any other row is passed over
//   the projects: code and name (trimmed) by PjID, the first row of an ID kept
//   the company's tax code master, which tells the reduced-rate codes of the lines
//
// Every run starts from no digits, no projects and no tax codes, so nothing of an earlier run is
// printed.
// Failures of the components are raised as COM errors.
#pragma once

#include <string>

#include "server/statement/print/PrintState.h"

namespace nsst {

void LoadRunSettings(PrintState& state, const std::string& userContext);

}  // namespace nsst
