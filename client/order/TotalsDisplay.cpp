/*
 * Works out and shows the money totals of the order slip, and writes back the tax the clerk types.
 * ShowTotals sums the lines into the header, then hands over to ShowTaxTotals, which recalculates
 * the tax or keeps the stored one and sets the tax controls by the header's tax kind. The working
 * header and the tax table are shared state: OnSlipTaxChanged changes them, and a later display
 * reads them. CheckQuantityLimit reports a refusal through the shared cell steps.
 */
#include "client/order/TotalsDisplay.h"

#include "client/common/ValueText.h"
#include "client/order/FormControls.h"
#include "client/order/OrderLookups.h"
#include "client/order/OrderSlip.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TaxTables.h"
#include "client/order/ViewState.h"
#include "client/slipkit/CellCommitSteps.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

using com::Currency;

constexpr int32_t kTotalsOutOfRange = 1805;
constexpr int32_t kQuantityOverLimit = 1801;

const Currency kBound = Currency::Int(TotalsDisplay::kTotalBound);

}  // namespace

// The cap text is one below the bound, so the two modes differ at the bound itself: 10,000,000,000
// is formatted as it is when `inclusive` is false and shown as 9,999,999,999 when it is true. The
// negative side mirrors this.
std::string TotalsDisplay::CappedText(Currency value, bool inclusive) {
  const bool above = inclusive ? value >= kBound : value > kBound;
  const bool below = inclusive ? value <= -kBound : value < -kBound;
  if (above)
    return kCapText;
  if (below)
    return kNegativeCapText;
  return SlipArithmetic::FormatAmountText(value);
}

void TotalsDisplay::SetText(int32_t id, const std::string& text) {
  p_.form.SetDlgItemText(id, text);
}

