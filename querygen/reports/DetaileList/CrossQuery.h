// The cross detail list: the lines of one side of the warehouse-to-warehouse slips (header kind
// 70; lines 71 shipping, 72 receiving) over the current and the archived sales slip tables.
//
// Shape of the text (keys bare, no line-kind condition):
//   ( SELECT <keys, header, line> FROM NDfh HEAD INNER JOIN NDf DITL
//       ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND <classes> AND ( DITL.NDfDkbn = 71|72 )
//       AND ( HEAD.NDfhDkbn = 70 ) [AND <date>] [AND <approval>] <product, warehouse joins>
//       <key joins> [WHERE <ranges>]
//     UNION ALL <the same over OldNDfh/OldNDf> ) ORDER BY ...
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeCrossDetailList(const ConditionReader& condition);

}  // namespace qgen
