/*
 * Builds the tax lines of a taken-over slip in two passes over the lines already there. The first
 * pass sums tax and fraction into groups held in memory, and the second appends one line per group
 * that has something to carry. The header row decides beforehand whether tax lines are made at
 * all. Both recordsets are read through clones, and the new rows are appended through the clone
 * that was walked.
 */
#include "server/shipment/read/NSykReadSourceTaxLines.h"

#include <string>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/ado/DataType.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/framework/SlipKinds.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Currency;
using com::Variant;
using nuvtools::AmountValue;
using nuvtools::ShortValue;

// The same 4 is tested against two columns: a line's NSykdMkbn and the header's NSykhTax.
constexpr int16_t kNoTaxKind = 4;

// Rate and codeKind together are the key of a group. The extremes are signed amounts, so on a slip
// with returns the smallest is the most negative line.
struct TaxRateTotal {
  Currency rate;
  int16_t codeKind = 0;
  std::string largestCode, smallestCode;
  int32_t largestProduct = 0, smallestProduct = 0;
  Currency largest, smallest;
  Currency tax, fraction;
};

bool TaxedByGroup(const ado::Recordset& line) {
  return ShortValue(line, "NSykdKomi") != 1 && ShortValue(line, "NSykdMkbn") != kNoTaxKind &&
         AmountValue(line, "NSykdTaxRate") != Currency();
}

// Expects a line that passed TaxedByGroup. Both comparisons are strict, so the first line of equal
// amounts stays: amounts 100, -30, 100 leave the first line as largest and the second as smallest.
void AddToGroups(std::vector<TaxRateTotal>& groups, const ado::Recordset& line) {
  const Currency rate = AmountValue(line, "NSykdTaxRate");
  const int16_t codeKind = ShortValue(line, "NSykdTaxCodeKbn");
  const Currency amount = AmountValue(line, "NSykdKingaku");
  const std::string code = Trimmed(line, "NSykdTaxCode");
  const int32_t product = nuvtools::LongValue(line, "NSykdNSmsmOldID");
  for (TaxRateTotal& group : groups) {
    if (group.rate != rate || group.codeKind != codeKind)
      continue;
    group.tax = nuvtools::CurrencyAdd(group.tax, AmountValue(line, "NSykdSotozei"));
    group.fraction = nuvtools::CurrencyAdd(group.fraction, AmountValue(line, "NSykdHasu"));
    if (amount > group.largest) {
      group.largestCode = code;
      group.largestProduct = product;
      group.largest = amount;
    } else if (amount < group.smallest) {
      group.smallestCode = code;
      group.smallestProduct = product;
      group.smallest = amount;
    }
    return;
  }
  // The first line of a group is both its largest and its smallest, so the extremes need no
  // starting value that an amount could miss.
  groups.push_back({rate, codeKind, code, code, product, product, amount, amount,
                    AmountValue(line, "NSykdSotozei"), AmountValue(line, "NSykdHasu")});
}

void PutTaxLine(ado::Recordset& row, const ado::Recordset& header, const TaxRateTotal& group) {
  // Every column not named below is a zero or an empty text, as the layout's types take them.
  for (int32_t i = 0; i < row.FieldCount(); ++i) {
    const ado::FieldInfo& field = row.Field(i);
    row.SetValue(field.name, ado::IsTextType(field.type) ? Variant("") : Variant(int32_t{0}));
  }
  row.SetValue("NsykdDkbn", header.GetValue("NSykhDkbn"));
  row.SetValue("NSykdMkbn", Variant(framework::kTaxLine));
  row.SetValue("NSykdTaxRate", Variant(group.rate));
  row.SetValue("NSykdSotozei", Variant(group.tax));
  row.SetValue("NSykdHasu", Variant(group.fraction));
  row.SetValue("NSykdConditionClass", header.GetValue("NSykhConditionClass"));
  row.SetValue("NSykdUpdateTime", Variant(0.0));
  row.SetValue("NSykdProgramClass", header.GetValue("NSykhProgramClass"));
  row.SetValue("NSykdVendorType", header.GetValue("NSykhVendorType"));
  row.SetValue("NSykdTaxCodeKbn", Variant(group.codeKind));
  // A tax of exactly 0, as in a group that carries only a fraction, counts as not positive and
  // takes the smallest line's product and code.
  const bool positive = group.tax > Currency();
  row.SetValue("NSykdNSmsmOldID", Variant(positive ? group.largestProduct : group.smallestProduct));
  PutText(row, "NSykdTaxCode", positive ? group.largestCode : group.smallestCode);
}

}  // namespace

void AddTaxLines(ado::Recordset& header, ado::Recordset& lines) {
  const ado::RecordsetPtr head = header.Clone();
  if (head->RecordCount() <= 0)
    return;
  head->MoveFirst();
  const int16_t taxKind = ShortValue(*head, "NSykhTax");
  if (taxKind == 0 || taxKind == kNoTaxKind || taxKind == 5)
    return;

  std::vector<TaxRateTotal> groups;
  const ado::RecordsetPtr walk = lines.Clone();
  if (walk->RecordCount() > 0) {
    for (walk->MoveFirst(); !walk->IsEOF(); walk->MoveNext()) {
      if (TaxedByGroup(*walk))
        AddToGroups(groups, *walk);
    }
  }
  // Grouping has ended before the first append, so the walk above never meets a tax line made
  // here.
  for (TaxRateTotal& group : groups) {
    if (taxKind == 1 || taxKind == 2) {
      // With a tax of 120 and a fraction of 1.7, the tax becomes 121 and 0.7 stays as fraction;
      // the sum of the two does not change.
      const Currency whole = nuvtools::RoundCurrency(group.fraction, 0, nuvtools::kRoundDown);
      group.tax = nuvtools::CurrencyAdd(group.tax, whole);
      group.fraction = nuvtools::CurrencySubtract(group.fraction, whole);
    }
    if (group.tax == Currency() && group.fraction == Currency())
      continue;
    ado::AppendRow(*walk, [&](ado::Recordset& row) { PutTaxLine(row, *head, group); });
  }
}

}  // namespace nuvnsykregist::read
