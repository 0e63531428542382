// The shipment detail list of the sales slip tables: the lines of shipment slips (kind 30) under
// two keys, over the current and the archived tables.
//
// Shape of the text:
//   ( SELECT <keys, slip, line, 1 AS CurOldType> FROM NDfh HEAD INNER JOIN NDf DITL
//       ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND <classes> AND <kind 30> [AND <date>]
//       [AND <slip number>] [AND <approval>] <ten fixed joins> <key joins>
//       WHERE <line kinds> [AND <ranges>]
//     UNION ALL <the same over OldNDfh/OldNDf with 0 AS CurOldType> ) ORDER BY ...
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeShipmentDetailList(const ConditionReader& condition);

}  // namespace qgen
