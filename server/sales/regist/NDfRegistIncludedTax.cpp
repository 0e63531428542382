/*
 * Works out the included tax of a sales slip per tax rate and kind and builds one tax line for
 * each group that has something to carry. MakeAddedDetailLines drives it: it settles the tax
 * method, gathers the groups in a first pass over a clone of the client's lines, gives each group
 * its tax and then its representative line, and appends the results to a new recordset. The Group
 * records carry the figures from step to step. The tax has to be settled before the representative
 * is chosen, because the choice depends on its sign.
 */
#include "server/sales/regist/NDfRegistIncludedTax.h"

#include <string>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/RowColumn.h"
#include "platform/tools/TaxCodes.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/IncludedTaxMethod.h"
#include "server/framework/MethodArguments.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using nuvtools::AmountValue;
namespace columns = nuvschema::columns;

constexpr int16_t kTaxLineClass = 9;

// Serves two lists. An included-tax group starts from its first line and collects amount and
// lineTax; an outside-tax entry fills only rate, kind, outsideTax and remainder. bestAmount is the
// running best of ChooseRepresentative and means nothing before its first match.
struct Group {
  int32_t product = 0;
  std::string taxCode;
  Currency rate;
  int16_t kind = 0;
  Currency amount, tax, lineTax, outsideTax, remainder, bestAmount;
};

// Rate and kind together are the key, so two tax codes of the same kind and rate share a group.
// The pointer goes into the vector and holds only until the next push_back; GatherGroups uses it
// at once.
Group* Find(std::vector<Group>& groups, Currency rate, int16_t kind) {
  for (Group& group : groups) {
    if (group.rate == rate && group.kind == kind)
      return &group;
  }
  return nullptr;
}

// The slip's tax method as the customer's tax setting and the company's rule settle it.
int16_t SettledMethod(int16_t headerMethod, int16_t customerMethod, int16_t companyRule,
                      int16_t slipClass) {
  int16_t method = framework::IncludedTaxMethod(headerMethod, customerMethod, companyRule);
  const bool perSlipClass = slipClass == 1 || slipClass == 2 || slipClass == 3 || slipClass == 4 ||
                            slipClass == 8 || slipClass == 9;
  // Only method 1 is changed: with slip class 3 it becomes 2, with class 5 it stays 1, and a
  // method 3 stays 3 whatever the class. Method 2 is the one that rounds together with the slip's
  // outside tax.
  if (method == 1 && perSlipClass)
    method = 2;
  return method;
}

}  // namespace

bool KeepsIncludedTaxLines(std::string_view programClass) {
  return programClass == "J7420" || programClass == "P7420";
}

