/*
 * Closes a statement's totals with a breakdown by tax rate. The party's rate groups are first
 * reduced to printable entries, and the number of entries together with the output conditions then
 * picks one of three forms, two of which return early. Lines go out through the shared LineContext
 * as they are built, so the order of the calls is the order of the lines.
 */
#include "server/statement/making/RateSummaryLines.h"

#include <string>
#include <vector>

#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/common/TaxCodeKinds.h"
#include "server/statement/making/StatementText.h"
#include "server/statement/making/TotalLines.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

constexpr size_t kAmountWidth = 15;
constexpr size_t kCompactEntries = 2;

struct RateEntry {
  const TaxCodeKind* kind;
  Currency taxable;
  Currency tax;
};

// taxFraction takes no part in the test. With net 0, tax 0 and includedTax 80 a group is empty
// under flag 0 but kept under flag 1.
bool IsEmptyGroup(const RateGroup& group, int16_t recalcFlag) {
  if (group.net != Currency())
    return false;
  const Currency tax = recalcFlag == 1 ? group.includedTax + group.tax : group.tax;
  return tax == Currency();
}

std::vector<RateEntry> CollectEntries(const StatementRun& run, int16_t recalcFlag) {
  std::vector<RateEntry> entries;
  for (const TaxCodeKind& kind : SummaryTaxCodeKinds()) {
    for (const RateGroup& group : run.party.groups) {
      if (group.codeKind != kind.kind)
        continue;
      // Ends the scan of this kind only; the next kind starts again at group 0. A filled group of
      // the same kind behind an empty one gives no entry.
      if (IsEmptyGroup(group, recalcFlag))
        break;
      // The entry holds the kind's address, so the list behind SummaryTaxCodeKinds must outlive
      // the entries.
      entries.push_back({&kind, group.net, group.includedTax + group.tax + group.taxFraction});
    }
  }
  return entries;
}

std::string AmountText(Currency amount) {
  return RightAligned(MarkedAmount(amount), kAmountWidth);
}

// An empty amount3 leaves NSstKingaku3 unset, while a Currency of 0 counts as a value and is
// written.
void WriteSummaryLine(LineContext& context, int16_t kind, const std::string& text,
                      const Variant& amount3 = Variant()) {
  DetailLine line(context, kind);
  line.Set("NSstMei", Variant(text));
  if (!amount3.IsEmpty())
    line.Set("NSstKingaku3", amount3);
  line.SetPartyOldId().Write();
}

bool UsesCompactForm(const LineContext& context, size_t entries) {
  const int16_t out = ConditionFlag(context, "SH_Out");
  const int16_t paper = ConditionFlag(context, "SH_Yosi");
  return out != 0 && out != 15 && (paper == 2 || paper == 5 || paper == 8) &&
         entries <= kCompactEntries;
}

}  // namespace

void WriteTaxRateSummary(LineContext& context) {
  const std::vector<RateEntry> entries =
      CollectEntries(context.run, context.company.IncludedTaxRecalcFlag());
  if (entries.empty()) {
    WriteGrandTotal(context, nuvnsstmaking::kBillingStatements);
    return;
  }
  if (UsesCompactForm(context, entries.size())) {
    for (const RateEntry& entry : entries) {
      WriteSummaryLine(context, 21,
                       "(" + std::string(entry.kind->rateTextWithPercent) + "課税対象額" +
                           AmountText(entry.taxable) + "  消費税等" + AmountText(entry.tax) + ")");
    }
    return;
  }
  const StatementRun& run = context.run;
  // With run.amounts.Sum() 10000 and a tax sum of 1000 the two lines carry 1000 and 11000; with a
  // tax sum of 0 only the total, 10000, is written.
  const Currency tax = TaxSum(run);
  if (tax != Currency())
    WriteSummaryLine(context, 16, "【消 費  税 等】", Variant(tax));
  WriteSummaryLine(context, 16, kGrandTotal, Variant(run.amounts.Sum() + tax));
  WriteSummaryLine(context, 21, "");
  WriteSummaryLine(context, 21, std::string(kRateTableHeading));
  for (const RateEntry& entry : entries) {
    WriteSummaryLine(
        context, 21,
        std::string(entry.kind->rateText) + AmountText(entry.taxable) + AmountText(entry.tax));
  }
}

}  // namespace nsst
