#include "querygen/reports/ClaimGlow/ClaimGlow.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/ClaimGlow/ClaimGlowQuery.h"

namespace qgen {

CClaimGlow::CClaimGlow() : QueryClass(nuvqgenhan::kProgIdNUVOClaimGlow) {}

CClaimGlow::~CClaimGlow() = default;

com::HRESULT CClaimGlow::SetCondition(ado::Recordset* pCondition, int32_t lStdDate) {
  return Store([&] { return MakeClaimGlowQuery(Condition(pCondition), lStdDate); });
}

}  // namespace qgen
