// The dated master joins of the order-side stock queries. A dated join keeps the master row valid
// at the order date in both its validity windows:
//   <join word> <table> <alias> ON ( <key> = <alias>.<id column> ) AND ( <alias>.<table>StartDate
//   <= D AND D < <alias>.<table>EndDate ) AND ( <alias>.<table>RealStartDate <= D AND D <
//   <alias>.<table>RealEndDate )
// with one blank between all parts and one at the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qgen {

// "INNER JOIN" or "LEFT OUTER JOIN": inner joins keep only rows whose chain is complete.
std::string_view SupplementJoinWord(int32_t supplementType);

std::string MakeStockDatedJoin(std::string_view joinWord, std::string_view table,
                               std::string_view alias, std::string_view key,
                               std::string_view idColumn, int32_t date);
// The three product classifications (EMS_SKBN1..3) and the warehouse (EMS_SOUKO on warehouseKey),
// inner joins.
std::string MakeClassificationJoins(std::string_view warehouseKey, int32_t date);
// The supplier that the stock row names (…RKBN), its classifications, staff member and that
// member's department, then the supplier's ordering supplier (…OKBN) with the same: 14 joins.
std::string MakeSupplierJoinChain(std::string_view joinWord, int32_t date);
// The order slip's staff member (EMP_JKBN) and department (BMN_JKBN).
std::string MakeSlipStaffJoins(std::string_view joinWord, int32_t date);

}  // namespace qgen
