/*
 * Runs the book checks over one ledger held in memory and reports where recomputed and stored
 * values differ. The session overload only reads that ledger and hands it on, so the checks
 * themselves need no database. RunBookCheck prints the findings and answers 0 for none, 1
 * otherwise.
 */
#include "host/BookCheck.h"

#include <exception>

#include "host/BookChecks.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/win/Folders.h"

namespace host {

// The checks append to one shared vector, so the order of the calls is the order of the report.
// The ledger is const, so a check cannot change what the next one sees.
std::vector<BookDifference> CheckBooks(const BookLedger& ledger) {
  std::vector<BookDifference> differences;
  CheckBalances(ledger, differences);
  CheckMaterials(ledger, differences);
  CheckOrderLines(ledger, differences);
  CheckOrderRaises(ledger, differences);
  CheckShipmentLines(ledger, differences);
  CheckShipmentLineStates(ledger, differences);
  CheckMonthlyTotals(ledger, differences);
  CheckSlipTotals(ledger, differences);
  CheckOrderTotals(ledger, differences);
  CheckShipmentTotals(ledger, differences);
  CheckLinks(ledger, differences);
  CheckOffsetCounters(ledger, differences);
  CheckReferences(ledger, differences);
  CheckNumbersGiven(ledger, differences);
  CheckStatements(ledger, differences);
  CheckWholeAmounts(ledger, differences);
  CheckMoneyCells(ledger, differences);
  CheckLineTax(ledger, differences);
  CheckTaxLines(ledger, differences);
  CheckLineProfit(ledger, differences);
  return differences;
}

std::vector<BookDifference> CheckBooks(database::Session& session) {
  return CheckBooks(ReadBookLedger(session));
}

// Area "stock", key "product 8 warehouse 1" and the amounts "28" and "20" read "stock product 8
// warehouse 1: the slips make 28, stored 20".
std::string Describe(const BookDifference& difference) {
  return difference.area + " " + difference.key + ": the slips make " + difference.recomputed +
         ", stored " + difference.stored;
}

int RunBookCheck(std::FILE* out) {
  std::fprintf(out, "NUVO_HOME: %s\n", win::NuvoHome().c_str());
  const std::vector<BookDifference> differences = CheckBooks(*database::Database::ThreadSession());
  for (const BookDifference& difference : differences)
    std::fprintf(out, "%s\n", Describe(difference).c_str());
  if (differences.empty()) {
    std::fprintf(out, "books: no difference\n");
    return 0;
  }
  std::fprintf(out, "books: %zu difference%s\n", differences.size(),
               differences.size() == 1 ? "" : "s");
  return 1;
}

}  // namespace host
