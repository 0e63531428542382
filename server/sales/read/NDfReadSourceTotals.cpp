/*
 * Adds the consumption-tax lines to a proposed slip, sums the slip into its header and computes
 * single line amounts. Exclusive lines are gathered into groups by rate and tax code kind, and a
 * group with tax or a remainder becomes one tax line. CalcSlipTotals then reads goods and tax
 * lines together, so it must follow AddTaxLines. Both walk a clone of the line set, which leaves
 * the caller's position alone while reading. Line amounts and slip totals share one limit.
 */
#include "server/sales/read/NDfReadSourceTotals.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/CompanyRounding.h"
#include "server/framework/FractionRounding.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using com::Variant;
using nuvtools::AmountValue;

constexpr int16_t kTaxIncludedLine = 1;
constexpr int16_t kUntaxedLine = 4;

const Currency kAmountCap = Currency::Int(kMaxSlipAmount);

// One tax group: the lines of one rate and tax code kind.
struct TaxGroup {
  // What a tax line borrows from a taken line; the amount serves only to compare lines.
  struct Line {
    std::string taxCode;
    int32_t product = 0;
    int16_t accountKind = 0;
    Currency amount;
  };
  Currency rate;
  int16_t codeKind = 0;
  // Both ends are tracked because the sign of the group's tax, which decides between them, is
  // known only after the last line.
  Line largest;
  Line smallest;
  Currency tax;
  Currency remainder;
};

TaxGroup::Line LineOf(const ado::Recordset& line) {
  return {TrimmedText(line, "NDfTaxCode"), LongValue(line, "NDfNSmsmOldID"),
          ShortValue(line, "NDfKo"), AmountValue(line, "NDfKingaku")};
}

// Moves the cursor of the set it is given to the end, so pass a clone. Groups come out in the
// order in which their first lines appear, and the tax lines follow that order.
std::vector<TaxGroup> GroupLines(ado::Recordset& lines) {
  std::vector<TaxGroup> groups;
  if (lines.RecordCount() == 0)
    return groups;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const Currency rate = AmountValue(lines, "NDfTaxRate");
    // Such lines have no tax to add on top: it is inside the amount, or there is none.
    if (ShortValue(lines, "NDfKomi") == kTaxIncludedLine ||
        ShortValue(lines, "NDfMkbn") == kUntaxedLine || rate == Currency())
      continue;
    const int16_t codeKind = ShortValue(lines, "NDfTaxCodeKbn");
    const Currency tax = AmountValue(lines, "NDfSotozei");
    const Currency remainder = AmountValue(lines, "NDfHasu");
    auto group = std::find_if(groups.begin(), groups.end(), [&](const TaxGroup& g) {
      return g.rate == rate && g.codeKind == codeKind;
    });
    if (group == groups.end()) {
      // The first line starts as both largest and smallest; a group of one line therefore names it
      // whatever the tax's sign.
      const TaxGroup::Line line = LineOf(lines);
      groups.push_back({rate, codeKind, line, line, tax, remainder});
      continue;
    }
    group->tax = nuvtools::CurrencyAdd(group->tax, tax);
    group->remainder = nuvtools::CurrencyAdd(group->remainder, remainder);
    const Currency amount = AmountValue(lines, "NDfKingaku");
    // Equal amounts keep the line found first.
    if (amount > group->largest.amount)
      group->largest = LineOf(lines);
    else if (amount < group->smallest.amount)
      group->smallest = LineOf(lines);
  }
  return groups;
}

// The columns a tax line carries no value in: numbers 0, amounts 0, texts empty.
void ClearTaxLine(ado::Recordset& lines) {
  for (std::string_view column : nuvschema::columns::kNDfSourceTaxLineNumbers)
    lines.SetValue(column, Variant(int32_t{0}));
  for (std::string_view column : nuvschema::columns::kNDfSourceTaxLineAmounts)
    lines.SetValue(column, Variant(Currency()));
  for (std::string_view column : nuvschema::columns::kNDfSourceTaxLineTexts)
    lines.SetValue(column, Variant(""));
}

void AppendTaxLine(ado::Recordset& lines, const ado::Recordset& header, const TaxGroup& group) {
  // Names the line that weighs most in the tax's direction. Amounts 5000 and -300 with positive
  // tax name the 5000 line; -5000 and 300 with negative tax name the -5000 line. Tax 0 with a
  // remainder takes the smallest.
  const TaxGroup::Line& named = group.tax > Currency() ? group.largest : group.smallest;
  lines.AddNew();
  // Must come before the values below, or it could wipe them.
  ClearTaxLine(lines);
  lines.SetValue("NDfDkbn", header.GetValue("NDfhDkbn"));
  lines.SetValue("NDfMkbn", Variant(kConsumptionTaxLine));
  lines.SetValue("NDfKu", Variant(int16_t{9}));
  lines.SetValue("NDfTaxRate", Variant(group.rate));
  lines.SetValue("NDfSotozei", Variant(group.tax));
  lines.SetValue("NDfHasu", Variant(group.remainder));
  lines.SetValue("NDfTaxCodeKbn", Variant(group.codeKind));
  lines.SetValue("NDfNSmsmOldID", Variant(named.product));
  lines.SetValue("NDfKo", Variant(named.accountKind));
  SetText(lines, "NDfTaxCode", named.taxCode);
  lines.SetValue("NDfConditionClass", header.GetValue("NDfhConditionClass"));
  SetText(lines, "NDfProgramClass", TrimmedText(header, "NDfhProgramClass"));
  lines.SetValue("NDfVendorType", header.GetValue("NDfhVendorType"));
  lines.SetValue("NDfTankaDT", Variant(0.0));
  lines.SetValue("NDfUpdateTime", Variant(0.0));
  lines.Update();
}

}  // namespace

