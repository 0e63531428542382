// CNPmsRegist: the query class NUVODA.NUVONPmsRegist, one page of the price registration list
// (PriceRegistrationList.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNPmsRegist : public QueryClass<CNPmsRegist, nuvqgenhan::INUVONPmsRegist> {
 public:
  CNPmsRegist();
  ~CNPmsRegist() override;

  // INUVONPmsRegist (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override;
};

}  // namespace qgen