namespace {

// The tax method the slip settles to (0 or 4: no included-tax lines) and the customer's rounding.
struct TaxSettings {
  int16_t method = 0;
  int roundMode = 0;
};

// Reads the customer's row as of the slip date and the company's row, then combines both with the
// header. A failed call or a missing row throws, so the caller never goes on with default
// settings.
TaxSettings SettleTaxSettings(const RegistCall& call, ado::Recordset& header, int32_t slipDate) {
  com::ComPtr<INUVONDfRead> reader;
  framework::CheckComResult(com::CreateInstance(kClsidNUVONDfRead, reader));
  com::IDispatch* customerRow = nullptr;
  framework::CheckComResult(reader->GetNDfhNTmsm(kSalesSlip, LongValue(header, "NDfhLink1OldID"), 1,
                                                 1, slipDate, &customerRow));
  // Attach takes over the reference the reader handed out without adding one, so it is released on
  // every way out, the throw below included.
  const com::ComPtr<com::IDispatch> held = com::ComPtr<com::IDispatch>::Attach(customerRow);
  const ado::RecordsetPtr customer = framework::RecordsetArgument(held.get());
  if (!customer)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  const auto company = CreateComponent<components::ICompanyInfo>(
      components::kClsidCompanyInfoComponent, call.errorText);
  ado::RecordsetPtr companyRow;
  framework::CheckComResult(company->GetCompanyInfo(companyRow));
  if (!companyRow)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return {SettledMethod(ShortValue(header, "NDfhTax"), ShortValue(*customer, "NTmsmTax"),
                        ShortValue(*companyRow, "CompLastUriageUchizeiTax"),
                        ShortValue(header, "NDfhDenku")),
          nuvtools::RoundModeForFraction(ShortValue(*customer, "NTmsmHasu"))};
}

// What the first pass over the lines gathers.
struct Gathered {
  std::vector<Group> groups;   // the included-tax lines by rate and tax kind
  std::vector<Group> outside;  // the slip's outside-tax lines
  Currency total;              // the included tax of the tax lines the slip keeps
  // Counts downwards so that the caller can simply add it to the rows appended: two dropped lines
  // give -2.
  int32_t dropped = 0;         // minus the included-tax lines dropped
};

// Each line goes one of four ways: an included-tax line is totalled or counted as dropped, an
// untaken line is skipped, a taxable line joins its group, and an outside-tax line is listed for
// method 2. Other lines are ignored.
Gathered GatherGroups(ado::Recordset& lines, std::span<const nuvtools::TaxCodeRecord> taxCodes,
                      bool newSlip, bool keepsOwnLines) {
  // The columns found once for all lines.
  const nuvtools::RowColumn lineKindColumn(lines, "NDfMkbn");
  const nuvtools::RowColumn includedColumn(lines, "NDfKomi");
  const nuvtools::RowColumn includedTaxColumn(lines, "NDfUchizei");
  const nuvtools::RowColumn orderLineColumn(lines, "NDfNJucdID");
  const nuvtools::RowColumn shipmentLineColumn(lines, "NDfNSykdID");
  const nuvtools::RowColumn instructionColumn(lines, "NDfSiji");
  const nuvtools::RowColumn rateColumn(lines, "NDfTaxRate");
  const nuvtools::RowColumn codeColumn(lines, "NDfTaxCode");
  const nuvtools::RowColumn amountColumn(lines, "NDfKingaku");
  const nuvtools::RowColumn fractionColumn(lines, "NDfHasu");
  Gathered gathered;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const ado::Recordset& line = lines;
    const int16_t lineKind = lineKindColumn.Short(line);
    const int16_t included = includedColumn.Short(line);
    // Such a line is itself a result of this calculation or an adjustment to it, so it leaves the
    // loop before the grouping and its tax is not counted a second time.
    if (lineKind == kConsumptionTaxLine && included == 1) {
      if (keepsOwnLines)
        gathered.total = nuvtools::CurrencyAdd(gathered.total, includedTaxColumn.Amount(line));
      else
        --gathered.dropped;
      continue;
    }
    // On a new slip, a line linked to an order or shipment but not taken over (NDfSiji 0) will not
    // be written, so it must not add to the tax. On a stored slip the test is off and linked lines
    // count whatever their NDfSiji.
    const bool untaken = newSlip &&
                         (orderLineColumn.Long(line) != 0 || shipmentLineColumn.Long(line) != 0) &&
                         instructionColumn.Short(line) == 0;
    if (untaken)
      continue;
    const Currency rate = rateColumn.Amount(line);
    const std::string code = TrimmedText(line, codeColumn);
    const int16_t kind = nuvtools::TaxCodeKind(taxCodes, code);
    const Currency amount = amountColumn.Amount(line);
    const Currency lineTax = includedTaxColumn.Amount(line);
    const Currency fraction = fractionColumn.Amount(line);
    // A group member has its tax inside the amount, a rate other than 0, a line kind from 0 to 3
    // and at least one figure that is not 0. A line with amount 0 but a fraction of 0.4 still
    // counts.
    const bool member =
        included == 1 && rate != Currency() &&
        !(amount == Currency() && lineTax == Currency() && fraction == Currency()) &&
        lineKind >= 0 && lineKind <= 3;
    if (member) {
      if (Group* group = Find(gathered.groups, rate, kind)) {
        // Only the sums grow here. tax and remainder keep the first line's values until
        // SettleGroupTax replaces them under methods 1 to 3.
        group->amount = nuvtools::CurrencyAdd(group->amount, amount);
        group->lineTax = nuvtools::CurrencyAdd(group->lineTax, lineTax);
      } else {
        gathered.groups.push_back(Group{.product = LongValue(line, "NDfNSmsmOldID"),
                                        .taxCode = code,
                                        .rate = rate,
                                        .kind = kind,
                                        .amount = amount,
                                        .tax = lineTax,
                                        .lineTax = lineTax,
                                        .remainder = fraction});
      }
    } else if (included == 0 && lineKind == kConsumptionTaxLine) {
      gathered.outside.push_back(Group{.rate = rate,
                                       .kind = kind,
                                       .outsideTax = AmountValue(line, "NDfSotozei"),
                                       .remainder = fraction});
    }
  }
  return gathered;
}

