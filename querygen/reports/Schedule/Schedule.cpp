/*
 * Passes Store a lambda that builds the schedule text, so the building, and a failure in it,
 * happens inside Store.
 */
#include "querygen/reports/Schedule/Schedule.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Schedule/ScheduleQuery.h"

namespace qgen {

CSchedule::CSchedule() : QueryClass(nuvqgenhan::kProgIdNUVOSchedule) {}

CSchedule::~CSchedule() = default;

com::HRESULT CSchedule::SetCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return Store([&] { return MakeScheduleQuery(Condition(pCondition), nDkbn); });
}

}  // namespace qgen
