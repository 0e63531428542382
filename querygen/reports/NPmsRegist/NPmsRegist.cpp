#include "querygen/reports/NPmsRegist/NPmsRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NPmsRegist/PriceRegistrationList.h"

namespace qgen {

CNPmsRegist::CNPmsRegist() : QueryClass(nuvqgenhan::kProgIdNUVONPmsRegist) {}

CNPmsRegist::~CNPmsRegist() = default;

// The list state is read first, so a null pCondition2 fails before pCondition is looked at.
com::HRESULT CNPmsRegist::SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) {
  return Store([&] {
    const ConditionReader state = Condition(pCondition2);
    return MakePriceRegistrationList(ado::RecordsetPtr(pCondition), state);
  });
}

}  // namespace qgen
