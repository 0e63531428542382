/*
 * Runs the dialogs that work on the grid's current line and turns their answers into cell commits.
 * The stock, rate and discount handlers take the row from the grid, fill a dialog from the working
 * slip and, once it is confirmed, send the values through Commit, which tells a refusal by the
 * pending cell. The price history is display only, and set products are passed on to
 * SetProductEntry. The gross-profit right from the start loads decides whether cost and profit
 * figures are shown.
 */
#include "client/shipment/LineTools.h"

#include <algorithm>
#include <array>
#include <utility>

#include "client/common/AreaProfile.h"
#include "client/common/NuvTbl2.h"
#include "client/common/TankakeDlg.h"
#include "client/shipment/DetailCellCommit.h"
#include "client/shipment/J9460Resources.h"
#include "client/shipment/LineLookups.h"
#include "client/shipment/NebikiDlg.h"
#include "client/shipment/SetProductEntry.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/StartLoads.h"
#include "client/shipment/StockInquiryDlg.h"
#include "client/slipkit/DiscountFigures.h"
#include "client/slipkit/LineDialogs.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/tools/Rounding.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/win/Profile.h"

namespace j9460 {
namespace {

using com::Currency;

constexpr ui::UINT kCmdLastPrices = 32799;
constexpr ui::UINT kCmdStockInquiry = 32796;
constexpr ui::UINT kCmdRateCalculation = 32797;
constexpr ui::UINT kCmdDiscountBack = 32798;
constexpr int32_t kRateDialogId = 1035;
constexpr int32_t kRateHelp = 19005;
// The NSykdMkbn of a discount line, the one kind OnDiscountBack works on.
constexpr int16_t kDiscountLine = 3;
constexpr int32_t kLines = ShipmentSlipBlock::kLines;

// The cells a rate calculation's result goes into; on any other it is dropped.
bool TakesRateResult(const std::string& key) {
  return key == "TANKA" || key == "GENTANKA" || key == "URIAGE" || key == "GENKA";
}

}  // namespace

// The set product entry is built from c_, not from the moved-from parameter, so c_ has to stay
// declared before setProducts_ in the class.
LineTools::LineTools(Context context)
    : c_(std::move(context)),
      setProducts_(
          std::make_unique<SetProductEntry>(SetProductEntry::Context{c_.grid, c_.commit})) {}

// Defined here because the header only forward-declares SetProductEntry, and the unique_ptr needs
// the complete type to delete it.
LineTools::~LineTools() = default;

// The handlers capture this, so the object must outlive whatever the binder stores them in.
void LineTools::BindCommands(const Binder& bind) {
  bind(kCmdLastPrices, [this] { OnLastPrices(); });
  bind(kCmdStockInquiry, [this] { OnStockInquiry(); });
  bind(kCmdRateCalculation, [this] { OnRateCalculation(); });
  bind(kCmdDiscountBack, [this] { OnDiscountBack(); });
  bind(SetProductEntry::kCommand, [this] { setProducts_->OnInputSethin(); });
}

void LineTools::OnLastPrices() {
  int32_t row = -1;
  c_.grid.GetCurCell(&row, nullptr);
  // The row starts at -1, so a grid that reports no current cell ends here, as does a row past the
  // slip's lines.
  if (row < 0 || row >= ShipmentSlipBlock::kLines)
    return;
  std::array<PriceHistoryEntry, LineLookups::kLastPrices> entries{};
  const int count = c_.lookups.LoadLastPrices(row, entries);
  // Hands over just the entries that were loaded: with a count of 2, the remaining elements of the
  // array stay out of the list.
  slipkit::ShowEarlierPrices(
      &Resources(), &c_.owner, std::span(entries).first(static_cast<size_t>(count)),
      {c_.slip.working().lines[row].NSykdTketa, c_.loads.grossProfitRight()});
}

int32_t LineTools::StoredStockMode() {
  try {
    return win::GetPrivateProfileInt("J9460", "ZAIKOSU", 0, nuvclient::LastUsedAreaFile());
  } catch (const win::ProfileError&) {
    // An unreadable configuration file gives the same 0 as a missing entry, so the caller needs no
    // error path.
    return 0;
  }
}

bool LineTools::Commit(const std::string& key, int32_t row, com::Variant value,
                       const std::optional<com::Variant>& old) {
  // Read before the commit, which may change the cell. A caller passes its own old value when the
  // cell should go back to something earlier than what it shows now.
  const com::Variant previous = old ? *old : c_.grid.GetCellValue(0, key, row);
  c_.commit.OnDetailCellCommit(key, row, previous, value, 0, false);
  c_.grid.SetCellValue(0, key, row, value);
  // A refusal is known by the pending cell it leaves in the line entry. Callers stop at the first
  // false, so no further value is committed over a cell that still waits for correction.
  return !c_.commit.entry().pending();
}

void LineTools::OnStockInquiry(int32_t openKey) {
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= ShipmentSlipBlock::kLines)
    return;
  const ShipmentSlipLine& line = c_.slip.working().lines[row];
  // Product id 0 means the line has no product to inquire about; the focus just returns to the
  // grid.
  if (line.NSykdNSmsmOldID == 0) {
    c_.grid.SetFocus();
    return;
  }
  CZaikoDlg dialog(&Resources());
  slipkit::FillStockInquiry<ShipmentSlipLineColumns>(dialog, line,
                                                     c_.slip.working().header.NSykhYmd1);
  dialog.m_bExpansionLine = line.NSykdHanExphID > 0;
  // A key passed in wins. By command the key is 0, which becomes Right on the cases cell, as if
  // the clerk had just moved into it, and stays 0 on any other cell.
  dialog.m_nOpenKey = openKey != 0 ? openKey : key == "HAKOSU" ? ui::VK_RIGHT : 0;
  const bool confirmed = dialog.DoModal() == ui::IDOK;
  // Done before the confirmation is looked at, so a changed display switch is kept even when the
  // dialog is cancelled.
  if (c_.setStockMode)
    c_.setStockMode(dialog.m_nZaikosu);
  c_.grid.SetFocus();
  if (!confirmed) {
    c_.grid.SetCurCell(0, key, row);
    return;
  }
  // Each value takes the typed road, so the line's checks (a warehouse unknown on the date, a
  // zero quantity, one beyond the order's backlog) refuse it as they would refuse the clerk.
  if (dialog.m_lNEmsOldID != line.NSykdNEmsSoOldID &&
      !Commit("SOUKO", row, com::Variant(dialog.m_strNEmsCode)))
    return;
  // A value equal to the line's is skipped, so an untouched figure does not set off the cell's
  // checks again. The count goes in as text, as a typed one would.
  if (dialog.m_nHako != line.NSykdHako &&
      !Commit("HAKOSU", row, com::Variant(std::to_string(dialog.m_nHako))))
    return;
  // Comes after the cases because ProductEntry::CommitCaseCount works out a quantity of its own.
  // With 12 pieces a case, 3 cases give 36; a dialog quantity of 40 then still differs and is
  // committed last. As line refers into the working slip, the comparison sees what the earlier
  // commits left.
  if (dialog.m_cySuryo != line.NSykdSuryo &&
      !Commit("SURYO", row, com::Variant(dialog.m_cySuryo.ToText())))
    return;
  // The input steps on past the quantity, as after typing it.
  c_.grid.SetCurCell(0, "TANI", row);
}

