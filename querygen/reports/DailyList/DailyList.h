// CDailyList: the query class NuvDA.NUVODailyList of the daily list. SetCondition builds the text
// afresh (DailyListQuery.h), replaces the stored text with it and returns S_OK; a failure returns
// its HRESULT with error information and keeps the stored text.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/DailyList/DailyListQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CDailyList : public QueryClass<CDailyList, nuvqgenhan::INUVODailyList> {
 public:
  CDailyList() : QueryClass(nuvqgenhan::kProgIdNUVODailyList) {}

  // INUVODailyList (see its interface header).
  com::HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) override {
    return Store([&] { return MakeDailyListQuery(nKkbn, Condition(pCondition)); });
  }
};

}  // namespace qgen