com::HRESULT AddTaxLines(ado::Recordset& header, ado::Recordset& lines) {
  const int16_t mode = ShortValue(header, "NDfhTax");
  if (mode == 0 || mode == 4 || mode == 5)
    return com::S_OK;
  // The groups are made from the taken lines before any tax line joins them.
  ado::RecordsetPtr walk = lines.Clone();
  // Grouping finishes before the first append, so a new tax line is not itself read as a taken
  // line.
  std::vector<TaxGroup> groups = GroupLines(*walk);
  if (mode == 1 || mode == 2) {
    for (TaxGroup& group : groups) {
      // Remainders that together reach a whole unit move into the tax. Three lines taxed 10.4
      // each, rounded down, give tax 30 and remainder 1.2; the group ends with 31 and 0.2. In
      // other modes the remainder stays as summed.
      const Currency whole = nuvtools::RoundCurrency(group.remainder, 0, nuvtools::kRoundDown);
      if (whole != Currency()) {
        group.tax = nuvtools::CurrencyAdd(group.tax, whole);
        group.remainder = nuvtools::CurrencySubtract(group.remainder, whole);
      }
    }
  }
  for (const TaxGroup& group : groups) {
    // A group with tax 0 but a remainder left still gets its line, which keeps the fraction on the
    // slip.
    if (group.tax == Currency() && group.remainder == Currency())
      continue;
    AppendTaxLine(lines, header, group);
  }
  return com::S_OK;
}

com::HRESULT CalcSlipTotals(ado::Recordset& header, ado::Recordset& lines) {
  Currency goods;
  Currency tax;
  Currency included;
  ado::RecordsetPtr walk = lines.Clone();
  if (walk->RecordCount() > 0) {
    for (walk->MoveFirst(); !walk->IsEOF(); walk->MoveNext()) {
      if (ShortValue(*walk, "NDfMkbn") == kConsumptionTaxLine) {
        tax = nuvtools::CurrencyAdd(tax, AmountValue(*walk, "NDfSotozei"));
      } else {
        goods = nuvtools::CurrencyAdd(goods, AmountValue(*walk, "NDfKingaku"));
        // Shown in the header but not added to the total, because the line amounts already contain
        // it.
        included = nuvtools::CurrencyAdd(included, AmountValue(*walk, "NDfUchizei"));
      }
    }
  }
  if (ShortValue(header, "NDfhTax") == 4)
    tax = Currency();
  const Currency total = nuvtools::CurrencyAdd(goods, tax);
  // Exactly the limit still passes. Beyond it the whole limit goes into goods and the other two
  // become 0, so the header's figures do not add up to more than the limit.
  if (total > kAmountCap || total < -kAmountCap) {
    // Out of range: the total shows the limit with its own sign, so that a large return never
    // reads as a large sale.
    goods = total < Currency() ? -kAmountCap : kAmountCap;
    tax = Currency();
    included = Currency();
  }
  header.SetValue("NDfhKingaku1", Variant(goods));
  header.SetValue("NDfhKingaku2", Variant(tax));
  header.SetValue("NDfhKingaku3", Variant(included));
  header.Update();
  return com::S_OK;
}

int16_t GetRoundingSettings(ReadCall& call, int16_t kind) {
  // A shipment is a sales-side slip: it rounds as a sale does.
  return framework::GetCompanyRounding(call.userContext, call.errorText, NDFREG_E_CREATE_IF,
                                       kind == kShipmentSlip ? kSalesSlip : kind);
}

// A unit price decides the amount if there is one; otherwise the reference amount is scaled to the
// quantity. A reference of 10 for 1000 gives 400 for quantity 4.
Currency CalcLineAmount(int16_t fraction, Currency quantity, Currency unitPrice,
                        Currency referenceQuantity, Currency referenceAmount) {
  Currency amount;
  if (unitPrice != Currency()) {
    amount = nuvtools::AmountOfQuantity(quantity, unitPrice, fraction);
  } else if (referenceQuantity != Currency()) {
    // Multiplying first keeps precision: 1000 * 3 / 3 is 1000, while 1000 / 3 cut to four decimals
    // and then tripled is 999.9999.
    amount = nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(referenceAmount, quantity),
                                      referenceQuantity);
  } else {
    // Nothing to scale by: the reference amount as it is, in the quantity's direction.
    const Currency size = referenceAmount < Currency() ? -referenceAmount : referenceAmount;
    // A reference amount of 500 becomes -500 for quantity -2, and -500 becomes 500 for quantity 2.
    // Quantity 0 has no direction, so the amount keeps its own sign.
    amount = quantity < Currency() ? -size : quantity > Currency() ? size : referenceAmount;
  }
  const Currency rounded = framework::RoundByFraction(amount, 0, fraction);
  return std::clamp(rounded, -kAmountCap, kAmountCap);
}

}  // namespace nuvndfregist
