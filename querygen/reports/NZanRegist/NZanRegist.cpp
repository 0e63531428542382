#include "querygen/reports/NZanRegist/NZanRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NZanRegist/NZanQueries.h"

namespace qgen {

CNZanRegist::CNZanRegist() : QueryClassShell(nuvqgenhan::kProgIdNUVONZanRegist) {}

CNZanRegist::~CNZanRegist() = default;

com::HRESULT CNZanRegist::SetRemoveCondition(int16_t nNZanDkbn) {
  return Replace([&] { return MakeNZanRemoveStatement(nNZanDkbn); });
}

com::HRESULT CNZanRegist::SetGetProcCondition(ado::Recordset* pCondition) {
  return Replace(
      [&] { return MakeNZanProcessingQuery(ConditionReader(ado::RecordsetPtr(pCondition))); });
}

}  // namespace qgen
