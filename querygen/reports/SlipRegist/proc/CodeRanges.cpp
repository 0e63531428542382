/*
 * Turns a pair of code bounds into an inner join to the master and a range test on its code
 * column. The join has to be written first, because the test names the master's alias.
 */
#include "querygen/reports/SlipRegist/proc/CodeRanges.h"

#include <string>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qproc {

void AddCodeRangeJoin(CQCraftman& q, const ConditionReader& condition, const CodeRange& range,
                      std::string_view slipAlias, std::string_view slipColumn) {
  std::string from = condition.ReadConditionText(range.fromField);
  bool present = CQCraftman::IsBlankText(&from) == 0;
  if (!present) {
    std::string to = condition.ReadConditionText(range.toField);
    present = CQCraftman::IsBlankText(&to) == 0;
  }
  // An inner join drops slips without a matching master row, so a range with no bounds must not
  // join.
  if (present)
    q.AddJoin(qgen::kInnerJoin, range.table, range.alias, slipAlias, slipColumn);
}

void AddCodeRangeCondition(CQCraftman& q, const ConditionReader& condition,
                           const CodeRange& range) {
  auto [from, to] = condition.ReadConditionTextRange(range.fromField, range.toField);
  const std::string column = CQCraftman::Format("%s.%s", range.alias, range.codeColumn);
  q.AppendCondition(1, CQCraftman::MakeTextRange(column, from, to));
}

}  // namespace qproc
