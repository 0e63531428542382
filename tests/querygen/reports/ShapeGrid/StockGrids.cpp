// The grids of the stock classes: their two-row methods and the ones that take id arrays.
#include <vector>

#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/ShapeGrid/ReportGrids.h"

namespace qgen_grid {

using namespace nuvqgenhan;  // the interfaces and their ProgIDs

namespace {

// Ids 1 to count for an array argument; with `missing` (or no ids) the argument is null.
class IdArray {
 public:
  IdArray(int32_t count, int32_t missing) {
    for (int32_t i = 1; i <= count; ++i)
      ids_.push_back(1000 + i);
    missing_ = missing != 0;
  }
  const int32_t* get() const { return missing_ || ids_.empty() ? nullptr : ids_.data(); }

 private:
  std::vector<int32_t> ids_;
  bool missing_ = false;
};

// nCount -1 to 3 and the array there or null.
std::vector<std::vector<int32_t>> CountAndArray() {
  return {{-1, 0, 1, 3}, {0, 1}};
}

template <class I, class F>
MethodGrid TwoRows(std::string name, F f) {
  return Method<I>(std::move(name), 2, {}, {},
                   [f](I* q, const CallArgs& a) { return (q->*f)(a.rows[0], a.rows[1]); });
}

// A method over nCount pairs (product, warehouse): the second array there, null, or starting 0.
template <class I, class F>
MethodGrid Pairs(std::string name, F f) {
  return Method<I>(std::move(name), 0, {{-1, 0, 1, 3}, {0, 1}, {0, 1, 2}}, {},
                   [f](I* q, const CallArgs& a) {
                     const IdArray products(a.Long(0), a.Long(1));
                     IdArray warehouses(a.Long(0), a.Long(2) == 1);
                     std::vector<int32_t> zero(3, 0);
                     const int32_t* second = a.Long(2) == 2 ? zero.data() : warehouses.get();
                     return (q->*f)(a.Long(0), products.get(), second);
                   });
}

}  // namespace

ClassGrid NZkknTotalGrid() {
  using I = INUVONZkknTotal;
  const auto withIds = [](auto f) {
    return [f](I* q, const CallArgs& a) {
      const IdArray ids(a.Long(0), a.Long(1));
      return (q->*f)(a.rows[0], a.Long(0), ids.get());
    };
  };
  return Class<I>(
      kProgIdNUVONZkknTotal,
      {Method<I>("SetDataCondition", 1, {}, {},
                 [](I* q, const CallArgs& a) { return q->SetDataCondition(a.rows[0]); }),
       Method<I>("SetListCondition", 1, {}, {},
                 [](I* q, const CallArgs& a) { return q->SetListCondition(a.rows[0]); }),
       Method<I>("SetLastPriceCondition", 1, CountAndArray(), {},
                 withIds(&I::SetLastPriceCondition)),
       Method<I>("SetAveragePriceCondition", 1, CountAndArray(), {},
                 withIds(&I::SetAveragePriceCondition)),
       Method<I>("SetMAveragePriceCondition", 1, {}, {},
                 [](I* q, const CallArgs& a) { return q->SetMAveragePriceCondition(a.rows[0]); })});
}

ClassGrid NZmsCalculationGrid() {
  using I = INUVONZmsCalculation;
  return Class<I>(kProgIdNUVONZmsCalculation,
                  {Method<I>("SetCondition", 0, {values::Dates()}, {},
                             [](I* q, const CallArgs& a) { return q->SetCondition(a.Long(0)); }),
                   Method<I>("SetNZkurCalculationCondition", 0, {values::Dates()}, {},
                             [](I* q, const CallArgs& a) {
                               return q->SetNZkurCalculationCondition(a.Long(0));
                             })});
}

ClassGrid NZmsLedgerGrid() {
  using I = INUVONZmsLedger;
  return Class<I>(kProgIdNUVONZmsLedger,
                  {Method<I>("SetCondition", 1, {}, {},
                             [](I* q, const CallArgs& a) { return q->SetCondition(a.rows[0]); })});
}

ClassGrid NZmsRegistGrid() {
  using I = INUVONZmsRegist;
  return Class<I>(
      kProgIdNUVONZmsRegist,
      {Method<I>("SetCondition", 1, {values::Flag()}, {},
                 [](I* q, const CallArgs& a) { return q->SetCondition(a.Long(0), a.rows[0]); }),
       Pairs<I>("SetUpdateNZkknCondition", &I::SetUpdateNZkknCondition),
       Pairs<I>("SetUpdateNZkurCondition", &I::SetUpdateNZkurCondition),
       Pairs<I>("SetUpdateNZmsCondition", &I::SetUpdateNZmsCondition)});
}

ClassGrid StockCountGrid() {
  using I = INUVOStockCount;
  return Class<I>(kProgIdNUVOStockCount,
                  {Method<I>("SetCondition", 1, {values::Dates()}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.rows[0], a.Long(0));
                  })});
}

ClassGrid StockRankingGrid() {
  using I = INUVOStockRanking;
  return Class<I>(kProgIdNUVOStockRanking,
                  {TwoRows<I>("SetCondition", &I::SetCondition),
                   TwoRows<I>("SetConditionWarnning", &I::SetConditionWarnning)});
}

ClassGrid StockSummaryGrid() {
  using I = INUVOStockSummary;
  return Class<I>(kProgIdNUVOStockSummary,
                  {TwoRows<I>("SetCondition", &I::SetCondition),
                   TwoRows<I>("SetConditionWarnning", &I::SetConditionWarnning)});
}

ClassGrid StocktakingGrid() {
  using I = INUVOStocktaking;
  return Class<I>(kProgIdNUVOStocktaking,
                  {TwoRows<I>("SetCondition", &I::SetCondition),
                   TwoRows<I>("SetConditionWarnning", &I::SetConditionWarnning)});
}

}  // namespace qgen_grid
