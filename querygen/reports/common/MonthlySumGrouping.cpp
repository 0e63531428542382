/*
 * Finishes a monthly sum query by appending an optional master filter, then GROUP BY and ORDER BY
 * over the same columns, as sh_type selects.
 */
#include "querygen/reports/common/MonthlySumGrouping.h"

#include <cstdint>
#include <string>

#include "querygen/builder/BuilderError.h"

namespace qgen {

void AddMonthlySumGrouping(CQCraftman& q, const ConditionReader& condition,
                           std::string_view table) {
  const int32_t grouping = condition.ReadConditionNumber("sh_type");
  if (grouping == 0) {
    // The two empty texts fill the slots that hold the separator and the master column in the
    // other grouping.
    q.AddConditionFormat(kConnectorNone, "GROUP BY %sKkbn, %sYm%s%s ", table, table, "", "");
    q.AddConditionFormat(kConnectorNone, "ORDER BY %sKkbn, %sYm%s%s ", table, table, "", "");
  } else if (grouping == 1 || grouping == 2) {
    const std::string column = std::string(table) + (grouping == 1 ? "OldID" : "OldID2");
    // Continues the caller's WHERE with AND, so it must precede GROUP BY. Table NMon with sh_type
    // 2 filters on NMonOldID2.
    q.AddCompare(kConnectorAnd, kOpEqual, column, condition.ReadConditionNumber("sh_mstoldid"));
    q.AddConditionFormat(kConnectorNone, "GROUP BY %sKkbn, %sYm%s%s ", table, table, ", ", column);
    q.AddConditionFormat(kConnectorNone, "ORDER BY %sKkbn, %sYm%s%s ", table, table, ", ", column);
  } else {
    ThrowInvalidArgument(CQCraftman::Format(
        "sh_type %ld is no grouping of the sums (0 by month, 1 by master, 2 by second master)",
        grouping));
  }
}

}  // namespace qgen
