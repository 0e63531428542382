// The completion detail list: completion slips (kind 10, method 1, HEADH/DITLH) with the detail
// slips (kind 30, HEAD/DITL) that point at them, all in the sales slip tables. Each side may be
// current or archived, so the text is one statement four times, joined by "UNION ALL ":
//   completion NDfh/NDf with detail NDfh/NDf, OldNDfh/OldNDf with OldNDfh/OldNDf,
//   OldNDfh/OldNDf with NDfh/NDf, NDfh/NDf with OldNDfh/OldNDf;
// then the builder's ORDER BY. The second key is the list kind: 50 by completed product, 51 by
// detail product; any other kind has no order and the call fails with E_INVALIDARG.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeKanseiDetailList(const ConditionReader& condition);

}  // namespace qgen
