// CNZmsRegist: the query class NUVODA.NUVONZmsRegist. SetCondition builds the stock registration
// list in one of its two arrangements (ProductStockList.cpp, WarehouseStockList.cpp, with the
// pieces both share in StockListParts.h); the SetUpdate… methods select stock, valuation and
// carried-over rows for update (StockUpdateSelections.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NZmsRegist/StockUpdateSelections.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNZmsRegist : public QueryClass<CNZmsRegist, nuvqgenhan::INUVONZmsRegist> {
 public:
  CNZmsRegist() : QueryClass(nuvqgenhan::kProgIdNUVONZmsRegist) {}

  // INUVONZmsRegist (see its interface header).
  com::HRESULT SetCondition(int32_t bRecord, ado::Recordset* pCondition) override;
  com::HRESULT SetUpdateNZkknCondition(int32_t nCount, const int32_t* pnNZkknNSmsmOldID,
                                       const int32_t* pnNZkknNEmsSoOldID) override {
    return Store([&] {
      return MakeValuationRowSelection(kNZkknRows, nCount, pnNZkknNSmsmOldID, pnNZkknNEmsSoOldID);
    });
  }
  com::HRESULT SetUpdateNZkurCondition(int32_t nCount, const int32_t* pnNZkurNSmsmOldID,
                                       const int32_t* pnNZkurNEmsSoOldID) override {
    return Store([&] {
      return MakeValuationRowSelection(kNZkurRows, nCount, pnNZkurNSmsmOldID, pnNZkurNEmsSoOldID);
    });
  }
  com::HRESULT SetUpdateNZmsCondition(int32_t nCount, const int32_t* pnNZkknNSmsmOldID,
                                      const int32_t* pnNZkknNEmsSoOldID) override {
    return Store(
        [&] { return MakeStockRowSelection(nCount, pnNZkknNSmsmOldID, pnNZkknNEmsSoOldID); });
  }

 private:
  // Every product that passes the product filters, paired with its stock row in the warehouse
  // sh_oldid. bRecord 0 counts the rows instead (no row limit, page start or order).
  static std::string BuildProductStockListQuery(int32_t bRecord, const ConditionReader& condition);
  // Every warehouse that passes the warehouse filters, paired with its stock row of the product
  // sh_oldid.
  static std::string BuildWarehouseStockListQuery(int32_t bRecord,
                                                  const ConditionReader& condition);
};

}  // namespace qgen