void LineTools::OnRateCalculation() {
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= kLines)
    return;
  // Taken before the dialog opens, so that a refused result puts back the value the cell had when
  // the command was given.
  const com::Variant old = c_.grid.GetCellValue(0, key, row);
  RateCalcData data;
  if (!c_.lookups.LoadRateCalcData(row, data)) {
    c_.grid.SetFocus();
    return;
  }
  nuvclient::CTankakeDlg dialog;
  dialog.SetInputs(slipkit::RateInputs(c_.slip.working().header.NSykhNTmsmBno, data));
  dialog.SetCostAllowed(c_.loads.grossProfitRight() == 1);
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(kRateDialogId, kRateHelp));
  const bool confirmed = dialog.DoModal() == ui::IDOK;
  c_.grid.SetFocus();
  c_.grid.SetCurCell(0, key, row);
  // With 2 price decimals, a result of 123.4567 goes into the cell as 123.45.
  if (confirmed && TakesRateResult(key)) {
    // Cut, never rounded up, to the line's price decimals, in an amount cell too.
    const Currency result = nuvtools::RoundCurrency(
        dialog.Result(), c_.slip.working().lines[row].NSykdTketa, nuvtools::kRoundDown);
    if (Commit(key, row, com::Variant(result), old))
      c_.grid.SetCurCell(0, key, row);
  }
  c_.grid.Redraw();
}

