// CNMonRegist: the query class NUVODA.NUVONMonRegist, with which a rebuilding run removes the
// monthly totals of a period, computes them afresh from the slips and reads their sums and the
// rows of one slip header's masters. Each Set method builds its text afresh from its condition
// recordset (the concept files beside this one hold the texts), replaces the stored text with it
// and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNMonRegist : public QueryClass<CNMonRegist, nuvqgenhan::INUVONMonRegist> {
 public:
  CNMonRegist();
  ~CNMonRegist() override;

  // INUVONMonRegist (see NuvQGenHanInterfaces.h).
  com::HRESULT SetRemoveCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetCalculationCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetRegistCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetUpdateHeaderCondition(ado::Recordset* pCondition) override;
};

}  // namespace qgen
