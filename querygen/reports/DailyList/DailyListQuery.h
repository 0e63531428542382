// The daily list text: the lines of the side's slips (nKkbn 2: sales slips 50 of customers of
// master kind 0 or 1; any other value: purchase slips 10 of account subject nKkbn) dated in the
// range, of the slip classes ticked, with one key (sh_goto_type) and the masters valid at
// sh_enddate, from the current and the archived slip tables, sorted for printing. Of a class-7
// slip only its line 10001 is listed, and only with the credit switch; lines above 10001 never.
//
// Shape: ( SELECT <list> FROM NDfh HEAD INNER JOIN NDf DITL ON ( <link> ) AND <condition
// classes> AND <slip kinds> AND ( <classes and lines> ) [AND <account subject>] [AND <dates>]
// <master joins> [WHERE <party conditions>] UNION ALL <the same over OldNDfh and OldNDf> )
// ORDER BY NDfhSort, Key1Code, NDfhYmd1, NDfhDenno, NDfhLink1Code, NDfhID, NDfEda
// With no class switch on there is no class block to write: E_INVALIDARG.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_enddate, the seven class switches of the side, sh_goto_type, sh_startdate, the
// party's code bounds, sh_bumcodeto/from and sh_chargeto/from (upper bounds first).
std::string MakeDailyListQuery(int16_t kkbn, const ConditionReader& condition);

}  // namespace qgen
