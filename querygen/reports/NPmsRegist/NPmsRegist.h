// CNPmsRegist: the query class NUVODA.NUVONPmsRegist, one page of the price registration list
// (PriceRegistrationList.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NPmsRegist/PriceRegistrationList.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNPmsRegist : public QueryClass<CNPmsRegist, nuvqgenhan::INUVONPmsRegist> {
 public:
  CNPmsRegist() : QueryClass(nuvqgenhan::kProgIdNUVONPmsRegist) {}

  // INUVONPmsRegist (see its interface header).
  // The list state is read first, so a null pCondition2 fails before pCondition is looked at.
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override {
    return Store([&] {
      const ConditionReader state = Condition(pCondition2);
      return MakePriceRegistrationList(ado::RecordsetPtr(pCondition), state);
    });
  }
};

}  // namespace qgen
