// CRequest: the query class NUVODA.NUVORequest of the billing output. Each Set…Condition method
// builds its text afresh (one file per text beside this one), replaces the stored text with it
// and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CRequest : public QueryClass<CRequest, nuvqgenhan::INUVORequest> {
 public:
  CRequest();
  ~CRequest() override;

  // INUVORequest (see its interface header).
  com::HRESULT SetMirrorHeadCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetMirrorDitlCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetDitlCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetMaxTaxScdCondition(ado::Recordset* pCondition, int16_t vbZeikomi) override;
  com::HRESULT SetNSstMovedOldCondition(ado::Recordset* pCondition) override;
};

}  // namespace qgen
