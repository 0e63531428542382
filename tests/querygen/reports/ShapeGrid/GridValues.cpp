// The value sets of the plain arguments, and the list of every class's grid.
#include "tests/querygen/reports/ShapeGrid/ReportGrids.h"

namespace qgen_grid {
namespace values {

// The grids here pass these codes through CallArgs::Short, so an added code must fit 16 bits or
// the method receives a different number.
std::vector<int32_t> Kinds() {
  return {-1, 0, 1, 2, 3, 10, 20, 25, 30, 40, 50, 60, 70, 80, 85, 86, 90, 95, 99};
}

// Selector(2) gives -1, 0, 1, 2, 3. A last below -2 gives an empty list.
std::vector<int32_t> Selector(int32_t last) {
  std::vector<int32_t> v;
  for (int32_t n = -1; n <= last + 1; ++n)
    v.push_back(n);
  return v;
}

std::vector<int32_t> Flag() {
  return {-1, 0, 1, 2};
}

// The eight-digit dates fit 32 bits but not 16, so grids using this set read it with
// CallArgs::Long.
std::vector<int32_t> Dates() {
  return {-1, 0, 20240331, 99991231};
}

std::vector<int32_t> Ids() {
  return {-1, 0, 1, 12345};
}

std::vector<std::string> Texts() {
  return {"", "J6360", "A'B"};
}

}  // namespace values

// Builds the list anew on each call. GridRunner keeps only a reference to its ClassGrid, so the
// returned vector must outlive the runner. A class left out here is missing from the list that
// callers walk.
std::vector<ClassGrid> AllClassGrids() {
  return {ActualGrid(),          AddressGrid(),      BalanceGrid(),      BudgetGrid(),
          ClaimGlowGrid(),       ClaimListGrid(),    ComparisonGrid(),   DailyListGrid(),
          DetaileListGrid(),     HanPartsGrid(),     KakeLedgerGrid(),   KakeRegistGrid(),
          LedgerGrid(),          MonthlyGrid(),      NMonRegistGrid(),   NPmsLedgerGrid(),
          NPmsRegistGrid(),      NYsnRegistGrid(),   NZanRegistGrid(),   NZkknTotalGrid(),
          NZmsCalculationGrid(), NZmsLedgerGrid(),   NZmsRegistGrid(),   RankingListGrid(),
          ReceiptGrid(),         RequestGrid(),      ScheduleGrid(),     SlipRegistGrid(),
          StockCountGrid(),      StockRankingGrid(), StockSummaryGrid(), StocktakingGrid(),
          SummaryListGrid(),     ThisMonthGrid()};
}

std::string ClassName(const ClassGrid& grid) {
  std::string name = grid.progId;
  // The 5 skips ".NUVO" itself: a ProgID of the form "Lib.NUVOLedger.1" leaves "Ledger.1" here and
  // "Ledger" after the cut at the next dot. The ProgID must contain ".NUVO"; a missing second dot
  // is fine, as substr then keeps the rest.
  name = name.substr(name.find(".NUVO") + 5);
  return name.substr(0, name.find('.'));
}

void PrintTo(const ClassGrid& grid, std::ostream* out) {
  *out << grid.progId;
}

}  // namespace qgen_grid