// The group's tax and remainder by the settled method.
void SettleGroupTax(Group& group, const std::vector<Group>& outside, const TaxSettings& settings) {
  const Currency one = Currency::Int(1);
  // The tax contained in a gross amount, with the rate as a fraction: 1,100 at 0.10 gives 110 /
  // 1.10 = 100.
  const Currency inner = nuvtools::CurrencyDivide(
      nuvtools::CurrencyMultiply(group.amount, group.rate), nuvtools::CurrencyAdd(one, group.rate));
  // Rounds the group by itself and keeps what the rounding cut off: 74.5 rounded down gives a tax
  // of 74 and a remainder of 0.5.
  auto byInner = [&] {
    group.tax = nuvtools::RoundCurrency(inner, 0, settings.roundMode);
    group.remainder = nuvtools::CurrencySubtract(inner, group.tax);
  };
  if (settings.method == 1) {
    byInner();
  } else if (settings.method == 2) {
    bool matched = false;
    for (const Group& entry : outside) {
      if (entry.rate != group.rate || entry.kind != group.kind)
        continue;
      matched = true;
      // Outside and included tax of one rate and kind are rounded as one sum, and the outside tax
      // already on the slip is then taken off. With outside tax 80, its remainder 0.6 and an inner
      // tax of 74.5, the sum 155.1 rounds down to 155 and the group gets 75, where rounding it
      // alone would give 74.
      const Currency combined =
          nuvtools::CurrencyAdd(nuvtools::CurrencyAdd(entry.outsideTax, entry.remainder), inner);
      const Currency rounded = nuvtools::RoundCurrency(combined, 0, settings.roundMode);
      group.tax = nuvtools::CurrencySubtract(rounded, entry.outsideTax);
      group.remainder =
          nuvtools::CurrencyAdd(nuvtools::CurrencySubtract(rounded, combined), entry.remainder);
    }
    // Without an outside-tax line of the same rate and kind there is nothing to round together
    // with.
    if (!matched)
      byInner();
  } else if (settings.method == 3) {
    // Method 3 starts from the taxes the lines carry, not from the group's amount: lines of 33.3
    // and 33.3 give 66.6, rounded down to 66 with a remainder of 0.6.
    group.tax = nuvtools::RoundCurrency(group.lineTax, 0, settings.roundMode);
    group.remainder = nuvtools::CurrencySubtract(group.lineTax, group.tax);
  }
}

// The group's representative line: the largest amount of its included-tax lines (the smallest
// when its tax is not positive), the first of equals.
void ChooseRepresentative(Group& group, ado::Recordset& lines,
                          std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  bool chosen = false;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const ado::Recordset& line = lines;
    if (ShortValue(line, "NDfKomi") != 1 || ShortValue(line, "NDfMkbn") == kConsumptionTaxLine ||
        AmountValue(line, "NDfTaxRate") != group.rate ||
        nuvtools::TaxCodeKind(taxCodes, TrimmedText(line, "NDfTaxCode")) != group.kind) {
      continue;
    }
    const Currency amount = AmountValue(line, "NDfKingaku");
    // The first match is taken whatever its amount, since bestAmount starts at 0 and would
    // otherwise beat negative amounts. The strict comparisons keep the first of equals: with a
    // positive tax, amounts 500, 800, 800 choose the second line; with a negative tax, -300 and
    // -700 choose -700.
    const bool takesOver = !chosen || (group.tax > Currency() && amount > group.bestAmount) ||
                           (group.tax <= Currency() && amount < group.bestAmount);
    if (takesOver) {
      chosen = true;
      group.product = LongValue(line, "NDfNSmsmOldID");
      group.taxCode = TrimmedText(line, "NDfTaxCode");
      group.bestAmount = amount;
    }
  }
}

