/*
 * Defines the two price setters that take a product list. Each reads the period first and copies
 * the ids afterwards, so a failure in the period is met before one in the array.
 */
#include "querygen/reports/NZkknTotal/NZkknTotal.h"

#include <vector>

#include "platform/com/HResult.h"
#include "querygen/builder/ConditionReader.h"

namespace qgen {
namespace {

// The caller's product ids, copied in their order; none for a count of 0 or less.
std::vector<int32_t> ProductIds(int32_t nCount, const int32_t* pnId) {
  // The empty list means no product limit, so a null array is accepted with such a count.
  if (nCount <= 0)
    return {};
  if (pnId == nullptr)
    throw com::ComError(com::E_POINTER, "no product id array for the ids asked for");
  // The array must hold at least nCount ids; nothing here can check that.
  return std::vector<int32_t>(pnId, pnId + nCount);
}

}  // namespace

com::HRESULT CNZkknTotal::SetLastPriceCondition(ado::Recordset* pCondition, int32_t nCount,
                                                const int32_t* pnId) {
  // The ids are copied inside the lambda so that the null-array error also passes through Store.
  return Store([&] {
    const ConditionReader condition = Condition(pCondition);
    const ValuationPeriod period = ReadValuationPeriod(condition);
    return MakeLastPriceQuery(period, ProductIds(nCount, pnId));
  });
}

com::HRESULT CNZkknTotal::SetAveragePriceCondition(ado::Recordset* pCondition, int32_t nCount,
                                                   const int32_t* pnId) {
  return Store([&] {
    const ConditionReader condition = Condition(pCondition);
    const ValuationPeriod period = ReadValuationPeriod(condition);
    return MakeAveragePriceQuery(period, ProductIds(nCount, pnId));
  });
}

}  // namespace qgen
