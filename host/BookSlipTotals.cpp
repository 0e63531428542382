// Each live slip's header totals against its lines: the amount (NDfhKingaku1) is its lines'
// NDfKingaku, consumption tax lines (NDfMkbn 7) left out; the tax (NDfhKingaku2) its tax lines'
// NDfSotozei, none under the tax method NDfhTax 4; the included tax (NDfhKingaku3) its
// included-tax lines' NDfUchizei (tax lines with NDfKomi 1) where it has any, else its other
// lines' NDfUchizei. A transfer slip's issuing lines (NDfDkbn 72) are copies of its own and count
// nothing.
#include <string>
#include <unordered_map>

#include "host/BookChecks.h"

namespace host {
namespace {

constexpr int16_t kTaxLine = 7;
constexpr int16_t kTransferIssuingLine = 72;
constexpr int16_t kUntaxedTotalsMethod = 4;

struct Totals {
  com::Currency amount, tax, ownIncluded, slipIncluded;
  bool includedTaxLines = false;
};

std::string Text(com::Currency amount, com::Currency tax, com::Currency included) {
  return "amount " + Amount(amount) + ", tax " + Amount(tax) + ", included tax " + Amount(included);
}

}  // namespace

void CheckSlipTotals(const BookLedger& ledger, std::vector<BookDifference>& out) {
  std::unordered_map<int32_t, Totals> totals;
  for (const LedgerSlipLine& line : ledger.slipLines) {
    if (line.kind == kTransferIssuingLine)
      continue;
    Totals& t = totals[line.slip];
    if (line.lineKind != kTaxLine) {
      t.amount += line.amount;
      t.ownIncluded += line.innerTax;
      continue;
    }
    t.tax += line.outerTax;
    if (line.taxIncluded == 1) {
      t.includedTaxLines = true;
      t.slipIncluded += line.innerTax;
    }
  }
  for (const LedgerSlip& slip : ledger.slips) {
    const Totals& t = totals[slip.id];
    const com::Currency tax = slip.taxMethod == kUntaxedTotalsMethod ? com::Currency() : t.tax;
    const com::Currency included = t.includedTaxLines ? t.slipIncluded : t.ownIncluded;
    if (t.amount != slip.amount || tax != slip.outerTax || included != slip.innerTax) {
      out.push_back({"slip totals",
                     "slip " + std::to_string(slip.id) + " of kind " + std::to_string(slip.kind),
                     Text(t.amount, tax, included),
                     Text(slip.amount, slip.outerTax, slip.innerTax)});
    }
  }
}

}  // namespace host
