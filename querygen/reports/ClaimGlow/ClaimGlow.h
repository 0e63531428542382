// CClaimGlow: the query class NUVODA.NUVOClaimGlow of the billing history report. SetCondition
// builds the text afresh (ClaimGlowQuery.h), replaces the stored text with it and returns S_OK; a
// failure returns its HRESULT with error information and keeps the stored text.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/ClaimGlow/ClaimGlowQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CClaimGlow : public QueryClass<CClaimGlow, nuvqgenhan::INUVOClaimGlow> {
 public:
  CClaimGlow() : QueryClass(nuvqgenhan::kProgIdNUVOClaimGlow) {}

  // INUVOClaimGlow (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, int32_t lStdDate) override {
    return Store([&] { return MakeClaimGlowQuery(Condition(pCondition), lStdDate); });
  }
};

}  // namespace qgen
