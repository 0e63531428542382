// CNZkknTotal: the query class NUVODA.NUVONZkknTotal, the texts of the stock valuation run: the
// moved quantities and the list of products to value (ValuationQuantityQueries.h), and the
// last, average and moving-average prices (ValuationPriceQueries.h).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NZkknTotal/ValuationPriceQueries.h"
#include "querygen/reports/NZkknTotal/ValuationQuantityQueries.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNZkknTotal : public QueryClass<CNZkknTotal, nuvqgenhan::INUVONZkknTotal> {
 public:
  CNZkknTotal() : QueryClass(nuvqgenhan::kProgIdNUVONZkknTotal) {}

  // INUVONZkknTotal (see its interface header).
  com::HRESULT SetDataCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeValuationDataQuery(Condition(pCondition)); });
  }
  com::HRESULT SetListCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeValuationListQuery(Condition(pCondition)); });
  }
  com::HRESULT SetLastPriceCondition(ado::Recordset* pCondition, int32_t nCount,
                                     const int32_t* pnId) override;
  com::HRESULT SetAveragePriceCondition(ado::Recordset* pCondition, int32_t nCount,
                                        const int32_t* pnId) override;
  com::HRESULT SetMAveragePriceCondition(ado::Recordset* pCondition) override {
    return Store(
        [&] { return MakeMovingAveragePriceQuery(ReadValuationPeriod(Condition(pCondition))); });
  }
};

}  // namespace qgen
