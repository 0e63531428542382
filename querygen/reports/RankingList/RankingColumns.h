// The texts in which the two rankings differ: the branch's select list with its measures, the
// slip classes the switches choose, the order of the measure, and the outer statement's select
// and grouping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/reports/RankingList/RankingQuery.h"

namespace qgen {

class CNDfQCraftman;
class ConditionReader;

// The facts of one twin.
struct RankingTwin {
  int32_t customerSide;          // 1 customer masters, 0 supplier masters
  std::string_view ocdField;     // 1 in it keys the party by its billing party
  int16_t slipKind;              // NDfhDkbn
  int16_t partyKey;              // the party's key kind, always joined
  std::string_view outerSelect;  // the statement up to the first branch
  std::string_view grouping;     // the GROUP BY clause
};

const RankingTwin& TwinOf(RankingSide side);

// The branch's select list: key columns of the three key fields (read from the condition, kinds
// resolved by the builder), the line's quantity, amount and, for sales, gross profit.
std::string MakeRankingSelectList(RankingSide side, const CNDfQCraftman& builder,
                                  const ConditionReader& condition);
// "AND <class condition>AND ( DITL.NDfMkbn IN ( … ) ) ". Throws E_INVALIDARG when every
// switch is off.
std::string MakeSlipClassText(RankingSide side, const ConditionReader& condition);
// The ORDER BY clause of sh_jyun_type, or the empty text for a code that names no measure.
std::string MakeRankingOrder(RankingSide side, const ConditionReader& condition);

}  // namespace qgen
