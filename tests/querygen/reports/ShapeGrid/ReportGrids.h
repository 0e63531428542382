// The grid of each query class, one function per class.
#pragma once

#include "tests/querygen/reports/ShapeGrid/MethodGrid.h"

namespace qgen_grid {

ClassGrid ActualGrid();
ClassGrid AddressGrid();
ClassGrid BalanceGrid();
ClassGrid BudgetGrid();
ClassGrid ClaimGlowGrid();
ClassGrid ClaimListGrid();
ClassGrid ComparisonGrid();
ClassGrid DailyListGrid();
ClassGrid DetaileListGrid();
ClassGrid HanPartsGrid();
ClassGrid KakeLedgerGrid();
ClassGrid KakeRegistGrid();
ClassGrid LedgerGrid();
ClassGrid MonthlyGrid();
ClassGrid NMonRegistGrid();
ClassGrid NPmsLedgerGrid();
ClassGrid NPmsRegistGrid();
ClassGrid NYsnRegistGrid();
ClassGrid NZanRegistGrid();
ClassGrid NZkknTotalGrid();
ClassGrid NZmsCalculationGrid();
ClassGrid NZmsLedgerGrid();
ClassGrid NZmsRegistGrid();
ClassGrid RankingListGrid();
ClassGrid ReceiptGrid();
ClassGrid RequestGrid();
ClassGrid ScheduleGrid();
ClassGrid SlipRegistGrid();
ClassGrid StockCountGrid();
ClassGrid StockRankingGrid();
ClassGrid StockSummaryGrid();
ClassGrid StocktakingGrid();
ClassGrid SummaryListGrid();
ClassGrid ThisMonthGrid();

}  // namespace qgen_grid
