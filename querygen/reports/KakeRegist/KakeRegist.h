// CKakeRegist: the query class NUVODA.NUVOKakeRegist, one page of the rate registration list
// (RateRegistrationList.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CKakeRegist : public QueryClass<CKakeRegist, nuvqgenhan::INUVOKakeRegist> {
 public:
  CKakeRegist();
  ~CKakeRegist() override;

  // INUVOKakeRegist (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override;
};

}  // namespace qgen
