/*
 * Hands the building of the daily list text to Store as a lambda, so MakeDailyListQuery runs
 * inside Store and not before it.
 */
#include "querygen/reports/DailyList/DailyList.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/DailyList/DailyListQuery.h"

namespace qgen {

CDailyList::CDailyList() : QueryClass(nuvqgenhan::kProgIdNUVODailyList) {}

CDailyList::~CDailyList() = default;

com::HRESULT CDailyList::SetCondition(int16_t nKkbn, ado::Recordset* pCondition) {
  return Store([&] { return MakeDailyListQuery(nKkbn, Condition(pCondition)); });
}

}  // namespace qgen
