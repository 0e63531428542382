#include "querygen/reports/ClaimGlow/ClaimGlow.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/ClaimGlow/ClaimGlowQuery.h"

namespace qgen {

CClaimGlow::CClaimGlow() : QueryClassShell(nuvqgenhan::kProgIdNUVOClaimGlow) {}

CClaimGlow::~CClaimGlow() = default;

com::HRESULT CClaimGlow::SetCondition(ado::Recordset* pCondition, int32_t lStdDate) {
  return Replace(
      [&] { return MakeClaimGlowQuery(ConditionReader(ado::RecordsetPtr(pCondition)), lStdDate); });
}

}  // namespace qgen
