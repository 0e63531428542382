// The IFRS list summary: the lines of the arrival-basis sales slips (slip kind 50, NDfhKijun 1 or
// 2) dated in the period whose arrival date lies after the period's end or is not set, totalled
// under three keys of the customer side (lKeyType 0) or the product side (any other value).
//
// Three levels: the work rows (every column of header and line, "HEAD.*, DITL.* ", current and
// archive tables joined by "UNION ALL ") stand as the derived table TEMPNDF; a select over TEMPNDF
// with its masters gives each line's keys and measures; the outer select groups by the keys:
//
//   SELECT <totals> FROM (SELECT <line row> FROM ( <rows over NDfh/NDf> UNION ALL
//     <rows over OldNDfh/OldNDf> )  TEMPNDF <fixed joins> <key joins> <stock joins> ) DATA
//   GROUP BY <keys> ORDER BY <key codes>
//
// Fields: sh_enddate, sh_startdate, the slip class switches sh_dispkakeproceeds,
// sh_dispcashincome, sh_dispcard, sh_dispothers, sh_dispothers2 to 4 (on when their low 16 bits
// are not 0; none on: every class), sh_uriagedispmode (1: only slips linked to a journal slip of
// accounting standard 1), and the keys of the chosen side: sh_goto_syukei_type_customer,
// sh_betu_type_customer, sh_betusyukei_type_customer, or the same with _goods.
#pragma once

#include <cstdint>
#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen::summary {

std::string MakeIfrsListSummaryQuery(int32_t keyType, const ConditionReader& condition);

}  // namespace qgen::summary
