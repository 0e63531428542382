#include "querygen/reports/ClaimList/ClaimList.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/ClaimList/ClaimListQuery.h"

namespace qgen {

CClaimList::CClaimList() : QueryClassShell(nuvqgenhan::kProgIdNUVOClaimList) {}

CClaimList::~CClaimList() = default;

com::HRESULT CClaimList::SetCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return Replace(
      [&] { return MakeClaimListQuery(ConditionReader(ado::RecordsetPtr(pCondition)), nDkbn); });
}

}  // namespace qgen