// Appends the group's included-tax line to `row`'s recordset.
void AppendTaxLine(ado::Recordset& row, const Group& group, int32_t slipDate,
                   const com::Variant& conditionClass, std::string_view programClass,
                   int16_t vendorType) {
  row.AddNew();
  row.SetValue("NDfDkbn", com::Variant(kSalesSlip));
  for (const std::string_view column : columns::kNDfIncludedTaxZeroLongs) {
    row.SetValue(column, com::Variant(int32_t{0}));
  }
  // The date is one number in the form yyyymmdd: dividing by 10000 leaves the year, the last two
  // digits are the day and the two before them the month.
  row.SetValue("NDfY", com::Variant(static_cast<int16_t>(slipDate / 10000)));
  row.SetValue("NDfM", com::Variant(static_cast<int16_t>(slipDate / 100 % 100)));
  row.SetValue("NDfD", com::Variant(static_cast<int16_t>(slipDate % 100)));
  row.SetValue("NDfNSmsmOldID", com::Variant(group.product));
  row.SetValue("NDfMkbn", com::Variant(kConsumptionTaxLine));
  row.SetValue("NDfKomi", com::Variant(int16_t{1}));
  row.SetValue("NDfKu", com::Variant(kTaxLineClass));
  for (const std::string_view column : columns::kNDfIncludedTaxZeroShorts) {
    row.SetValue(column, com::Variant(int16_t{0}));
  }
  row.SetValue("NDfTaxRate", com::Variant(group.rate));
  row.SetValue("NDfUchizei", com::Variant(group.tax));
  row.SetValue("NDfHasu", com::Variant(group.remainder));
  // How far the group's tax differs from the sum its lines carried: a tax of 100 against line
  // taxes of 99 stores 1.
  row.SetValue("NDfBaitan", com::Variant(nuvtools::CurrencySubtract(group.tax, group.lineTax)));
  for (const std::string_view column : columns::kNDfIncludedTaxZeroAmounts) {
    row.SetValue(column, com::Variant(Currency()));
  }
  for (const std::string_view column : columns::kNDfTaxLineEmptyTexts) {
    row.SetValue(column, com::Variant(""));
  }
  row.SetValue("NDfTaxCode", com::Variant(group.taxCode));
  row.SetValue("NDfInputDate", com::Variant(nuvtools::Today()));
  row.SetValue("NDfTankaDT", com::Variant(0.0));
  row.SetValue("NDfConditionClass", conditionClass);
  row.SetValue("NDfProgramClass", com::Variant(programClass));
  row.SetValue("NDfVendorType", com::Variant(vendorType));
  row.Update();
}

}  // namespace

int32_t MakeAddedDetailLines(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                             ado::Recordset& details, ado::RecordsetPtr& added,
                             std::span<const nuvtools::TaxCodeRecord> taxCodes,
                             std::string_view programClass, int16_t vendorType) {
  header.MoveFirst();
  if (slipKind != kSalesSlip)
    return 0;
  const int32_t slipDate = LongValue(header, "NDfhYmd1");
  const TaxSettings settings = SettleTaxSettings(call, header, slipDate);
  // Left before `added` is created, so a caller sees it unchanged for such a slip.
  if (settings.method == 4 || settings.method == 0)
    return 0;

  const bool hasLines = details.RecordCount() > 0;
  // The clone has a cursor of its own, so the passes below do not move the caller's position in
  // `details`.
  const ado::RecordsetPtr cursor = details.Clone();
  Gathered gathered;
  if (hasLines) {
    // A header with NDfhOldID 0 is a new slip, which turns on the skipping of lines not taken
    // over.
    gathered = GatherGroups(*cursor, taxCodes, LongValue(header, "NDfhOldID") == 0,
                            KeepsIncludedTaxLines(programClass));
  }
  for (Group& group : gathered.groups) {
    SettleGroupTax(group, gathered.outside, settings);
    if (hasLines)
      ChooseRepresentative(group, *cursor, taxCodes);
  }

  if (com::FAILED(nuvschema::MakeNDfRecordset(added)) || !added)
    RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  // Starts from the tax lines the slip keeps, so that the header covers them together with the
  // groups' new lines.
  Currency total = gathered.total;
  for (const Group& group : gathered.groups) {
    // A tax of 0 alone is not enough to skip the group: with a remainder of 0.4 the line is still
    // added, since it carries that remainder.
    if (group.tax == Currency() && group.remainder == Currency())
      continue;
    AppendTaxLine(*added, group, slipDate, header.GetValue("NDfhConditionClass"), programClass,
                  vendorType);
    total = nuvtools::CurrencyAdd(total, group.tax);
  }
  header.SetValue("NDfhKingaku3", com::Variant(total));
  // The net change in the number of lines, which can be negative: one line added and three of the
  // client's dropped answer -2.
  return added->RecordCount() + gathered.dropped;
}

}  // namespace nuvndfregist::regist
