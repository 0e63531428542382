#include "querygen/reports/KakeRegist/KakeRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/KakeRegist/RateRegistrationList.h"

namespace qgen {

CKakeRegist::CKakeRegist() : QueryClass(nuvqgenhan::kProgIdNUVOKakeRegist) {}

CKakeRegist::~CKakeRegist() = default;

// The list state is read first, so a null pCondition2 fails before pCondition is looked at.
com::HRESULT CKakeRegist::SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) {
  return Store([&] {
    const ConditionReader state = Condition(pCondition2);
    return MakeRateRegistrationList(ado::RecordsetPtr(pCondition), state);
  });
}

}  // namespace qgen
