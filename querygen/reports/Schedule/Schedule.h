// CSchedule: the query class NUVODA.NUVOSchedule of the collection and payment schedules.
// SetCondition builds the text afresh (ScheduleQuery.h), replaces the stored text with it and
// returns S_OK; a failure returns its HRESULT with error information and keeps the stored text.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/Schedule/ScheduleQuery.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CSchedule : public QueryClass<CSchedule, nuvqgenhan::INUVOSchedule> {
 public:
  CSchedule() : QueryClass(nuvqgenhan::kProgIdNUVOSchedule) {}

  // INUVOSchedule (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, int16_t nDkbn) override {
    return Store([&] { return MakeScheduleQuery(Condition(pCondition), nDkbn); });
  }
};

}  // namespace qgen
