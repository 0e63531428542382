/*
 * Writes the closing lines of a statement from sums already gathered in the run.
 * WriteStatementTotals picks the tax treatments to show from the condition flags, the party's tax
 * method and the slot amounts, then hands over to one writer per treatment and to the grand total.
 * The party's rate groups must already be in slot order, because tax is read from the groups and
 * amounts from the slots by the same index. WriteSubtotalLine works apart from this block and
 * clears its state once its line is out.
 */
#include "server/statement/making/TotalLines.h"

#include <optional>
#include <string>

#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/TaxCodeKinds.h"
#include "server/statement/making/RateSummaryLines.h"
#include "server/statement/making/StatementText.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

constexpr const char* kSubtotal = "【小　　　　計】";
constexpr const char* kIncludedTax = "（内消費税等）";

struct Labels {
  const char* exclusive;
  const char* inclusive;
  const char* taxFree;
};
constexpr Labels kBillingLabels{"【税別御買上計】", "【税込御買上計】", "【無税御買上計】"};
constexpr Labels kPaymentLabels{"【税別仕入　計】", "【税込仕入　計】", "【無税仕入　計】"};

// Any kind other than billing gets the payment labels.
const Labels& LabelsOf(int16_t statementKind) {
  return statementKind == nuvnsstmaking::kBillingStatements ? kBillingLabels : kPaymentLabels;
}

bool IsLinePaper(int16_t paper) {
  return paper == 0 || paper == 3 || paper == 6;
}

// The three-amount layout therefore needs both SH_Out 0 and a paper other than 0, 3 and 6.
bool SingleAmountLayout(const LineContext& context) {
  return IsLinePaper(ConditionFlag(context, "SH_Yosi")) || ConditionFlag(context, "SH_Out") != 0;
}

// A line with a text and the amounts given; the others are not written.
void WriteLine(LineContext& context, int16_t kind, const std::string& text,
               std::optional<Currency> amount1, std::optional<Currency> amount2,
               std::optional<Currency> amount3) {
  DetailLine line(context, kind);
  line.Set("NSstMei", Variant(text));
  // Only an absent amount leaves its column unset; an amount of 0 is written as 0.
  if (amount1)
    line.Set("NSstKingaku1", Variant(*amount1));
  if (amount2)
    line.Set("NSstKingaku2", Variant(*amount2));
  if (amount3)
    line.Set("NSstKingaku3", Variant(*amount3));
  line.SetPartyOldId().Write();
}

// The three-amount rule: B, and T with B + T when T is not 0, else 0 and 0.
void WriteThreeAmounts(LineContext& context, int16_t kind, const std::string& text, Currency base,
                       Currency tax) {
  // A base of 1000 with tax 80 gives 1000, 80, 1080; without tax it gives 1000, 0, 0, so the third
  // column does not repeat the base.
  const bool taxed = tax != Currency();
  WriteLine(context, kind, text, base, taxed ? tax : Currency(), taxed ? base + tax : Currency());
}

// The line carries its kind and the party's old id, without text or amounts.
void WriteSeparator(LineContext& context, int16_t kind) {
  DetailLine(context, kind).SetPartyOldId().Write();
}

// The separator rule of the totals block.
void SeparateTotals(LineContext& context) {
  const int16_t out = ConditionFlag(context, "SH_Out");
  if (out == 1 || out == 3)
    WriteSeparator(context, 19);
}

// Included tax is not part of this figure; it is shown separately and not added to a total.
Currency SlotTax(const StatementRun& run, size_t slot) {
  return run.party.groups[slot].tax + run.party.groups[slot].taxFraction;
}

size_t SlotCount(const StatementRun& run) {
  return static_cast<size_t>(run.slots.count);
}

// The rate text of slot `slot`: its group's rate, else the slot's own; nothing for a rate of 0.
std::string RateText(const StatementRun& run, size_t slot, bool labelLine) {
  const RateGroup& group = run.party.groups[slot];
  // The group is empty when the party has no tax rows for this slot; the slot's own rate then
  // still labels its amount.
  const Currency rate = group.rate != Currency() ? group.rate : run.slots.slots[slot].rate;
  if (rate == Currency())
    return std::string();
  // The mark follows the group's code kind, so a slot with an empty group gets the plain suffix.
  const bool reduced = group.codeKind == kReducedTaxCodeKind;
  const char* suffix = labelLine ? (reduced ? "%※課税" : "%課税") : (reduced ? "%※" : "%");
  // A reduced 0.08 gives "  8%※課税" on a label line and "  8%※" on a tax line.
  return RightAligned(std::to_string(WholePercent(rate)), 3) + suffix;
}

// A slot with tax but no amount counts too, so that its tax is not missing from the per-rate
// lines.
bool ShowsExclusive(const StatementRun& run, size_t slot) {
  return run.amounts.slots[slot].exclusive != Currency() || SlotTax(run, slot) != Currency();
}

