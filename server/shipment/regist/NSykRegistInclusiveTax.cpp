/*
 * Settles the included tax of a shipment slip once per pair of tax rate and tax class and makes
 * one tax line for each result worth keeping. The effective method is decided first, because two
 * of its values end the work with only a count of the old adjustment lines. Otherwise one pass
 * over the lines gathers a Survey, Settle fills in its groups, and the groups become rows of a new
 * recordset. Settling has to wait for the end of the pass, as it needs complete sums. The slip's
 * lines are only read, through clones, so the caller's cursor stays where it was.
 */
#include "server/shipment/regist/NSykRegistInclusiveTax.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"
#include "server/shipment/NSykReadInterface.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;

// Applies to the code an adjustment line will carry; the tax class is looked up with the uncut
// code.
constexpr size_t kTaxCodeWidth = 5;

// Rate and tax class together are the key. The survey adds up amountSum and taxSum; product,
// taxCode, rounded and fraction are filled in by Settle.
struct Group {
  int32_t product = 0;
  std::string taxCode;
  Currency rate;
  int16_t taxClass = 0;
  Currency amountSum, taxSum, rounded, fraction;
};

// A line that takes part, kept because the group's representative can be chosen only once the
// group's sum and settled tax are known.
struct Item {
  int32_t product = 0;
  std::string taxCode;
  Currency rate;
  int16_t taxClass = 0;
  Currency amount;
};

// The remainder of one outside-tax line, which counts only under method 2.
struct OutsideFraction {
  Currency rate;
  int16_t taxClass = 0;
  Currency fraction;
};

// What the slip's lines hold for the adjustment.
struct Survey {
  std::vector<Group> groups;
  std::vector<Item> items;
  std::vector<OutsideFraction> outside;
  int32_t oldLines = 0;
};

struct CustomerTax {
  int16_t method = 0;    // NTmsmTax
  int16_t fraction = 0;  // NTmsmHasu
};

// The customer's settings as the masters check of the call found them for the slip's customer
// and date; else as the reading class answers them.
CustomerTax ReadCustomerTax(const ShipmentCall& call, const ado::Recordset& header) {
  const int32_t customerId = Long(header, "NSykhLink1OldID");
  const int32_t date = Long(header, "NSykhYmd1");
  if (const auto& seen = call.base.customerTax();
      seen && seen->customer == customerId && seen->date == date)
    return {seen->method, seen->fraction};
  com::ComPtr<INUVONSykRead> reader;
  framework::CheckComResult(com::CreateInstance(kClsidNUVONSykRead, reader));
  if (!reader)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  com::IDispatch* answer = nullptr;
  framework::CheckComResult(reader->GetNSykhNTmsm(kShipmentSlip, customerId, 1, 1, date, &answer));
  const auto held = com::ComPtr<com::IDispatch>::Attach(answer);
  const ado::RecordsetPtr customer = framework::RecordsetArgument(held.get());
  if (!customer)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return {Short(*customer, "NTmsmTax"), Short(*customer, "NTmsmHasu")};
}

// The rule as the call's company settings hold it; without a settings row as the company
// information component answers it.
int16_t CompanyRule(const ShipmentCall& call) {
  // The test is whether a rule is held, not its value: a held rule of 0 is an answer and does not
  // lead to the component.
  if (const std::optional<int16_t> rule = call.base.GetIncludedTaxRule())
    return *rule;
  const auto company =
      call.Create<components::ICompanyInfo>(components::kClsidCompanyInfoComponent);
  ado::RecordsetPtr row;
  framework::CheckComResult(company->GetCompanyInfo(row));
  if (!row)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return Short(*row, "CompLastUriageUchizeiTax");
}

// How many of the slip's lines are adjustment lines made before.
int32_t CountOldLines(ado::Recordset& lines) {
  int32_t count = 0;
  // Moving to the first row of an empty recordset is an error, so an empty slip is answered before
  // the walk.
  if (!HasRows(lines))
    return count;
  const ado::RecordsetPtr view = lines.Clone();
  const nuvtools::RowColumn kind(*view, "NSykdMkbn"), included(*view, "NSykdKomi");
  for (view->MoveFirst(); !view->IsEOF(); view->MoveNext()) {
    if (kind.Short(*view) == kTaxLine && included.Short(*view) == 1)
      ++count;
  }
  return count;
}

