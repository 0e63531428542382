/*
 * Works out a slip's tax per tax rate and writes it as tax lines of an order. The rate periods
 * first become a list of empty totals, one for each rate and era. Each total is then filled from
 * the slip's lines, has the whole part of its summed fractions carried into its tax, and is
 * written out as one new row. The steps share nothing but the total passed between them, so the
 * survey must come before the carry, and the carry before the row is appended.
 */
#include "server/framework/RateTaxTotals.h"

#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterText.h"
#include "server/framework/RecordsetRows.h"
#include "server/framework/SlipKinds.h"

namespace framework {
namespace {

using com::Currency;
using nuvtools::AmountValue;
using nuvtools::LongValue;
using nuvtools::ShortValue;

void SetAll(ado::Recordset& row, std::span<const std::string_view> columns,
            const com::Variant& value) {
  for (const std::string_view column : columns)
    row.SetValue(column, value);
}

}  // namespace

// The names are given by position, so their order must match the members of RateTaxColumns.
// Without an account kind its name stays empty, which the survey takes as 0.
RateTaxColumns RateTaxColumnsOf(std::string_view prefix, bool withAccountKind) {
  const std::string p(prefix);
  return {p + "Mkbn",    p + "Komi", p + "TaxRate",    p + "TaxCode",
          p + "Sotozei", p + "Hasu", p + "NSmsmOldID", withAccountKind ? p + "Ko" : std::string()};
}

std::vector<RateTaxTotal> ReadRateTaxTotals(components::ITableQueryFactory& periods,
                                            const std::string& userContext) {
  const ado::RecordsetPtr rows =
      ComponentQuery::Rows(periods, database::kTableNTaxRate).Open(userContext, 3, 3, 1);
  std::vector<RateTaxTotal> totals;
  if (!HasRows(*rows))
    return totals;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const Currency rate = AmountValue(*rows, "NTaxRateRate");
    // A period with rate zero is passed over whole, its reduced rate included.
    if (rate == Currency())
      continue;
    // Era 1 is a period that starts before the new scheme's date, era 2 one that starts on or
    // after it; the survey compares this number with the kind of a line's tax code.
    const int16_t era = LongValue(*rows, "NTaxRateStartDate") < nuvtools::kNewTaxSchemeDate ? 1 : 2;
    totals.push_back(RateTaxTotal{.rate = rate, .era = era});
    // A period of rate 10 with the flag set and a reduced rate of 8 gives two totals of the same
    // era, 10 and then 8.
    if (ShortValue(*rows, "NTaxRateReducedTaxFlg") == 1)
      totals.push_back(
          RateTaxTotal{.rate = AmountValue(*rows, "NTaxRateReducedTaxRate"), .era = era});
  }
  return totals;
}

// Adds to what the total already holds, so surveying the same rows twice would double its sums.
void SurveyRateTaxTotal(RateTaxTotal& total, ado::Recordset& view, const RateTaxColumns& columns,
                        std::span<const nuvtools::TaxCodeRecord> table) {
  if (!HasRows(view))
    return;
  for (view.MoveFirst(); !view.IsEOF(); view.MoveNext()) {
    // The era is compared as well as the rate, so equal rates from different eras stay in separate
    // totals.
    if (ShortValue(view, columns.included) != 0 || AmountValue(view, columns.rate) != total.rate ||
        nuvtools::TaxCodeKind(table, TrimmedTrailingSpaces(view, columns.code)) != total.era) {
      continue;
    }
    // An existing tax line is only noted; adding its tax to the goods' would count it twice.
    if (ShortValue(view, columns.lineKind) == kTaxLine) {
      total.hasTaxLine = true;
      continue;
    }
    const Currency tax = AmountValue(view, columns.tax);
    total.taxSum = nuvtools::CurrencyAdd(total.taxSum, tax);
    total.fractionSum =
        nuvtools::CurrencyAdd(total.fractionSum, AmountValue(view, columns.fraction));
    total.hasGoods = true;
    // Keeps the line with the largest tax of each sign. From zero, taxes of 50, 80, 80 and -30
    // leave the first 80 and the -30, as an equal tax replaces nothing. A line with zero tax still
    // counts as goods but is never taken.
    RateTaxLine* taken = nullptr;
    if (tax < Currency() && tax < total.negative.tax)
      taken = &total.negative;
    else if (tax > Currency() && tax > total.positive.tax)
      taken = &total.positive;
    if (taken == nullptr)
      continue;
    const int16_t accountKind =
        columns.accountKind.empty() ? int16_t{0} : ShortValue(view, columns.accountKind);
    *taken = {TrimmedTrailingSpaces(view, columns.code), LongValue(view, columns.product),
              accountKind, tax};
  }
}

void CarryTaxFraction(RateTaxTotal& total, int16_t taxMethod) {
  if (taxMethod != 1 && taxMethod != 2)
    return;
  // With a tax sum of 100 and fractions of 2.7, 2 is carried: the tax becomes 102 and 0.7 remains,
  // so the two together are unchanged.
  const Currency whole = nuvtools::RoundCurrency(total.fractionSum, 0, nuvtools::kRoundDown);
  if (whole == Currency())
    return;
  total.taxSum = nuvtools::CurrencyAdd(total.taxSum, whole);
  total.fractionSum = nuvtools::CurrencySubtract(total.fractionSum, whole);
}

void AppendOrderTaxLine(ado::Recordset& made, const RateTaxTotal& total, int16_t number,
                        const ado::Recordset& orderHeader, std::string_view programClass,
                        int16_t vendorType) {
  const RateTaxLine& chosen = total.Chosen();
  made.AddNew();
  // The zeros go in ahead of the named values, so a named value wins where both set a column.
  SetAll(made, nuvschema::columns::kNJucdRateTaxLongZeros, com::Variant(int32_t{0}));
  made.SetValue("NJucdDkbn", orderHeader.GetValue("NJuchDkbn"));
  made.SetValue("NJucdNHedID", orderHeader.GetValue("NJuchID"));
  made.SetValue("NJucdEda", com::Variant(number));
  made.SetValue("NJucdMkbn", com::Variant(kTaxLine));
  made.SetValue("NJucdNSmsmOldID", com::Variant(chosen.product));
  made.SetValue("NJucdTaxCode", com::Variant(chosen.code));
  made.SetValue("NJucdTaxRate", com::Variant(total.rate));
  made.SetValue("NJucdSotozei", com::Variant(total.taxSum));
  made.SetValue("NJucdHasu", com::Variant(total.fractionSum));
  SetAll(made, nuvschema::columns::kNJucdRateTaxShortZeros, com::Variant(int16_t{0}));
  SetAll(made, nuvschema::columns::kNJucdRateTaxAmountZeros, com::Variant(Currency()));
  SetAll(made, nuvschema::columns::kNJucdRateTaxEmptyTexts, com::Variant(""));
  made.SetValue("NJucdInputDate", com::Variant(nuvtools::Today()));
  made.SetValue("NJucdUpdateTime", com::Variant(0.0));
  made.SetValue("NJucdProgramClass", com::Variant(std::string(programClass)));
  made.SetValue("NJucdVendorType", com::Variant(vendorType));
  // A header without a condition class gives the line a 2-byte 0 instead of NULL.
  const com::Variant condition = orderHeader.GetValue("NJuchConditionClass");
  made.SetValue("NJucdConditionClass",
                condition.IsNull() || condition.IsEmpty() ? com::Variant(int16_t{0}) : condition);
  made.Update();
}

}  // namespace framework
