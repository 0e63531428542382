// The sales and purchase detail lists: the lines of sales slips (kind 50) or purchase slips
// (kind 10) under two keys, over the current and the archived sales slip tables.
//
// Shape of the text: two halves without parentheses and the sort,
//   SELECT <keys, slip, line, 1 AS CurOldType> FROM NDfh HEAD INNER JOIN NDf DITL
//     ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND <classes> AND <kind> [AND <slip classes>]
//     [AND <date>] [purchase: AND <account> AND <line kinds>] [AND <approval>]
//     [sales: AND <arrival filter>] <joins> [sales: WHERE <line kinds>] [<ranges>]
//   UNION ALL <the same over OldNDfh/OldNDf with 0 AS CurOldType> ORDER BY ...
// On the purchase list the first non-empty range opens the WHERE clause.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeSalesDetailList(const ConditionReader& condition);
std::string MakePurchaseDetailList(const ConditionReader& condition);

}  // namespace qgen
