#include "querygen/reports/NZmsRegist/NZmsRegist.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/QCraftman.h"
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
    const int32_t order = condition.ReadConditionNumber("sh_dsporder");
    switch (order) {
      case kByProduct:
        return BuildProductStockListQuery(bRecord, condition);
      case kByWarehouse:
        return BuildWarehouseStockListQuery(bRecord, condition);
      default:
        ThrowInvalidArgument(CQCraftman::Format(
            "sh_dsporder %ld is neither 0 (by product) nor 1 (by warehouse)", order));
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
