/*
 * Prepares a slip's tax rows and checks its lines using only the data passed in. AssignTaxRowCodes
 * expects each tax row to hold its rate, tax-code kind and tax amount already, since it finds the
 * matching detail lines by them and rewrites the kind at the end. The other two functions only
 * read the block.
 */
#include "client/shipment/TaxRowCodes.h"

#include <stdexcept>

#include "platform/com/Text.h"
#include "platform/tools/TaxCodes.h"

namespace j9460 {
namespace {

using com::Currency;

// The used line that carries most of a tax row's tax by `value`: the largest above 0 for a row
// of 0 or more, the smallest below 0 for a negative row; -1 when none.
int RepresentativeLine(const ShipmentSlip& slip, const ShipmentSlipLine& row,
                       Currency ShipmentSlipLine::*value) {
  // The sign of the row's tax sets the direction. For a row of 300 with line values 100, 200 and
  // -50 the line of 200 wins; for a row of -300 with -100, -200 and 50 it is the line of -200. A
  // line value of 0 never qualifies.
  const bool negative = row.NSykdSotozei < Currency();
  int best = -1;
  for (int i = 0; i < ShipmentSlip::kLines; ++i) {
    const ShipmentSlipLine& line = slip.line(i);
    if (!slip.IsLineUsed(i) || line.NSykdTaxRate != row.NSykdTaxRate ||
        line.NSykdTaxCodeKbn != row.NSykdTaxCodeKbn)
      continue;
    const Currency v = line.*value;
    if (negative ? v >= Currency() : v <= Currency())
      continue;
    if (best < 0 || (negative ? v < slip.line(best).*value : v > slip.line(best).*value))
      best = i;
  }
  return best;
}

}  // namespace

void AssignTaxRowCodes(ShipmentSlip& slip, int taxRows,
                       std::span<const nuvtools::TaxCodeRecord> codes) {
  for (int k = 0; k < taxRows && k < ShipmentSlip::kTaxLines; ++k) {
    ShipmentSlipLine& row = slip.taxLine(k);
    int taken = RepresentativeLine(slip, row, &ShipmentSlipLine::NSykdSotozei);
    // Second try by amount, for rows where no matching line carries tax of its own in the row's
    // direction.
    if (taken < 0)
      taken = RepresentativeLine(slip, row, &ShipmentSlipLine::NSykdKingaku);
    if (taken >= 0) {
      const ShipmentSlipLine& line = slip.line(taken);
      row.NSykdNSmsmOldID = line.NSykdNSmsmOldID;
      row.NSykdNSmsmScd = line.NSykdNSmsmScd;
      row.NSykdTaxCode = line.NSykdTaxCode;
    } else {
      // No line matches, so the product comes from the first used line that has one, whatever its
      // rate. Without such a line the row keeps its product.
      for (int i = 0; i < ShipmentSlip::kLines; ++i) {
        const ShipmentSlipLine& line = slip.line(i);
        if (slip.IsLineUsed(i) && line.NSykdNSmsmOldID != 0) {
          row.NSykdNSmsmOldID = line.NSykdNSmsmOldID;
          row.NSykdNSmsmScd = line.NSykdNSmsmScd;
          break;
        }
      }
      // The rate alone does not tell a reduced 8 % from the earlier normal 8 %; only kind 2 makes
      // it reduced.
      const int16_t reduced =
          row.NSykdTaxRate == Currency::Text("0.08") && row.NSykdTaxCodeKbn == 2 ? 1 : 0;
      const int16_t negative = row.NSykdSotozei < Currency() ? 1 : 0;
      row.NSykdTaxCode.AssignUtf8(nuvtools::TaxLineTaxCode(kShipmentKind, slip.header().NSykhTax,
                                                           row.NSykdTaxRate, reduced, 0, negative));
    }
    // Follows both branches, because either can copy a negative id from a line; the product code
    // is emptied along with the id.
    if (row.NSykdNSmsmOldID < 0) {
      row.NSykdNSmsmOldID = 0;
      row.NSykdNSmsmScd.Assign(u"");
    }
    // Must stay last: the search above matches lines by the old kind, and the new one is looked up
    // from the code just assigned, without its trailing blanks.
    row.NSykdTaxCodeKbn =
        nuvtools::TaxCodeKind(codes, com::text::TrimRightBlanks(row.NSykdTaxCode.Utf8()));
  }
}

int FindProjectMismatch(const ShipmentSlipBlock& block) {
  for (int i = 0; i < ShipmentSlipBlock::kLines; ++i) {
    const ShipmentSlipLine& line = block.lines[i];
    // Lines without a product are not compared, so their project ids may differ freely.
    if (line.NSykdNSmsmOldID == 0)
      continue;
    if (line.NSykdPj2ID != block.header.NSykhPj2ID || line.NSykdPj3ID != block.header.NSykhPj3ID)
      return i;
  }
  return -1;
}

std::array<int32_t, ShipmentSlipBlock::kLines> LineIdsOf(const ShipmentSlipBlock& block, int first,
                                                         int last) {
  // A reversed range is refused as well, so the caller cannot ask for an empty one.
  if (first < 0 || last >= ShipmentSlipBlock::kLines || first > last)
    throw std::out_of_range("line slots outside the slip");
  std::array<int32_t, ShipmentSlipBlock::kLines> ids{};
  for (int i = first; i <= last; ++i)
    ids[static_cast<size_t>(i)] = block.lines[i].NSykdID;
  return ids;
}

}  // namespace j9460
