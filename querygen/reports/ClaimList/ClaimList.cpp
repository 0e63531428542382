#include "querygen/reports/ClaimList/ClaimList.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/ClaimList/ClaimListQuery.h"

namespace qgen {

CClaimList::CClaimList() : QueryClass(nuvqgenhan::kProgIdNUVOClaimList) {}

CClaimList::~CClaimList() = default;

com::HRESULT CClaimList::SetCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return Store([&] { return MakeClaimListQuery(Condition(pCondition), nDkbn); });
}

}  // namespace qgen
