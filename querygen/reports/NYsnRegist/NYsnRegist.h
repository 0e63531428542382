// CNYsnRegist: the query class NUVODA.NUVONYsnRegist, budget registration. Each Set method builds
// its text afresh (the concept files beside this one), replaces the stored text with it and returns
// S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNYsnRegist : public QueryClass<CNYsnRegist, nuvqgenhan::INUVONYsnRegist> {
 public:
  CNYsnRegist();
  ~CNYsnRegist() override;

  // INUVONYsnRegist (see NuvQGenHanInterfaces.h).
  com::HRESULT SetDetailCondition(int32_t lNYsnHDID, ado::Recordset* pCondition) override;
  com::HRESULT SetTotalCondition(int32_t lNYsnHDID, ado::Recordset* pCondition) override;
  com::HRESULT SetRegistCondition(ado::Recordset* pCondition) override;
};

}  // namespace qgen