// Adding up the line profits can raise a COM error, so callers keep this inside a try.
Currency LineTools::ShownProfitTotal() const {
  return c_.loads.grossProfitRight() == 1 ? c_.arithmetic.SumLineProfits() : Currency();
}

// Works out the amount that brings figure `base` to `target` and commits it to the line's amount
// cell. A failed calculation is shown and leaves the line untouched; a refused amount puts `old`
// back.
void LineTools::DiscountInto(int32_t row, int32_t base, Currency target, Currency profitTotal,
                             const com::Variant& old) {
  Currency amount;
  try {
    amount = c_.arithmetic.CalcDiscountBack(target, base, row, profitTotal);
  } catch (const com::ComError& error) {
    // Figures beyond the currency: no amount reaches the target.
    c_.messages.ShowComError(error);
    return;
  }
  Commit("URIAGE", row, com::Variant(amount), old);
}

void LineTools::OnDiscountBack() {
  int32_t row = -1;
  c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= kLines)
    return;
  // References into the working slip, not copies: the tests after the first pass below see the
  // line as that commit left it.
  const ShipmentSlipBlock& slip = c_.slip.working();
  const ShipmentSlipHeader& h = slip.header;
  const ShipmentSlipLine& line = slip.lines[row];
  // Only a discount line takes its amount from the slip's figures.
  if (line.NSykdMkbn != kDiscountLine) {
    c_.grid.SetFocus();
    return;
  }
  CNebikiDlg dialog(&c_.owner);
  Currency profitTotal;
  // The figures are worked out before the dialog opens, so an overflow is reported without asking
  // the clerk for a target.
  try {
    profitTotal = ShownProfitTotal();
    dialog.SetFigures(slipkit::DiscountFigures<ShipmentSlipHeaderColumns, ShipmentSlipLineColumns>(
        h, std::span(slip.lines).first(kLines), [&](int32_t n) { return c_.slip.IsLineUsed(n); },
        row, profitTotal));
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    c_.grid.SetFocus();
    return;
  }
  dialog.SetShowProfit(c_.loads.grossProfitRight() == 1);
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(CNebikiDlg::kDialogId, CNebikiDlg::kHelpId));
  const bool confirmed = dialog.DoModal() == ui::IDOK;
  c_.grid.SetFocus();
  // The cursor goes to the amount cell whichever cell the command was given from, and also after a
  // cancel.
  c_.grid.SetCurCell(0, "URIAGE", row);
  if (!confirmed)
    return;
  // Read once and handed to both passes, so a refused correction returns to the amount from before
  // the command, not to the first pass's result.
  const com::Variant old = c_.grid.GetCellValue(0, "URIAGE", row);
  DiscountInto(row, dialog.Target(), dialog.Result(), profitTotal, old);
  // A tax-included target on a line without its tax under an outer-tax slip: the new amount's
  // tax moved the total once more, which a correction pass takes back.
  if (!c_.commit.entry().pending() && dialog.Target() == CNebikiDlg::kTaxIncludedTotal &&
      h.NSykhTax != 0 && slip.lines[row].NSykdKomi == 0) {
    Currency again;
    try {
      // The first pass changed this line's amount and with it the profit total, so the total is
      // added up again for the correction.
      again = ShownProfitTotal();
    } catch (const com::ComError& error) {
      c_.messages.ShowComError(error);
      return;
    }
    DiscountInto(row, 9, dialog.Result(), again, old);
  }
  c_.grid.SetCurCell(0, "URIAGE", row);
  c_.grid.Redraw();
}

}  // namespace j9460
