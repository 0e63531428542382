// The areas of the book check (BookCheck.h), each in a file of its own: each appends the
// differences it finds to `out`, ordered by its key.
#pragma once

#include <string>
#include <vector>

#include "host/BookCheck.h"
#include "host/BookLedger.h"
#include "host/SlipKinds.h"
#include "platform/com/Currency.h"

namespace host {

// BookBalances.cpp: stock, received backlog, ordered backlog.
void CheckBalances(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookOrderLines.cpp: each order line's sold and shipped quantities.
void CheckOrderLines(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookOrderRaises.cpp: each raised order line against what its slips deliver.
void CheckOrderRaises(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookShipmentLines.cpp: what sales slips invoiced of each shipment line.
void CheckShipmentLines(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookTotals.cpp: the monthly totals of every data kind.
void CheckMonthlyTotals(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookSlipTotals.cpp: each slip's, each order's and each shipment's header totals against its
// lines.
void CheckSlipTotals(const BookLedger& ledger, std::vector<BookDifference>& out);
void CheckOrderTotals(const BookLedger& ledger, std::vector<BookDifference>& out);
void CheckShipmentTotals(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookLinks.cpp: journal links and offset links.
void CheckLinks(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookReferences.cpp: the orders, shipments and their lines that slips and lines name, and the
// slips' numbers.
void CheckReferences(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookStatements.cpp: each statement in itself, against its period's slips and the one before.
void CheckStatements(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookWholeAmounts.cpp: money kept in whole yen.
void CheckWholeAmounts(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookOffsetCounters.cpp: each offset counter slip against the offset line it was made from.
void CheckOffsetCounters(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookShipmentLineStates.cpp: each shipment line's done flag and what it holds in transit.
void CheckShipmentLineStates(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookMaterials.cpp: what each arrangement's material lines consumed.
void CheckMaterials(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookNumbers.cpp: each number given once in its series.
void CheckNumbersGiven(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookMoneyCells.cpp: money kept in whole ten-thousandths.
void CheckMoneyCells(const BookLedger& ledger, std::vector<BookDifference>& out);
// BookLineFigures.cpp: each line's tax code and rate, each slip's tax lines against its lines,
// each line's gross profit.
void CheckLineTax(const BookLedger& ledger, std::vector<BookDifference>& out);
void CheckTaxLines(const BookLedger& ledger, std::vector<BookDifference>& out);
void CheckLineProfit(const BookLedger& ledger, std::vector<BookDifference>& out);

// ---- Shared by the areas ---------------------------------------------------------------------

inline constexpr int16_t kTaxAdjustmentClass = 7;  // NDfhDenku of a tax adjustment slip
inline constexpr int16_t kTaxLine = 7;             // NDfMkbn of a consumption tax line

// A slip whose effects count: live and reflected.
inline bool Reflected(const LedgerSlip& slip) {
  return slip.condition == 1;
}

// A goods line (line kind 0) that names a product: the lines stock and backlog count.
inline bool IsGoods(int16_t lineKind, int32_t product) {
  return lineKind == 0 && product != 0;
}

inline std::string Amount(com::Currency value) {
  return value.ToText();
}

// A quantity kept with `from` decimals as a line with `to` decimals counts it (the rounding the
// servers use for quantities).
com::Currency ToDecimals(com::Currency quantity, int16_t from, int16_t to);

}  // namespace host