void WriteTaxExclusiveTotals(LineContext& context, int16_t statementKind) {
  const StatementRun& run = context.run;
  const bool single = SingleAmountLayout(context);
  for (size_t i = 0; i < SlotCount(run); ++i) {
    if (!ShowsExclusive(run, i))
      continue;
    const std::string label = LabelsOf(statementKind).exclusive + RateText(run, i, true);
    const Currency amount = run.amounts.slots[i].exclusive;
    // For 1000 at 10 % the single-amount layout writes 1000 and then 100 on a second line; the
    // other layout writes 1000, 100 and 1100 on one.
    if (single) {
      WriteLine(context, 16, label, std::nullopt, std::nullopt, amount);
      WriteLine(context, 16, "  消費税等" + RateText(run, i, false), std::nullopt, std::nullopt,
                SlotTax(run, i));
    } else {
      WriteThreeAmounts(context, 16, label, amount, SlotTax(run, i));
    }
  }
}

void WriteTaxInclusiveTotals(LineContext& context, int16_t statementKind) {
  const StatementRun& run = context.run;
  const bool single = SingleAmountLayout(context);
  for (size_t i = 0; i < SlotCount(run); ++i) {
    const SlotAmounts& amounts = run.amounts.slots[i];
    // The amount alone decides; an included tax without an inclusive amount writes no line.
    if (amounts.inclusive == Currency())
      continue;
    const std::string label = LabelsOf(statementKind).inclusive + RateText(run, i, true);
    const bool included = amounts.includedTax != Currency();
    if (single) {
      WriteLine(context, 16, label, std::nullopt, std::nullopt, amounts.inclusive);
      if (included)
        WriteLine(context, 17, kIncludedTax, std::nullopt, std::nullopt, amounts.includedTax);
    } else {
      // The third amount stays unset: the included tax is already inside the first amount, so
      // there is no sum to show.
      WriteLine(context, 18, included ? label + kIncludedTax : label, amounts.inclusive,
                amounts.includedTax, std::nullopt);
    }
  }
}

void WriteTaxFreeTotal(LineContext& context, int16_t statementKind) {
  const char* label = LabelsOf(statementKind).taxFree;
  const Currency amount = context.run.amounts.taxFree;
  if (SingleAmountLayout(context)) {
    WriteLine(context, 16, label, std::nullopt, std::nullopt, amount);
  } else {
    // The zeros are written on purpose, as the three-amount rule does for a line without tax.
    WriteLine(context, 16, label, amount, Currency(), Currency());
  }
}

void WriteGrandTotalWithIncludedTax(LineContext& context) {
  const StatementRun& run = context.run;
  // Covers the tax inside the amounts and the tax added to them: 30 included and 100 added show as
  // 130.
  const Currency included = run.party.includedTax + TaxSum(run);
  // With SH_Out not 0 the caller has already written the grand total, and a second one here would
  // repeat it.
  if (ConditionFlag(context, "SH_Out") == 0) {
    WriteLine(context, 16, kGrandTotal, std::nullopt, std::nullopt,
              run.amounts.Sum() + TaxSum(run));
  }
  if (included != Currency())
    WriteLine(context, 17, kIncludedTax, std::nullopt, std::nullopt, included);
}

// Which tax treatments the statement shows (step 3 of the totals).
struct Treatments {
  bool exclusive = false;
  bool inclusive = false;
  bool taxFree = false;
};

Treatments TreatmentsOf(const LineContext& context) {
  const StatementRun& run = context.run;
  const int16_t taxKind = run.party.taxMethod;
  Treatments shown;
  // Comes first, so a tax-adding method with SH_Jyoken3 0 shows as inclusive alone, whatever the
  // slots hold.
  if (AddsTax(taxKind) && ConditionFlag(context, "SH_Jyoken3") == 0) {
    shown.inclusive = true;
  } else if (taxKind == 0) {
    shown.exclusive = true;
  } else {
    // The remaining cases go by the amounts themselves. With nothing but zeros all three flags
    // stay false, which WriteStatementTotals passes on to WriteInclusiveOrNone.
    for (size_t i = 0; i < SlotCount(run); ++i) {
      shown.exclusive = shown.exclusive || ShowsExclusive(run, i);
      shown.inclusive = shown.inclusive || run.amounts.slots[i].inclusive != Currency();
    }
    shown.taxFree = run.amounts.taxFree != Currency();
  }
  return shown;
}

bool AnyInclusive(const StatementRun& run) {
  for (size_t i = 0; i < SlotCount(run); ++i) {
    if (run.amounts.slots[i].inclusive != Currency())
      return true;
  }
  return false;
}

