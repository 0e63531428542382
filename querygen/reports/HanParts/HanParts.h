// CHanParts: the query class NUVODA.NUVOHanParts, the texts of the set-parts master: the set
// headers (SetPartsHeaderQueries.h) and the parts of the sets (SetPartsDetailQueries.h).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CHanParts : public QueryClass<CHanParts, nuvqgenhan::INUVOHanParts> {
 public:
  CHanParts();
  ~CHanParts() override;

  // INUVOHanParts (see its interface header).
  com::HRESULT SetHanPartsSlipCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetHanPartsProcHCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetHanPartsProcDCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetHanPartsNextPrevCondition(ado::Recordset* pCondition, int32_t bNext) override;
  com::HRESULT SetHanPartsStockListCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetHanPartsConditionEx(ado::Recordset* pCondition) override;
};

}  // namespace qgen
