// CKakeRegist: the query class NUVODA.NUVOKakeRegist, one page of the rate registration list
// (RateRegistrationList.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/KakeRegist/RateRegistrationList.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CKakeRegist : public QueryClass<CKakeRegist, nuvqgenhan::INUVOKakeRegist> {
 public:
  CKakeRegist() : QueryClass(nuvqgenhan::kProgIdNUVOKakeRegist) {}

  // INUVOKakeRegist (see its interface header).
  // The list state is read first, so a null pCondition2 fails before pCondition is looked at.
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override {
    return Store([&] {
      const ConditionReader state = Condition(pCondition2);
      return MakeRateRegistrationList(ado::RecordsetPtr(pCondition), state);
    });
  }
};

}  // namespace qgen
