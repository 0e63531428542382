#include "querygen/reports/NZmsRegist/NZmsRegist.h"

#include "querygen/reports/NZmsRegist/StockUpdateSelections.h"

namespace qgen {
namespace {

constexpr int32_t kByProduct = 0;
constexpr int32_t kByWarehouse = 1;

}  // namespace

CNZmsRegist::CNZmsRegist() : QueryClass(nuvqgenhan::kProgIdNUVONZmsRegist) {}

CNZmsRegist::~CNZmsRegist() = default;

com::HRESULT CNZmsRegist::SetCondition(int32_t bRecord, ado::Recordset* pCondition) {
  return Store([&] {
    const ConditionReader condition = Condition(pCondition);
    switch (condition.ReadConditionNumber("sh_dsporder")) {
      case kByProduct:
        return BuildProductStockListQuery(bRecord, condition);
      case kByWarehouse:
        return BuildWarehouseStockListQuery(bRecord, condition);
      default:
        // No arrangement asked for: the empty text, which a caller recognises as no list.
        return std::string();
    }
  });
}

com::HRESULT CNZmsRegist::SetUpdateNZkknCondition(int32_t nCount, const int32_t* pnNZkknNSmsmOldID,
                                                  const int32_t* pnNZkknNEmsSoOldID) {
  return Store([&] {
    return MakeValuationRowSelection(kNZkknRows, nCount, pnNZkknNSmsmOldID, pnNZkknNEmsSoOldID);
  });
}

com::HRESULT CNZmsRegist::SetUpdateNZkurCondition(int32_t nCount, const int32_t* pnNZkurNSmsmOldID,
                                                  const int32_t* pnNZkurNEmsSoOldID) {
  return Store([&] {
    return MakeValuationRowSelection(kNZkurRows, nCount, pnNZkurNSmsmOldID, pnNZkurNEmsSoOldID);
  });
}

com::HRESULT CNZmsRegist::SetUpdateNZmsCondition(int32_t nCount, const int32_t* pnNZkknNSmsmOldID,
                                                 const int32_t* pnNZkknNEmsSoOldID) {
  return Store(
      [&] { return MakeStockRowSelection(nCount, pnNZkknNSmsmOldID, pnNZkknNEmsSoOldID); });
}

}  // namespace qgen
