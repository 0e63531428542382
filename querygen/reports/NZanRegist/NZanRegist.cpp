/*
 * Both setters build their text inside the lambda given to Store, so a failed read or a refused
 * side ends in the call's HRESULT.
 */
#include "querygen/reports/NZanRegist/NZanRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NZanRegist/NZanQueries.h"

namespace qgen {

CNZanRegist::CNZanRegist() : QueryClass(nuvqgenhan::kProgIdNUVONZanRegist) {}

CNZanRegist::~CNZanRegist() = default;

com::HRESULT CNZanRegist::SetRemoveCondition(int16_t nNZanDkbn) {
  return Store([&] { return MakeNZanRemoveStatement(nNZanDkbn); });
}

com::HRESULT CNZanRegist::SetGetProcCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeNZanProcessingQuery(Condition(pCondition)); });
}

}  // namespace qgen