// Sorts each line into one of four fates: counted as an old adjustment, passed over, added to a
// group, or noted for its outside-tax remainder.
Survey SurveyLines(const ado::Recordset& header, ado::Recordset& lines,
                   std::span<const nuvtools::TaxCodeRecord> table) {
  Survey survey;
  if (!HasRows(lines))
    return survey;
  const bool newSlip = Long(header, "NSykhID") == 0;
  const ado::RecordsetPtr view = lines.Clone();
  // Found once for every line.
  const nuvtools::RowColumn kindOf(*view, "NSykdMkbn"), includedOf(*view, "NSykdKomi"),
      orderLineOf(*view, "NSykdNJucdID"), instructionOf(*view, "NsykdSiji"),
      rateOf(*view, "NSykdTaxRate"), amountOf(*view, "NSykdKingaku"), taxOf(*view, "NSykdUchizei"),
      fractionOf(*view, "NSykdHasu"), productOf(*view, "NSykdNSmsmOldID");
  for (view->MoveFirst(); !view->IsEOF(); view->MoveNext()) {
    const ado::Recordset& line = *view;
    const int16_t lineKind = kindOf.Short(line);
    const int16_t included = includedOf.Short(line);
    // Tested before anything else, so that an old adjustment is counted on new slips too and its
    // tax never enters the sums again.
    if (lineKind == kTaxLine && included == 1) {
      ++survey.oldLines;
      continue;
    }
    // The line build leaves these lines out of a new slip, so their tax must not be settled
    // either. On a stored slip they are written and take part.
    if (newSlip && orderLineOf.Long(line) != 0 && instructionOf.Short(line) == 0)
      continue;
    const Currency rate = rateOf.Amount(line);
    const std::string code = Trimmed(line, "NSykdTaxCode");
    const int16_t taxClass = TaxCodeClass(table, code);
    const Currency amount = amountOf.Amount(line);
    const Currency tax = taxOf.Amount(line);
    const Currency fraction = fractionOf.Amount(line);
    // One value other than 0 is enough: a line of amount 0 with an included tax of 5 still takes
    // part.
    const bool takesPart = included == 1 && rate != Currency() &&
                           !(amount == Currency() && tax == Currency() && fraction == Currency()) &&
                           lineKind >= 0 && lineKind <= 3;
    if (takesPart) {
      Item item{productOf.Long(line), com::text::Left(code, kTaxCodeWidth), rate, taxClass, amount};
      Group* group = nullptr;
      // Groups stand in the order of their first lines, which becomes the order of the adjustment
      // lines.
      for (Group& g : survey.groups) {
        if (g.rate == rate && g.taxClass == taxClass) {
          group = &g;
          break;
        }
      }
      if (group == nullptr) {
        // The pointer holds for this line only, since adding a later group may move the vector's
        // elements.
        group = &survey.groups.emplace_back();
        group->rate = rate;
        group->taxClass = taxClass;
      }
      group->amountSum = nuvtools::CurrencyAdd(group->amountSum, amount);
      group->taxSum = nuvtools::CurrencyAdd(group->taxSum, tax);
      survey.items.push_back(std::move(item));
    } else if (lineKind == kTaxLine && included == 0) {
      survey.outside.push_back({rate, taxClass, fraction});
    }
  }
  return survey;
}

