// The bill detail lists: the bill lines (NDfKu 3) of deposit slips (kind 60, bills received) or
// payment slips (kind 20, bills issued), over the current and the archived sales slip tables.
// A bill line keeps its bill date in NDfNJucdID.
//
// Shape of the text:
//   ( SELECT <keys, slip, line> FROM NDfh HEAD INNER JOIN NDf DITL
//       ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND <class 1> AND <kind> AND ( DITL.NDfKu = 3 )
//       [AND <date>] [AND <bill date>] <party and project joins> <key joins>
//       [received: WHERE ( HEAD_NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) )] [<range on the first key's
//       code>]
//     UNION ALL <the same over OldNDfh/OldNDf> ) ORDER BY ...
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeAcceptanceReceivableDetailList(const ConditionReader& condition);
std::string MakeAcceptancePayableDetailList(const ConditionReader& condition);

}  // namespace qgen
