// CNZanRegist: the query class NUVODA.NUVONZanRegist of the run that renews the balance
// carry-over table NZan. Each method builds its text afresh (NZanQueries.h), replaces the stored
// text with it and returns S_OK; a failure returns its HRESULT with error information and keeps
// the stored text.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NZanRegist/NZanQueries.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNZanRegist : public QueryClass<CNZanRegist, nuvqgenhan::INUVONZanRegist> {
 public:
  CNZanRegist() : QueryClass(nuvqgenhan::kProgIdNUVONZanRegist) {}

  // INUVONZanRegist (see its interface header).
  com::HRESULT SetRemoveCondition(int16_t nNZanDkbn) override {
    return Store([&] { return MakeNZanRemoveStatement(nNZanDkbn); });
  }
  com::HRESULT SetGetProcCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeNZanProcessingQuery(Condition(pCondition)); });
  }
};

}  // namespace qgen
