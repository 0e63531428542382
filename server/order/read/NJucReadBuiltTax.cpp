/*
 * Adds up the tax already worked out on the slip's lines and appends the sums as tax lines.
 * AddSlipTaxLines lets GroupLines walk one clone to the end, then moves whole units out of the
 * fractions where the slip's tax kind asks for it, and only then has AppendTaxLine write through a
 * second clone. This order keeps new tax lines out of the sums. The lines must have their tax and
 * fraction filled in beforehand, and must not hold tax lines yet.
 */
#include "server/order/read/NJucReadBuiltTax.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/CompanyRounding.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadRowValues.h"

namespace nuvnjucregist::read {
namespace {

using com::Currency;
using com::Variant;

// The line a tax line takes its product and tax code from.
struct Representative {
  std::string taxCode;
  int32_t product = 0;
  Currency amount;
};

// Both candidates are kept while grouping, because the choice between them depends on the sign of
// the final tax, which is known only after the last line.
struct TaxGroup {
  Currency rate;
  int16_t codeKind = 0;
  Representative largest;
  Representative smallest;
  Currency tax;
  Currency fraction;
};

bool TaxLinesWanted(int16_t slipTax) {
  return slipTax != 0 && slipTax != 4 && slipTax != 5;
}

bool FractionsCarried(int16_t slipTax) {
  return slipTax == 1 || slipTax == 2;
}

// NULL reads as 0, so a line without NJucdKomi counts as tax-exclusive, while one without a rate
// is left out. Tax lines are not excluded by their kind, hence the rule that none may be present
// yet.
bool TakesPart(const ado::Recordset& line) {
  return ShortValue(line, "NJucdKomi") != 1 && ShortValue(line, "NJucdMkbn") != kNoTaxLine &&
         AmountValue(line, "NJucdTaxRate") != Currency();
}

std::vector<TaxGroup> GroupLines(ado::Recordset& lines) {
  std::vector<TaxGroup> groups;
  const ado::RecordsetPtr walk = lines.Clone();
  for (walk->MoveFirst(); !walk->IsEOF(); walk->MoveNext()) {
    if (!TakesPart(*walk))
      continue;
    const Currency rate = AmountValue(*walk, "NJucdTaxRate");
    const int16_t codeKind = ShortValue(*walk, "NJucdTaxCodeKbn");
    const Representative line{RowTrimmedText(*walk, "NJucdTaxCode"),
                              LongValue(*walk, "NJucdNSmsmOldID"),
                              AmountValue(*walk, "NJucdKingaku")};
    const Currency tax = AmountValue(*walk, "NJucdSotozei");
    const Currency fraction = AmountValue(*walk, "NJucdHasu");
    // Currency is a fixed-point type, so comparing rates with == is exact. The linear search also
    // keeps the groups in the order they were met.
    auto group = std::find_if(groups.begin(), groups.end(), [&](const TaxGroup& g) {
      return g.rate == rate && g.codeKind == codeKind;
    });
    if (group == groups.end()) {
      // The first line is both the largest and the smallest. With amounts 300, 500 and -100 in
      // turn, largest goes from 300 to 500 and smallest from 300 to -100.
      groups.push_back(TaxGroup{rate, codeKind, line, line, tax, fraction});
      continue;
    }
    group->tax += tax;
    group->fraction += fraction;
    // Equal amounts change nothing: the first of them stays.
    if (line.amount > group->largest.amount)
      group->largest = line;
    else if (line.amount < group->smallest.amount)
      group->smallest = line;
  }
  return groups;
}

void AppendTaxLine(ado::Recordset& lines, const TaxGroup& group, const Variant& slipKind,
                   const Variant& programClass) {
  // A tax of exactly 0 that still has a fraction takes the smallest line, like a negative tax.
  const Representative& from = group.tax > Currency() ? group.largest : group.smallest;
  lines.AddNew();
  for (std::string_view column : nuvschema::columns::kNJucdBuiltTaxLongZero)
    lines.SetValue(column, Variant(int32_t{0}));
  lines.SetValue("NJucdDkbn", slipKind);
  lines.SetValue("NJucdMkbn", Variant(kTaxLine));
  for (std::string_view column : nuvschema::columns::kNJucdBuiltTaxShortZero)
    lines.SetValue(column, Variant(int16_t{0}));
  for (std::string_view column : nuvschema::columns::kNJucdBuiltTaxEmptyText)
    lines.SetValue(column, Variant(""));
  for (std::string_view column : nuvschema::columns::kNJucdBuiltTaxMoneyZero)
    lines.SetValue(column, Variant(Currency()));
  // The group's values follow the blocks of zeros and empty texts, so they stand even where one of
  // those lists names the same column.
  lines.SetValue("NJucdTaxRate", Variant(group.rate));
  lines.SetValue("NJucdSotozei", Variant(group.tax));
  lines.SetValue("NJucdHasu", Variant(group.fraction));
  lines.SetValue("NJucdUpdateTime", Variant(0.0));
  lines.SetValue("NJucdProgramClass", programClass);
  lines.SetValue("NJucdTaxCodeKbn", Variant(group.codeKind));
  lines.SetValue("NJucdNSmsmOldID", Variant(from.product));
  lines.SetValue("NJucdTaxCode", Variant(from.taxCode));
  lines.Update();
}

}  // namespace

void AddSlipTaxLines(ado::Recordset& header, ado::Recordset& lines) {
  const int16_t slipTax = ShortValue(header, "NJuchTax");
  if (!TaxLinesWanted(slipTax))
    return;
  std::vector<TaxGroup> groups = GroupLines(lines);
  if (FractionsCarried(slipTax)) {
    for (TaxGroup& group : groups) {
      // For a tax of 120 and a fraction of 1.7, whole is 1: the tax becomes 121 and 0.7 stays as
      // the fraction. The sum of the two never changes.
      const Currency whole = nuvtools::RoundCurrency(group.fraction, 0, nuvtools::kRoundDown);
      if (whole != Currency()) {
        group.tax += whole;
        group.fraction -= whole;
      }
    }
  }
  const Variant slipKind = header.GetValue("NJuchDkbn");
  const Variant programClass = header.GetValue("NJuchProgramClass");
  // A clone shares its rows with the original, so lines appended here appear in the caller's
  // recordset.
  const ado::RecordsetPtr append = lines.Clone();
  for (const TaxGroup& group : groups) {
    // Tested after the carry. Lines that cancel out, such as taxes of 100 and -100 without
    // fractions, therefore leave no tax line.
    if (group.tax == Currency() && group.fraction == Currency())
      continue;
    AppendTaxLine(*append, group, slipKind, programClass);
  }
}

int16_t GetRoundingMode(const OrderCall& call, int16_t slipKind) {
  // The module's own code is passed along so that a failure to create the settings component is
  // answered like that of any other component here.
  return framework::GetCompanyRounding(call.userContext, call.errorText, NJUCREG_E_CREATE_IF,
                                       slipKind);
}

}  // namespace nuvnjucregist::read
