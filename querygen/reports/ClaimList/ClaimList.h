// CClaimList: the query class NUVODA.NUVOClaimList of the statement list report. SetCondition
// builds the text afresh (ClaimListQuery.h), replaces the stored text with it and returns S_OK; a
// failure returns its HRESULT with error information and keeps the stored text.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/ClaimList/ClaimListQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CClaimList : public QueryClass<CClaimList, nuvqgenhan::INUVOClaimList> {
 public:
  CClaimList() : QueryClass(nuvqgenhan::kProgIdNUVOClaimList) {}

  // INUVOClaimList (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, int16_t nDkbn) override {
    return Store([&] { return MakeClaimListQuery(Condition(pCondition), nDkbn); });
  }
};

}  // namespace qgen
