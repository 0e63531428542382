// The sales slips and lines the IFRS sales list and its summary read: sales slips (kind 50) of the
// slip classes switched on, without the line kinds 4 and 7, dated within the period (both bounds
// written, 0 included), of recognition basis 1 or 2 and not arrived by the period's end (arrived
// later, or not yet); with sh_uriagedispmode 1 only slips whose first accounting document (and no
// second one) is a current or archived document of standard type 1. Current and archived slips:
//
//   "( " <the rows over NDfh/NDf> "UNION ALL " <the rows over OldNDfh/OldNDf> ") "
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

std::string MakeIfrsSalesRows(const ConditionReader& condition);

}  // namespace qgen
