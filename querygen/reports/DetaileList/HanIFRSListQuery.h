// The IFRS sales list: sales slips (kind 50) of a period on the arrival basis (NDfhKijun 1, 2)
// whose third date lies after the period or is unset, optionally only those linked to an
// accounting document of standard type 1; one row per slip (lKeyType 0) or per slip line (any
// other lKeyType).
//
// Two statements, nested:
//   source  SELECT HEAD.*, DITL.* FROM NDfh HEAD INNER JOIN NDf DITL ON ... (every filter in the
//           ON clause) [accounting link], current and archived tables joined by "UNION ALL "
//   list    SELECT <keys, grouped columns> FROM ( <source> ) TEMPNDF <master joins on TEMPNDF>
//           <stock joins> GROUP BY <key columns> <slip or line columns> ORDER BY Key1Code,
//           Key2Code
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

std::string MakeHanIFRSDetailList(int32_t keyType, const ConditionReader& condition);

}  // namespace qgen
