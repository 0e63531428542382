// Money is kept in whole ten-thousandths of its unit: a money cell holding a fraction of one
// (which only a write past the servers can store, SQLite keeping it as a real) reads back
// rounded, and no sum would show it (BookLedger's money cells).
#include "host/BookChecks.h"

namespace host {

void CheckMoneyCells(const BookLedger& ledger, std::vector<BookDifference>& out) {
  for (const LedgerMoneyCell& cell : ledger.moneyCells)
    out.push_back(
        {"money off its ten-thousandths",
         cell.table + "." + cell.column + " " + cell.value.substr(0, cell.value.find(':')),
         "whole ten-thousandths", cell.value.substr(cell.value.find(':') + 2)});
}

}  // namespace host