// The settled tax, its remainder and the representative of each group.
void Settle(Survey& survey, int16_t method, int16_t customerFraction) {
  const Currency one = Currency::Int(1);
  const int16_t mode = framework::CCalcBaika::GetRoundMode(customerFraction);
  for (Group& group : survey.groups) {
    Currency expected;
    if (method == 1 || method == 2) {
      // Multiplying before dividing keeps the precision of a currency's four decimals: 1000 at
      // rate 0.10 gives 100 ÷ 1.10, about 90.909, where 0.10 ÷ 1.10 taken first would be cut to
      // 0.0909 and give 90.9.
      expected = nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(group.amountSum, group.rate),
                                          nuvtools::CurrencyAdd(one, group.rate));
    }
    if (method == 2) {
      // The remainders can move the result by a whole unit: 90.909 with a remainder of 0.7 becomes
      // 91.609, which rounds down to 91 instead of 90.
      for (const OutsideFraction& entry : survey.outside) {
        if (entry.rate == group.rate && entry.taxClass == group.taxClass)
          expected = nuvtools::CurrencyAdd(expected, entry.fraction);
      }
    }
    if (method == 3)
      expected = group.taxSum;
    group.rounded = nuvtools::RoundCurrency(expected, 0, mode);
    // Negative when the tax was rounded up: 90.909 rounded to 91 leaves about -0.091.
    group.fraction = nuvtools::CurrencySubtract(expected, group.rounded);

    bool first = true;
    for (const Item& item : survey.items) {
      if (item.rate != group.rate || item.taxClass != group.taxClass)
        continue;
      // Amounts are compared with the group's sum, not with the line chosen so far, so the last
      // line that qualifies wins. With positive amounts alone none exceeds the sum and the first
      // line stays; with 500, 900 and -600 the sum is 800 and the line of 900 replaces the first.
      const bool replaces = first ||
                            (group.rounded > Currency() && item.amount > group.amountSum) ||
                            (group.rounded <= Currency() && item.amount < group.amountSum);
      if (replaces) {
        group.product = item.product;
        group.taxCode = item.taxCode;
      }
      first = false;
    }
  }
}

void AppendAdjustment(ado::Recordset& out, const Group& group, const ado::Recordset& header,
                      std::string_view programClass, int16_t vendorType) {
  StartTaxLineRow(out, group.product, group.taxCode, group.rate, header,
                  com::Variant(std::string(programClass)), vendorType);
  // This mark, on a tax line, is how the next write of the slip recognises the row as an old
  // adjustment, counts it and leaves it out.
  out.SetValue("NSykdKomi", com::Variant(int16_t{1}));
  out.SetValue("NSykdUchizei", com::Variant(group.rounded));
  out.SetValue("NSykdHasu", com::Variant(group.fraction));
  // Two lines with 45 of included tax each, settled together at 91, give a difference of 1.
  out.SetValue("NSykdBaitan",
               com::Variant(nuvtools::CurrencySubtract(group.rounded, group.taxSum)));
  out.Update();
}

}  // namespace

int32_t MakeInclusiveTaxLines(const ShipmentCall& call, ado::Recordset& header,
                              ado::Recordset& lines, ado::RecordsetPtr& adjustments,
                              std::span<const nuvtools::TaxCodeRecord> table,
                              std::string_view programClass, int16_t vendorType) {
  header.MoveFirst();
  const CustomerTax customer = ReadCustomerTax(call, header);
  const int16_t method =
      EffectiveTaxMethod(Short(header, "NSykhTax"), customer.method, CompanyRule(call));
  // Made before the early return, because the line build looks into the recordset under every
  // method.
  adjustments = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  // Without inclusive tax no adjustment is made: only the old ones are counted, to go.
  if (method == 0 || method == 4)
    return -CountOldLines(lines);
  Survey survey = SurveyLines(header, lines, table);

  Settle(survey, method, customer.fraction);
  Currency total;
  for (const Group& group : survey.groups) {
    // A tax rounded to 0 still gets its line while a remainder is left: 5 at rate 0.10 is about
    // 0.4545, rounded down to 0, and the line carries the remainder.
    if (group.rounded == Currency() && group.fraction == Currency())
      continue;
    AppendAdjustment(*adjustments, group, header, programClass, vendorType);
    total = nuvtools::CurrencyAdd(total, group.rounded);
  }
  header.SetValue("NSykhKingaku3", com::Variant(total));
  // Negative when more old lines go than new ones come: one made against two old gives -1.
  return adjustments->RecordCount() - survey.oldLines;
}

}  // namespace nuvnsykregist::regist
