// The calculation text: the monthly-total rows of one data kind (sh_dkbn) and one account side
// (sh_kkbn 2: sales slips, kind 50; any other value: purchase slips, kind 10) computed afresh from
// the slip lines of the current and the archived slip tables, in the columns of NMon.
//
// Shape of the text:
//
//   SELECT NMON.NMonKkbn AS NMonKkbn, <data kind> AS NMonDkbn, ... SUM(...) ... FROM (
//     <slip-line text over NDfh, NDf>       one row per counted slip line: its keys, account
//     UNION ALL                             kind, month and figures
//     <slip-line text over OldNDfh, OldNDf>
//   ) NMON GROUP BY <account kind, month, first key, second key> ORDER BY <the same>
//
// The slip-line text is built once with two table slots and filled twice (StatementScan.h); it
// holds numbers and column names only.
//
// Month of a line: the month after its own (NDfY, NDfM) when its slip is dated before
// sh_startdate or its day NDfD is after the closing day sh_monthsmb; else its own month. Lines
// counted: slips of condition class 1 and class 0-4, 8, 9 and 7 (sales) or 5 (purchase), dated
// in the period (sh_startdateex .. sh_enddateex when either holds a value, else sh_startdate ..
// sh_enddate); lines of kind below 4, and of kind 7 with NDfKomi 1 (for data kinds 60 and 80
// only on slips of a class other than 7).
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_dkbn, sh_kkbn, sh_monthsmb, sh_startdate, sh_startdateex, sh_enddateex on every call
// and sh_enddate only when neither extended date holds a value.
std::string MakeNMonCalculationQuery(const ConditionReader& condition);

}  // namespace qgen
