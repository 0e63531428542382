/*
 * Builds the SELECT of slip headers of one kind, class 6 and state 1, narrowed by a range of slip
 * numbers, a list of up to eight numbers, or both. With neither given, the slips of that kind,
 * class and state are all selected, ordered by number.
 */
#include "querygen/reports/SlipRegist/AutoMakingQuery.h"

#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

std::string MakeAutoMakingQuery(int16_t kind, const ConditionReader& condition) {
  CQCraftman q;
  q.Append(
      "SELECT NDfhID, NDfhDkbn, NDfhKamoku, NDfhLink1OldID, NDfhTanmei, NDfhTanOldID, "
      "NDfhBmnOldID, NDfhCykOldID, NDfhTekmei, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, "
      "NDfhBunrui, NDfhDenkun, NDfhTax, NDfhYunyu, NDfhPj2ID, NDfhPj3ID, NDfhInt1, NDfhInt2, "
      "NDfhInt3, NDfhInt4, NDfhInt5, NDfhMoney1, NDfhMoney2, NDfhMoney3, NDfhMoney4, NDfhMoney5, "
      "NDfhChar1, NDfhChar2, NDfhChar3, NDfhKijun, NDfhYmd1, NDfhYmd3 FROM NDfh ");
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NDfhDkbn", kind);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NDfhDenku", 6);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NDfhConditionClass", 1);

  // The upper field is spelled without the "no" of the lower one.
  const int32_t to = condition.ReadConditionNumber("sh_contractto");
  const int32_t from = condition.ReadConditionNumber("sh_contractnofrom");
  const std::string range = CQCraftman::MakeRange("NDfhDenno", from, to);

  static constexpr const char* kNumberFields[] = {
      "sh_contractno1", "sh_contractno2", "sh_contractno3", "sh_contractno4",
      "sh_contractno5", "sh_contractno6", "sh_contractno7", "sh_contractno8"};
  std::vector<int32_t> numbers;
  for (const char* field : kNumberFields) {
    const int32_t number = condition.ReadConditionNumber(field);
    // A field of 0 or less counts as not filled in and stays out of the list.
    if (number > 0)
      numbers.push_back(number);
  }
  const std::string list = CQCraftman::MakeInList("NDfhDenno", numbers);

  if (!range.empty() && !list.empty()) {
    // A slip may fit either one: a range of 100 to 200 with 305 in the list selects both. The
    // parentheses keep the OR from freeing the listed slips of the kind, class and state tests
    // above.
    q.Append("AND ( ");
    q.AddCondition(kConnectorNone, range);
    q.AddCondition(kConnectorOr, list);
    q.Append(") ");
  } else {
    // At most one of them is not empty; an empty one adds nothing.
    q.AddCondition(kConnectorAnd, range);
    q.AddCondition(kConnectorAnd, list);
  }
  q.Append("ORDER BY NDfhDenno ASC ");
  return q.GetText();
}

}  // namespace qgen
