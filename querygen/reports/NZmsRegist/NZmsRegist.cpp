/*
 * Chooses one of two list builders by sh_dsporder and passes bRecord and the condition on to it.
 */
#include "querygen/reports/NZmsRegist/NZmsRegist.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

constexpr int32_t kByProduct = 0;
constexpr int32_t kByWarehouse = 1;

}  // namespace

com::HRESULT CNZmsRegist::SetCondition(int32_t bRecord, ado::Recordset* pCondition) {
  return Store([&] {
    const ConditionReader condition = Condition(pCondition);
    const int32_t order = condition.ReadConditionNumber("sh_dsporder");
    // Selection happens inside the lambda given to Store, so an unknown order throws there, before
    // any text is built; the default branch therefore returns nothing.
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

}  // namespace qgen
