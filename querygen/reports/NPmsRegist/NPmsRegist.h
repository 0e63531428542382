// CNPmsRegist: the query class NUVODA.NUVONPmsRegist, one page of the price registration list
// (PriceRegistrationList.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClassFrame.h"

namespace qgen {

class CNPmsRegist : public QueryClassFrame<CNPmsRegist, nuvqgenhan::INUVONPmsRegist> {
 public:
  CNPmsRegist();
  ~CNPmsRegist() override;

  // INUVONPmsRegist (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override;
};

}  // namespace qgen
