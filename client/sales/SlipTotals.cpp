/*
 * Turns the sums the document computes into display texts and control flags, and writes a
 * corrected tax back into the slip. ShowTotals puts the amount into the working header before
 * TaxArea runs, because the tax-inclusive total is built from that header field; ShowTax runs the
 * same area on the amount already there. CommitTaxEditor goes the other way: it works out the new
 * sums in local values first and changes the header, the rate entry and the tax line only when all
 * of them fit.
 */
#include "client/sales/SlipTotals.h"

#include "client/sales/MasterLists.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipFigures.h"
#include "client/sales/ToolsText.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ui/Interaction.h"

namespace j6360 {
namespace {

using com::Currency;

constexpr char kOverText[] = "9,999,999,999";
constexpr char kUnderText[] = "-9,999,999,999";

// Beyond the limit strictly (the amount total) or from it on (the tax-inclusive total).
std::string LimitedText(Currency value, bool limitIncluded) {
  const Currency limit = Currency::Int(SlipAmounts::kAmountLimit);
  if (limitIncluded ? value >= limit : value > limit)
    return kOverText;
  if (limitIncluded ? value <= -limit : value < -limit)
    return kUnderText;
  return FormatCurrencyText(value);
}

std::string RateText(Currency rate) {
  // Rates from 1000 up or -1000 down are shown as the widest text of their sign.
  if (rate >= Currency::Int(1000))
    return "999.9";
  if (rate <= Currency::Int(-1000))
    return "-999.9";
  std::string text = FormatCurrencyText(rate);
  // No remainder by kScale means a whole number, so 25 gets ".0" appended; a rate of 0 keeps the
  // empty text.
  if (rate != Currency() && rate.raw() % Currency::kScale == 0)
    text += ".0";
  return text;
}

// The tax-inclusive total as the tax editor's commit shows it: beyond what a currency holds, the
// overflow text of its sign.
std::string InclusiveText(const SalesSlipHeader& header) {
  Currency inclusive;
  if (com::SUCCEEDED(Currency::Add(header.NDfhKingaku1, header.NDfhKingaku2, inclusive)))
    return FormatCurrencyText(inclusive);
  // An addition overflows only when both parts have the same sign, so the sign of the amount is
  // also that of the total.
  return header.NDfhKingaku1 < Currency() ? kUnderText : kOverText;
}

}  // namespace

std::string FormatCurrencyText(Currency value) {
  if (value == Currency())
    return {};
  return ToolsText::AmountDisplayText(value.ToText());
}

TotalsView SlipTotals::ShowTotals(bool savedSlip, bool formLocked, int32_t selected) {
  TotalsView view;
  SalesSlipHeader& header = slip_.working().header;
  const Currency amount = figures_.SumRowAmounts();
  const Currency limit = Currency::Int(SlipAmounts::kAmountLimit);
  // An amount equal to the limit is still accepted. Beyond it the header is not written, so
  // TaxArea below works with the amount the header held before.
  if (amount > limit || amount < -limit) {
    view.amount = amount > limit ? kOverText : kUnderText;
    view.amountOverflow = true;
    messages_.ShowMessage(1805, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  } else {
    view.amount = FormatCurrencyText(amount);
    header.NDfhKingaku1 = amount;
  }
  const bool mayShowCost = lists_.userAuthorityArari == 1;
  Currency profit;
  if (mayShowCost) {
    view.cost = LimitedText(figures_.SumRowCosts(), false);
    profit = figures_.SumRowProfits();
    view.profit = LimitedText(profit, false);
  }
  TaxArea(view, savedSlip, formLocked, selected);
  if (mayShowCost) {
    Currency base;
    for (int n = 0; n < SalesSlipStore::kLines; ++n) {
      const SalesSlipLine& line = slip_.working().lines[static_cast<size_t>(n)];
      // The rate's base leaves out unused lines and those with NDfMkbn 2, and takes NDfUchizei off
      // each amount: 1,100 with 100 inside adds 1,000.
      if (slip_.usedFlags()[static_cast<size_t>(n)] != 0 && line.NDfMkbn != 2)
        base += line.NDfKingaku - line.NDfUchizei;
    }
    view.rate = RateText(SlipAmounts::CalcProfitRate(profit, base));
  }
  return view;
}

TotalsView SlipTotals::ShowTax(bool savedSlip, bool formLocked, int32_t selected) {
  TotalsView view;
  TaxArea(view, savedSlip, formLocked, selected);
  return view;
}

std::string SlipTotals::EntryTaxText(int32_t selected) const {
  const auto count = static_cast<int32_t>(figures_.amounts().entries().size());
  if (selected < 0 || selected >= count)
    return {};
  return FormatCurrencyText(figures_.amounts().taxValues()[static_cast<size_t>(selected)]);
}

void SlipTotals::TaxArea(TotalsView& view, bool savedSlip, bool formLocked, int32_t selected) {
  SalesSlipHeader& header = slip_.working().header;
  // Only a saved slip that is unmodified, or shown with refreshFlag set, skips the calculation and
  // keeps its stored tax. The flag serves one call and is cleared even when it made no difference.
  if (!(savedSlip && (slip_.IsModified() == 0 || refreshFlag))) {
    figures_.CalcTaxLines();
    figures_.CalcInnerTaxTotal();
  }
  refreshFlag = false;
  const std::string t = FormatCurrencyText(header.NDfhKingaku2);
  Currency inclusive;
  const bool fits =
      com::SUCCEEDED(Currency::Add(header.NDfhKingaku1, header.NDfhKingaku2, inclusive));
  const std::string i = fits ? LimitedText(inclusive, true)
                             : (header.NDfhKingaku1 < Currency() ? kUnderText : kOverText);
  // From two rate entries on, the editor holds the selected entry's tax, otherwise the whole tax:
  // with entries of 100 and 80, selection 1 shows 80 while the total shows 180.
  const std::string e = figures_.amounts().entries().size() >= 2 ? EntryTaxText(selected) : t;
  const auto off = [&view] {
    view.taxBoxOn = view.boxEnabled = view.editorEnabled = false;
    view.editor.clear();
  };
  view.tax.clear();
  view.inclusive.clear();
  if (header.NDfhDenku == 5) {
    off();
    return;
  }
  // A slip taxed on the invoice stores its tax lines all the same, and the invoice charges their
  // sum: the form shows the tax the slip carries, as it does one taxed per slip.
  int16_t method = header.NDfhTax;
  // Only the local copy changes; the header keeps method 1. A method outside 0 to 3 matches no
  // branch and leaves the texts empty and the flags false.
  if (method == 1)
    method = 2;
  if (method == 0) {
    view.inclusive = i;
    off();
  } else if (method == 2) {
    view.tax = t;
    view.inclusive = i;
    view.taxBoxOn = view.boxEnabled = view.editorEnabled = true;
    view.editor = e;
  } else if (method == 3) {
    view.tax = t;
    view.inclusive = i;
    // off() clears the editor text, so the text has to be set after it.
    off();
    view.editor = e;
  }
  if (slip_.usedRows() == 0)
    off();
  // A locked form still shows the box and the editor's text; only input is disabled.
  if (formLocked)
    view.boxEnabled = view.editorEnabled = false;
}

std::pair<std::string, std::string> SlipTotals::CommitTaxEditor(std::string_view typed,
                                                                int32_t selected) {
  SalesSlipHeader& header = slip_.working().header;
  const auto count = static_cast<int32_t>(figures_.amounts().entries().size());
  // A selection outside the entries corrects entry 0, whereas EntryTaxText answers such a
  // selection with an empty text.
  const int32_t k = selected < 0 || selected >= count ? 0 : selected;
  // The editor shows the tax grouped by thousands: the clerk may commit it as shown.
  Currency tax;
  bool fits = slipkit::ToolsText::ReadTypedAmount(typed, tax);
  Currency sum = tax;
  // Adds the other entries' taxes to the typed one: with 100 and 80, typing 70 for entry 1 gives
  // 170. The loop ends at the first sum that does not fit.
  for (int32_t n = 0; fits && n < count; ++n) {
    if (n != k)
      fits = com::SUCCEEDED(Currency::Add(sum, figures_.amounts().taxValues()[n], sum));
  }
  Currency inclusive;
  fits = fits && com::SUCCEEDED(Currency::Add(header.NDfhKingaku1, sum, inclusive));
  if (!fits) {
    // A tax the slip cannot hold changes nothing: the clerk is told and the tax stays.
    messages_.ShowMessage(1805, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return {FormatCurrencyText(header.NDfhKingaku2), InclusiveText(header)};
  }
  header.NDfhKingaku2 = sum;
  // Without rate entries there is no tax line to correct; the typed text goes back as it was
  // typed, a blank one as "0".
  if (count == 0)
    return {slipkit::ToolsText::IsBlankAmount(typed) ? "0" : std::string(typed),
            FormatCurrencyText(inclusive)};
  figures_.amounts().SetTaxValue(static_cast<size_t>(k), tax);
  // Tax lines and rate entries share the index k, so both take the same tax.
  SalesSlipLine& taxLine = slip_.working().taxLines[static_cast<size_t>(k)];
  taxLine.NDfSotozei = tax;
  taxLine.NDfHasu = Currency();
  return {FormatCurrencyText(sum), FormatCurrencyText(inclusive)};
}

}  // namespace j6360
