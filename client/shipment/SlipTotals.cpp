/*
 * Works out the slip's totals and writes them into the block below the grid. ShowTotals sums the
 * lines, stores an amount within range in the header and then calls ShowTaxTotals, which adds the
 * header's tax to it, so the storing has to come first. A tax typed by the clerk enters through
 * CommitTaxAmount and belongs to the current period of the shared TaxRates. For a stored slip,
 * refreshing_ holds back one recalculation, so the tax just read is shown as stored.
 */
#include "client/shipment/SlipTotals.h"

#include "client/shipment/CommandStates.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Messages.h"

namespace j9460 {
namespace {

using com::Currency;

constexpr int16_t kPricedNote = 2;

}  // namespace

std::string SlipTotals::TotalText(Currency total, bool& clamped) {
  const Currency bound = Currency::Int(SlipArithmetic::kAmountBound);
  clamped = true;
  // The bound itself is already out of range: 10,000,000,000 gives "9,999,999,999" with clamped
  // true, while a total of 9,999,999,999 gives the same text with clamped false. Callers have to
  // go by the flag, not by the text.
  if (total >= bound)
    return kTopText;
  if (total <= -bound)
    return kBottomText;
  clamped = false;
  return SlipArithmetic::FormatAmountText(total);
}

void SlipTotals::ShowTotals() {
  SlipArithmetic& arithmetic = c_.arithmetic;
  ShipmentSlipHeader& h = c_.slip.header();
  FormControls& f = c_.controls;
  bool clamped = false;
  Currency amount;
  std::string amountText;
  try {
    amount = arithmetic.SumLineAmounts();
    amountText = TotalText(amount, clamped);
  } catch (const com::ComError&) {
    // A sum beyond the currency itself is beyond the bounds too.
    amountText = kTopText;
    clamped = true;
  }
  if (clamped) {
    c_.messages.ShowMessage(kTotalsRange, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  } else {
    h.NSykhKingaku1 = amount;
  }
  f.total(1053).SetWindowText(amountText);
  const bool costs = c_.grossProfitRight && c_.grossProfitRight() == 1;
  Currency profit;
  if (costs) {
    // The value returned is the whole sum even when its text is clamped, because the profit rate
    // below is worked out from it. The over flag is dropped, so costs and profit beyond the bounds
    // raise no message.
    const auto show = [&](int32_t id, const std::function<Currency()>& sum) {
      bool over = false;
      try {
        const Currency value = sum();
        f.total(id).SetWindowText(TotalText(value, over));
        return value;
      } catch (const com::ComError&) {
        f.total(id).SetWindowText(kTopText);
        return Currency();
      }
    };
    show(1059, [&] { return arithmetic.SumLineCosts(); });
    profit = show(1061, [&] { return arithmetic.SumLineProfits(); });
  } else {
    f.total(1059).SetWindowText("");
    f.total(1061).SetWindowText("");
    f.total(1063).SetWindowText("");
  }
  ShowTaxTotals(c_.state.storedSlip);
  if (!costs)
    return;
  try {
    Currency notes;
    for (int i = 0; i < ShipmentSlip::kLines; ++i) {
      const ShipmentSlipLine& l = c_.slip.line(i);
      if (c_.slip.IsLineUsed(i) && l.NSykdMkbn == kPricedNote)
        notes += l.NSykdKingaku - l.NSykdUchizei;
    }
    // With an amount of 11,000, NSykhKingaku3 of 1,000 and one priced note of 1,100 whose
    // NSykdUchizei is 100, the base is 11,000 - 1,000 - 1,000 = 9,000.
    const Currency base = h.NSykhKingaku1 - h.NSykhKingaku3 - notes;
    const Currency rate = SlipArithmetic::CalcProfitRate(profit, base);
    std::string text = SlipArithmetic::FormatAmountText(rate);
    // A whole rate is given one decimal, so 25 shows as "25.0" while 25.5 stays as formatted. A
    // rate of zero is left out and stays empty.
    if (rate != Currency() && text.find('.') == std::string::npos)
      text += ".0";
    f.total(1063).SetWindowText(text);
  } catch (const com::ComError&) {
    f.total(1063).SetWindowText("");
  }
}

void SlipTotals::ShowTaxTotals(bool onlyWhenModified) {
  SlipArithmetic& arithmetic = c_.arithmetic;
  const ShipmentSlipHeader& h = c_.slip.header();
  FormControls& f = c_.controls;
  // A new slip is recalculated on each call. A stored slip is recalculated only once it is
  // modified and not marked as refreshing; otherwise opening it could replace the tax it was
  // registered with.
  if (!onlyWhenModified || (c_.slip.IsModified() && !refreshing_)) {
    if (arithmetic.CalcTotals())
      arithmetic.CalcTaxTotals();
  }
  // The mark holds for one call, whether or not it held anything back.
  refreshing_ = false;
  const std::string taxText = SlipArithmetic::FormatAmountText(h.NSykhKingaku2);
  bool over = false;
  std::string includedText;
  try {
    includedText = TotalText(h.NSykhKingaku1 + h.NSykhKingaku2, over);
  } catch (const com::ComError&) {
    includedText = kTopText;
  }
  const TaxRates& rates = c_.taxRates;
  const std::string slipTaxText =
      rates.count() >= 2
          ? SlipArithmetic::FormatAmountText(arithmetic.rateTaxAmount(rates.currentTaxPeriod()))
          : taxText;
  const auto entry = [&](bool enabled, const std::string& editText) {
    f.comboTax.EnableWindow(enabled);
    f.editTaxAmount.put_Enabled(enabled);
    f.editTaxAmount.put_Text(editText);
    slipTaxEntry_ = enabled;
  };
  // Tax kinds 1 and 2 let the clerk type the tax, kind 3 shows it locked and kind 0 shows none.
  // Another value leaves the controls as they were.
  switch (h.NSykhTax) {
    case 0:
      f.total(1055).SetWindowText("");
      f.total(1057).SetWindowText(includedText);
      entry(false, "");
      break;
    case 1:  // taxed on the invoice: the slip carries its tax lines all the same
    case 2:
      f.total(1055).SetWindowText(taxText);
      f.total(1057).SetWindowText(includedText);
      entry(true, slipTaxText);
      break;
    case 3:
      f.total(1055).SetWindowText(taxText);
      f.total(1057).SetWindowText(includedText);
      entry(false, slipTaxText);
      break;
    default:
      break;
  }
  // This comes after the switch because a slip without used lines overrides whatever its tax kind
  // allowed.
  if (c_.slip.usedLineCount() == 0)
    entry(false, "");
  // Read-only locks the two controls but leaves the tax text readable; slipTaxEntry_ keeps what
  // was decided above.
  if (c_.state.readOnly) {
    f.comboTax.EnableWindow(false);
    f.editTaxAmount.put_Enabled(false);
  }
}

void SlipTotals::OnTaxPeriodChosen(int index) {
  if (index < 0 || index >= TaxRates::kPlaces)
    return;
  c_.taxRates.SetCurrentTaxPeriod(index);
  c_.controls.editTaxAmount.put_Text(
      SlipArithmetic::FormatAmountText(c_.arithmetic.rateTaxAmount(index)));
}

bool SlipTotals::CommitTaxAmount(const std::string& typed) {
  SlipArithmetic& arithmetic = c_.arithmetic;
  ShipmentSlipHeader& h = c_.slip.header();
  FormControls& f = c_.controls;
  const TaxRates& rates = c_.taxRates;
  const int t = rates.currentTaxPeriod();
  const bool perRate = rates.count() > 0;
  // The edit shows the tax grouped by thousands: the clerk may leave it as shown.
  Currency amount;
  bool fits = slipkit::ToolsText::ReadTypedAmount(typed, amount);
  fits = fits && (!perRate || (t >= 0 && t < rates.count()));
  Currency tax = amount;
  // The typed amount replaces only the chosen period's tax, so the other periods are added to get
  // the slip's whole tax. With 800 typed and 100 held by the other rate, 900 is what the range
  // check sees. Add reports an overflow by its result instead of throwing, which ends the loop.
  for (int k = 0; fits && perRate && k < rates.count(); ++k)
    if (k != t)
      fits = com::SUCCEEDED(Currency::Add(tax, arithmetic.rateTaxAmount(k), tax));
  Currency included;
  fits = fits && com::SUCCEEDED(Currency::Add(h.NSykhKingaku1, tax, included));
  const Currency bound = Currency::Int(SlipArithmetic::kAmountBound);
  fits = fits && tax < bound && tax > -bound && included < bound && included > -bound;
  if (!fits) {
    // A tax the slip cannot hold changes nothing: the clerk is told and the tax stays.
    c_.messages.ShowMessage(kTotalsRange, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    f.editTaxAmount.put_Text(SlipArithmetic::FormatAmountText(
        perRate && t >= 0 && t < rates.count() ? arithmetic.rateTaxAmount(t) : h.NSykhKingaku2));
    return false;
  }
  // Nothing has been stored up to here, so each refusal above leaves the header and the rates
  // untouched.
  if (perRate) {
    arithmetic.SetRateTaxAmount(t, amount);
    f.total(1055).SetWindowText(SlipArithmetic::FormatAmountText(h.NSykhKingaku2));
  } else {
    // A blank entry is stored as zero and shown as "0", where the formatter would give an empty
    // text.
    h.NSykhKingaku2 = amount;
    f.total(1055).SetWindowText(slipkit::ToolsText::IsBlankAmount(typed) ? std::string("0")
                                                                         : typed);
  }
  f.total(1057).SetWindowText(SlipArithmetic::FormatAmountText(h.NSykhKingaku1 + h.NSykhKingaku2));
  return true;
}

void SlipTotals::ReselectTaxPeriod() {
  // Without a source date the period already chosen stays.
  const int32_t sourceDate = c_.slip.header().NSykhMotoDenpYmd;
  if (sourceDate <= 0)
    return;
  c_.taxRates.SelectTaxPeriod(sourceDate);
  c_.controls.comboTax.SetCurSel(c_.taxRates.currentTaxPeriod());
  ShowTaxTotals(c_.state.storedSlip);
}

}  // namespace j9460