// The totals of a statement that shows no treatment but the tax-inclusive one, or none.
void WriteInclusiveOrNone(LineContext& context, int16_t statementKind) {
  const int16_t taxKind = context.run.party.taxMethod;
  const int16_t out = ConditionFlag(context, "SH_Out");
  // The per-rate lines appear only when some slot has an inclusive amount; otherwise their
  // separator would follow the opening one with nothing between them.
  if (!AddsTax(taxKind) || ConditionFlag(context, "SH_Jyoken3") == 1) {
    if (AnyInclusive(context.run)) {
      WriteTaxInclusiveTotals(context, statementKind);
      SeparateTotals(context);
    }
    WriteGrandTotal(context, statementKind);
  } else if (out != 0) {
    // SH_Out not 0 means the single-amount layout, where WriteGrandTotal stops before the included
    // tax; the next call adds that line.
    WriteGrandTotal(context, statementKind);
    WriteGrandTotalWithIncludedTax(context);
  } else if (IsLinePaper(ConditionFlag(context, "SH_Yosi"))) {
    // SH_Out is 0 here, so this one call writes both the grand total and the included tax.
    WriteGrandTotalWithIncludedTax(context);
  } else {
    // In the three-amount layout WriteGrandTotal adds the included tax line itself.
    WriteGrandTotal(context, statementKind);
  }
}

}  // namespace

Currency TaxSum(const StatementRun& run) {
  Currency sum;
  for (size_t i = 0; i < SlotCount(run); ++i)
    sum += SlotTax(run, i);
  return sum;
}

void WriteSubtotalLine(LineContext& context, int16_t /*statementKind*/, int16_t taxKind) {
  SubtotalState& subtotal = context.run.subtotal;
  const int16_t out = ConditionFlag(context, "SH_Out");
  if (out == 1 || out == 3)
    WriteSeparator(context, 20);
  if (IsLinePaper(ConditionFlag(context, "SH_Yosi"))) {
    // On line paper the tax is added for every tax kind; the two branches below leave it out
    // unless AddsTax holds.
    WriteLine(context, 15, kSubtotal, std::nullopt, std::nullopt, subtotal.amount + subtotal.tax);
  } else if (out == 0) {
    WriteThreeAmounts(context, 15, kSubtotal, subtotal.amount,
                      AddsTax(taxKind) ? subtotal.tax : Currency());
  } else {
    const bool taxed = AddsTax(taxKind) && subtotal.tax != Currency();
    WriteLine(context, 15, kSubtotal, std::nullopt, std::nullopt,
              taxed ? subtotal.amount + subtotal.tax : subtotal.amount);
  }
  // Cleared only after the line is written, since the branches above read these values; the next
  // customer's slips then start from 0.
  subtotal.pending = 0;
  subtotal.amount = Currency();
  subtotal.tax = Currency();
}

void WriteGrandTotal(LineContext& context, int16_t /*statementKind*/) {
  const StatementRun& run = context.run;
  const Currency amounts = run.amounts.Sum();
  const Currency tax = TaxSum(run);
  // Returns before the included tax line, which WriteInclusiveOrNone writes where this layout
  // needs it.
  if (SingleAmountLayout(context)) {
    WriteLine(context, 16, kGrandTotal, std::nullopt, std::nullopt, amounts + tax);
    return;
  }
  WriteThreeAmounts(context, 16, kGrandTotal, amounts, tax);
  if (run.party.includedTax != Currency() && AddsTax(run.party.taxMethod) &&
      ConditionFlag(context, "SH_Jyoken3") == 0) {
    // Only the second amount is set. It joins the party's included tax and the tax sum, so it
    // states all the tax within the grand total above.
    WriteLine(context, 18, kIncludedTax, std::nullopt, run.party.includedTax + tax, std::nullopt);
  }
}

void WriteStatementTotals(LineContext& context, int16_t statementKind) {
  // Written before the choice below, so the per-rate summary gets this separator as well.
  SeparateTotals(context);
  const int16_t out = ConditionFlag(context, "SH_Out");
  if (ToShort(*context.condition.get(), "SH_Jyoken3") == 2 ||
      (statementKind == nuvnsstmaking::kBillingStatements && out == 15)) {
    WriteTaxRateSummary(context);
    return;
  }
  const Treatments shown = TreatmentsOf(context);
  const int shownCount = int{shown.exclusive} + int{shown.inclusive} + int{shown.taxFree};
  const int16_t taxKind = context.run.party.taxMethod;
  // With two or more treatments each gets its own lines, and the separator sets them off from the
  // grand total that joins them.
  if (shownCount >= 2) {
    if (shown.exclusive)
      WriteTaxExclusiveTotals(context, statementKind);
    if (shown.inclusive)
      WriteTaxInclusiveTotals(context, statementKind);
    if (shown.taxFree)
      WriteTaxFreeTotal(context, statementKind);
    SeparateTotals(context);
    WriteGrandTotal(context, statementKind);
  } else if (shown.exclusive) {
    const bool perRate =
        SingleAmountLayout(context) || ConditionFlag(context, "SH_Jyoken3") == 1 || taxKind == 1;
    // Tax method 0 goes straight to the grand total in every layout.
    if (perRate && SlotCount(context.run) > 0 && taxKind != 0) {
      WriteTaxExclusiveTotals(context, statementKind);
      SeparateTotals(context);
    }
    WriteGrandTotal(context, statementKind);
  } else if (shown.taxFree) {
    WriteTaxFreeTotal(context, statementKind);
    SeparateTotals(context);
    WriteGrandTotal(context, statementKind);
  } else {
    WriteInclusiveOrNone(context, statementKind);
  }
}

}  // namespace nsst
