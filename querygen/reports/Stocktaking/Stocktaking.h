// CStocktaking: the query class NUVODA.NUVOStocktaking, the stocktaking list
// (StocktakingListQuery.h) and its warning count (StocktakingWarningQuery.h).
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CStocktaking : public QueryClass<CStocktaking, nuvqgenhan::INUVOStocktaking> {
 public:
  CStocktaking();
  ~CStocktaking() override;

  // INUVOStocktaking (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override;
  com::HRESULT SetConditionWarnning(ado::Recordset* pCondition,
                                    ado::Recordset* pCondition2) override;
};

}  // namespace qgen
