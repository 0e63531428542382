// The period comparison text: the monthly totals of period A and period B side by side, one row
// per combination of up to three keys.
//
//   SELECT NMON.Key1ID, MIN(NMON.Key1Code) ..., SUM( NMON.Suryo1 ) ... FROM (
//     SELECT <key columns>, <quantity places> AS Sketa,
//            CASE WHEN NMON_BASE.NMonYm BETWEEN <A> THEN <figure> ELSE 0 END AS <figure>1, ...
//            CASE WHEN NMON_BASE.NMonYm BETWEEN <B> THEN <figure> ELSE 0 END AS <figure>2, ...
//     FROM NMon NMON_BASE <joins of key 3>
//     WHERE <account kind> AND <data kind of key 3> AND ( <period A> OR <period B> )
//       AND <code ranges>
//   ) NMON GROUP BY <key IDs> ORDER BY <key codes>
//
// The figures are quantity and amount (net of the inner tax when sh_intaxout is 1) on both sides,
// and net sales and gross profit on the sales side. nKkbn 2 is the sales side (account kind 2,
// switch sh_customertotal); any other value the purchase side (account kind sh_kmk, switch
// sh_vendortotal). A row counted in both periods fills both sets of columns.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

std::string MakePeriodComparisonQuery(int16_t side, const ConditionReader& condition);

}  // namespace qgen
