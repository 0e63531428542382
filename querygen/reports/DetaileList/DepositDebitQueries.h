// The deposit and debit detail lists: the lines of deposit slips (kind 60, money received from
// customers) or payment slips (kind 20, money paid to suppliers) with their receipt or payment
// kind, under two keys, over the current and the archived sales slip tables.
//
// Shape of the text:
//   ( SELECT <keys, slip, line, sort kind> FROM NDfh HEAD INNER JOIN NDf DITL
//       ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND <classes> AND <kind> [AND <date>]
//       [AND <slip number>] [AND <approval>] [AND <receipt kinds>]
//       [INNER JOIN ( SELECT DISTINCT NDfNHedID FROM NDf DITL WHERE ... ) SELDATA ON ...]
//       <party and project joins> <key joins> [WHERE <ranges>]
//     UNION ALL <the same over OldNDfh/OldNDf> ) ORDER BY ...
// The whole-slip sub-select (sh_dispfukusyu 1) replaces the receipt-kind filter of the lines:
// every line of a slip that has a line of a chosen kind is listed.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeDepositDetailList(const ConditionReader& condition);
std::string MakeDebitDetailList(const ConditionReader& condition);

}  // namespace qgen