void TotalsDisplay::ShowTotals() {
  SlipArithmetic& arithmetic = arithmetic_;
  OrderSlipHeader& header = p_.slip.working().header;
  const Currency amount = arithmetic.SumLineAmounts();
  // An amount of exactly the bound is still stored. Beyond it the header keeps its earlier amount
  // and the shown text is capped.
  if (amount > kBound || amount < -kBound) {
    p_.messages.ShowMessage(kTotalsOutOfRange, slipkit::kWarningBox);
  } else {
    header.NJuchKingaku1 = amount;
  }
  SetText(ctl::kAmountTotal, CappedText(amount, false));
  if (!p_.state.orderReceived)
    return;
  const bool profitShown = lookups_.grossProfitRight() == 1;
  const Currency profit = arithmetic.SumLineGrossProfits();
  if (profitShown) {
    SetText(ctl::kCostTotal, CappedText(arithmetic.SumLineCostAmounts(), false));
    SetText(ctl::kProfit, CappedText(profit, false));
  }
  ShowTaxTotals(p_.state.slipLoaded);
  if (!profitShown)
    return;
  // The base of the rate leaves out NJuchKingaku3 and the net amount of used lines of kind 2. With
  // an amount of 1,000, 100 in NJuchKingaku3 and one such line of 220 with an NJucdUchizei of 20,
  // it is 1,000 - 100 - 200 = 700.
  Currency base = amount - header.NJuchKingaku3;
  for (int n = 0; n < OrderSlip::kLines; ++n) {
    const OrderSlipLine& line = p_.slip.working().lines[n];
    if (p_.slip.usedFlag(n) == 1 && line.NJucdMkbn == 2)
      base = base - (line.NJucdKingaku - line.NJucdUchizei);
  }
  const Currency rate = SlipArithmetic::CalcProfitRate(profit, base);
  std::string text = SlipArithmetic::FormatAmountText(rate);
  // Currency counts in ten-thousandths: a rate of 25 has raw 250,000 and gets ".0", while 12.5 has
  // raw 125,000 and stays as formatted. Zero gets no suffix.
  if (rate.raw() != 0 && rate.raw() % 10'000 == 0)
    text += ".0";
  SetText(ctl::kProfitRate, text);
}

void TotalsDisplay::DisableTaxBlock() {
  p_.state.taxEditable = false;
  if (ui::CWnd* combo = p_.form.GetDlgItem(ctl::kTaxRate))
    combo->EnableWindow(false);
  SetText(ctl::kSlipTax, "");
  if (ui::CWnd* box = p_.form.GetDlgItem(ctl::kSlipTax))
    box->EnableWindow(false);
}

void TotalsDisplay::ShowTaxTotals(bool slipLoaded) {
  // Recalculation is skipped for a loaded slip that is unmodified or has keepTotals set. The flag
  // serves one refresh: it is cleared below whichever way this test goes.
  if (!(slipLoaded && (p_.slip.IsModified() == 0 || p_.state.keepTotals))) {
    arithmetic_.CalcTotals();
    arithmetic_.CalcTaxTotals();
  }
  p_.state.keepTotals = false;
  const OrderSlipHeader& header = p_.slip.working().header;
  const std::string taxText = SlipArithmetic::FormatAmountText(header.NJuchKingaku2);
  const std::string totalText = CappedText(header.NJuchKingaku1 + header.NJuchKingaku2, true);
  // The slip tax box: the tax total with one rate, else the tax of the rate chosen in the combo.
  const auto boxText = [&] {
    if (tax_.count() <= 1)
      return taxText;
    const int k = ChosenTaxEntry();
    return k >= 1 ? SlipArithmetic::FormatAmountText(tax_.entryTax(k)) : taxText;
  };
  switch (header.NJuchTax) {
    case 0:
      SetText(ctl::kTaxTotal, "");
      SetText(ctl::kWithTaxTotal, totalText);
      DisableTaxBlock();
      break;
    case 1:
    case 2:
      SetText(ctl::kTaxTotal, taxText);
      SetText(ctl::kWithTaxTotal, totalText);
      p_.state.taxEditable = true;
      for (const int32_t id : {ctl::kTaxRate, ctl::kSlipTax})
        if (ui::CWnd* control = p_.form.GetDlgItem(id))
          control->EnableWindow(true);
      SetText(ctl::kSlipTax, boxText());
      break;
    case 3:
      SetText(ctl::kTaxTotal, taxText);
      SetText(ctl::kWithTaxTotal, totalText);
      // Must come before the box text is set, as it empties the box.
      DisableTaxBlock();
      SetText(ctl::kSlipTax, boxText());
      break;
    default:
      break;
  }
  // Runs after the switch so that a slip without used lines overrides kinds 1 and 2, which have
  // just enabled the block.
  if (p_.slip.CountUsedLines() == 0)
    DisableTaxBlock();
  if (p_.state.readOnly)
    for (const int32_t id : {ctl::kTaxRate, ctl::kSlipTax})
      if (ui::CWnd* control = p_.form.GetDlgItem(id))
        control->EnableWindow(false);
}

int TotalsDisplay::ChosenTaxEntry() const {
  auto* combo = dynamic_cast<ui::CComboBox*>(p_.form.GetDlgItem(ctl::kTaxRate));
  // GetCurSel counts from 0 and gives -1 without a selection, so adding 1 yields a table entry or
  // 0.
  const int k = combo != nullptr ? combo->GetCurSel() + 1 : 0;
  return k >= 1 && k <= tax_.count() ? k : 0;
}

void TotalsDisplay::OnTaxEntrySelChange() {
  if (const int k = ChosenTaxEntry(); k >= 1)
    SetText(ctl::kSlipTax, SlipArithmetic::FormatAmountText(tax_.entryTax(k)));
}

void TotalsDisplay::OnSlipTaxChanged() {
  if (!p_.state.taxEditable || p_.state.readOnly || p_.state.inputLocked)
    return;
  std::string typed = p_.form.GetDlgItemText(ctl::kSlipTax);
  std::erase(typed, ',');
  const Currency value = typed.empty() ? Currency() : nuvclient::ValueMoney(com::Variant(typed));
  OrderSlipBlock& block = p_.slip.working();
  OrderSlipHeader& header = block.header;
  TaxTables& tax = tax_;
  if (tax.count() == 0) {
    header.NJuchKingaku2 = value;
  } else if (const int k = ChosenTaxEntry(); k >= 1) {
    tax.entryTax(k) = value;
    // Entry k sits at index k - 1 of the slip's tax lines. Entries past kTaxLines are changed in
    // the tax table alone.
    if (k <= OrderSlipBlock::kTaxLines) {
      block.taxLines[k - 1].NJucdSotozei = value;
      block.taxLines[k - 1].NJucdHasu = Currency();
    }
    Currency total;
    for (int n = 1; n <= tax.count(); ++n)
      total += tax.entryTax(n);
    header.NJuchKingaku2 = total;
  }
  SetText(ctl::kSlipTax, SlipArithmetic::FormatAmountText(value));
  SetText(ctl::kTaxTotal, SlipArithmetic::FormatAmountText(header.NJuchKingaku2));
  SetText(ctl::kWithTaxTotal, CappedText(header.NJuchKingaku1 + header.NJuchKingaku2, true));
}

void TotalsDisplay::ShowLineCount(int32_t row) {
  const int used = p_.slip.SetLineUsed(row);
  SetText(ctl::kLineCount, std::to_string(used));
}

int TotalsDisplay::CheckQuantityLimit(int32_t row, const com::Variant& value) {
  double priceLimit = 0, quantityLimit = 0;
  arithmetic_.GetLineValueLimits(row, priceLimit, quantityLimit);
  const double quantity = nuvclient::ValueMoney(value).ToDouble();
  // Both ends are excluded: a limit of 100 takes 99 and -99 but refuses 100, and a limit of 0
  // refuses everything.
  if (-quantityLimit < quantity && quantity < quantityLimit)
    return 1;
  p_.messages.ShowMessage(kQuantityOverLimit, slipkit::kWarningBox);
  p_.state.cellSteps->pending = true;
  p_.state.cellSteps->row = row;
  return 0;
}

}  // namespace j5240
