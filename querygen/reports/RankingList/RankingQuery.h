// The ranking texts. One branch over the sales-family slip tables selects one row per slip line
// of the period with its three key columns and its measures; the statement unites the branch over
// the current and over the archived tables and totals it per key combination:
//
//   SELECT DATA.Key1ID, … SUM( DATA.kingaku ) AS kingaku … FROM (<branch on NDfh/NDf>
//   UNION ALL <branch on OldNDfh/OldNDf>) DATA GROUP BY … [ORDER BY … <measure> DESC, …]
//
// A branch is "SELECT <list>FROM %s HEAD INNER JOIN %s DITL ON  ( … ) " followed by everything
// that restricts the lines (condition classes, slip kind, slip classes, line kinds, period,
// arrival or account) inside that ON clause, then the master joins of the keys and last a WHERE
// clause with the range items, if any. The sales ranking (customers, slip kind 50) also totals the
// gross profit; the purchase ranking (suppliers, slip kind 10) keeps each purchase account apart
// and reads the one account sh_kmk.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

enum class RankingSide { kSales, kPurchase };

// The finished statement. Throws E_INVALIDARG when no slip class is chosen (the class condition
// would be empty between two "AND "), and the recordset's failures.
std::string MakeRankingQuery(RankingSide side, const ConditionReader& condition);

}  // namespace qgen
