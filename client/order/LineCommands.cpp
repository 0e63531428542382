/*
 * Carries out the form's line commands on the slip and brings the grid into step afterwards. The
 * commands find their rows from the grid's selection or current cell and turn away a row outside
 * the slip. Insert, Delete and Paste change the lines through the document and then refresh the
 * form with ShowAgain. Dialog results for a quantity, price or amount go through Commit instead,
 * which runs the same cell handling as a typed value and reads the shared cellSteps->pending to
 * learn of a refusal.
 */
#include "client/order/LineCommands.h"

#include <algorithm>
#include <array>

#include "client/common/NebikiDlg.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StockInquiryDlg.h"
#include "client/common/TankakeDlg.h"
#include "client/common/ValueText.h"
#include "client/order/DetailCellCommit.h"
#include "client/order/FormControls.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240Resources.h"
#include "client/order/ScreenConstants.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TotalsDisplay.h"
#include "client/order/ViewState.h"
#include "client/slipkit/CellCommitSteps.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/DiscountFigures.h"
#include "client/slipkit/LineDialogs.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/SlipTextFields.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/tools/Rounding.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

using com::Currency;

// The dialogs' status lines, under the default GUI font.
constexpr int32_t kRateDialogStatus = 19001, kDiscountDialogStatus = 19002;

}  // namespace

// The handlers hold a bare pointer to this object, so it has to live as long as they can be
// called. Both price-history commands share one method, which takes the slip's direction from the
// document.
void LineCommands::BindCommands(const std::function<void(ui::UINT, std::function<void()>)>& bind) {
  bind(kCmdInsert, [this] { Insert(); });
  bind(kCmdDelete, [this] { Delete(); });
  bind(kCmdCopy, [this] { Copy(); });
  bind(kCmdPaste, [this] { Paste(); });
  bind(kCmdStock, [this] { StockInquiry(); });
  bind(kCmdRate, [this] { RateCalc(); });
  bind(kCmdDiscount, [this] { DiscountBackCalc(); });
  bind(kCmdLastPrices, [this] { LastPrices(); });
  bind(kCmdLastPurchasePrices, [this] { LastPrices(); });
}

// The rows the clerk chose: the selected ones, or, with none selected (a clerk by keyboard
// selects no rows), the row of the current cell. A selection reaching past the slip stops at
// its last line.
bool LineCommands::SelectedRows(int32_t& first, int32_t& last) const {
  int32_t c1 = 0, c2 = 0;
  first = last = -1;
  if (!c_.grid.GetSelectRange(&c1, &c2, &first, &last) || first < 0) {
    c_.grid.GetCurCell(&first, nullptr);
    last = first;
  }
  if (first < 0 || first >= OrderSlip::kLines)
    return false;
  // The first row is checked before this, because std::clamp needs its lower bound to be no
  // greater than its upper one.
  last = std::clamp(last, first, OrderSlip::kLines - 1);
  return true;
}

// Reads the rows and then collapses a selection of several, for commands that move lines and would
// leave it covering other ones. Copy uses SelectedRows directly and so keeps the selection.
bool LineCommands::Selection(int32_t& first, int32_t& last) {
  if (!SelectedRows(first, last))
    return false;
  if (last > first)
    c_.grid.SelectRange(-1, 0, 0, 0);
  return true;
}

void LineCommands::FocusCell(const char* key, int32_t row) {
  c_.grid.SetFocus();
  c_.grid.SetCurCell(0, key, row);
}

// For use after lines have moved or been filled: the display, the totals and the line count are
// brought up to date before the cursor is placed.
void LineCommands::ShowAgain(const char* key, int32_t row) {
  c_.showLine(-1);
  c_.totals.ShowTotals();
  c_.form.SetDlgItemText(ctl::kLineCount, std::to_string(c_.doc.slip().CountUsedLines()));
  FocusCell(key, row);
}

void LineCommands::Insert() {
  // A slip whose last line holds a product has no room: no line is ever pushed out of it.
  if (c_.doc.working().lines[OrderSlip::kLines - 1].NJucdNSmsmOldID != 0 ||
      c_.doc.slip().usedFlag(OrderSlip::kLines - 1) != 0) {
    c_.doc.ShowMessage(kMsgSlipFull, slipkit::kWarningBox);
    c_.grid.SetFocus();
    return;
  }
  int32_t first = -1, last = -1;
  if (!Selection(first, last) || !c_.doc.InsertLine(nullptr, first))
    return;
  ShowAgain("SCODE", first);
}

// A line another slip has taken quantities of, or that is completed, stays.
bool LineCommands::InProgress(int32_t first, int32_t last) const {
  const bool orderReceived = c_.doc.IsOrderReceivedMode() == 1;
  for (int32_t row = first; row <= last; ++row) {
    const OrderSlipLine& line = c_.doc.working().lines[static_cast<size_t>(row)];
    // One such row blocks the whole range. NJucdHaraiRuikei counts only on order-received slips.
    if (line.NJucdRuikei != Currency() || (orderReceived && line.NJucdHaraiRuikei != Currency()) ||
        line.NJucdSumiFlg == 1)
      return true;
  }
  return false;
}

bool LineCommands::AnyUsed(int32_t first, int32_t last) const {
  for (int32_t row = first; row <= last; ++row)
    if (c_.doc.slip().usedFlag(row) != 0)
      return true;
  return false;
}

// The checks run from absolute to negotiable: lines in progress, then the document's own check,
// then a question if a chosen line is in use. Nothing is deleted until all have passed, so a range
// is removed whole or not at all.
void LineCommands::Delete() {
  int32_t first = -1, last = -1;
  if (!Selection(first, last))
    return;
  if (InProgress(first, last)) {
    c_.doc.ShowMessage(
        c_.doc.IsOrderReceivedMode() == 1 ? kMsgInProgressOrder : kMsgInProgressPurchase,
        slipkit::kWarningBox);
    FocusCell("SCODE", first);
    return;
  }
  if (c_.doc.CheckLinesDeletable(first, last) == 0) {
    FocusCell("SCODE", first);
    return;
  }
  if (AnyUsed(first, last) &&
      c_.doc.ShowMessage(kMsgDeleteUsed, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) {
    FocusCell("SCODE", first);
    return;
  }
  // Each deletion moves the following lines up, so the same row is deleted again each time: rows 2
  // to 4 are three deletions at row 2.
  for (int32_t k = first; k <= last; ++k)
    c_.doc.DeleteLine(nullptr, first);
  ShowAgain("SCODE", first);
  // With no used line left there is nothing to tax, so the rate box and the slip tax are disabled.
  // The cursor is then set again, after the controls have changed.
  if (c_.doc.slip().usedCount() == 0) {
    c_.state.taxEditable = false;
    if (ui::CWnd* box = c_.form.GetDlgItem(ctl::kTaxRate))
      box->EnableWindow(false);
    if (ui::CWnd* tax = c_.form.GetDlgItem(ctl::kSlipTax)) {
      tax->SetWindowText("");
      tax->EnableWindow(false);
    }
    FocusCell("SCODE", first);
  }
}

void LineCommands::Copy() {
  int32_t first = -1, last = -1;
  if (!SelectedRows(first, last))
    return;
  std::u16string text;
  for (int32_t row = first; row <= last; ++row)
    c_.doc.BuildCopyText(text, row);
  ui::CurrentInteraction().SetClipboardText(com::text::FromUtf16(text));
}

// Counting stops at the first empty line, so lines "a", "b", "" and "c" give 2, and whatever
// follows a blank line is not pasted.
int LineCommands::CountTextLines(std::u16string_view text) {
  int count = 0;
  while (!slipkit::TextLine(text, count).empty())
    ++count;
  return count;
}

// Does nothing until the header has its NJuchLink1OldID and the input has reached the grid. The
// clipboard's lines then go into consecutive rows from the first chosen one, and a single refresh
// from the masters serves them all.
void LineCommands::Paste() {
  OrderSlipHeader& header = c_.doc.working().header;
  if (header.NJuchLink1OldID == 0 || c_.state.inputItem < kItemGrid)
    return;
  int32_t first = -1, last = -1;
  if (!SelectedRows(first, last))
    return;
  const bool bulk = header.NJuchKamoku == kBulkOrder;
  if (bulk) {
    // A bulk order takes a single product line, so a product on a row other than the target stops
    // the paste.
    for (int32_t row = 0; row < OrderSlip::kLines; ++row)
      if (row != first && c_.doc.working().lines[static_cast<size_t>(row)].NJucdNSmsmOldID != 0) {
        c_.doc.ShowMessageText(kBulkOrderText, ui::MB_OK | ui::MB_ICONINFORMATION);
        c_.grid.SetFocus();
        return;
      }
  }
  if (last > first)
    c_.grid.SelectRange(-1, 0, 0, 0);
  const std::u16string text = com::text::ToUtf16(ui::CurrentInteraction().GetClipboardText());
  const int lines = CountTextLines(text);
  int pasted = 0;
  for (int k = 0; k < lines; ++k) {
    const int32_t row = first + k;
    // Occupied rows are never overwritten: the paste ends at the first one. Five lines pasted at
    // row 3 with row 5 occupied fill rows 3 and 4 only. A line the document does not take also
    // ends it, and the lines already pasted stay.
    if (row >= OrderSlip::kLines ||
        c_.doc.working().lines[static_cast<size_t>(row)].NJucdNSmsmOldID != 0)
      break;
    if (c_.doc.PasteLines(text, row, k) == 0)
      break;
    OrderSlipLine& line = c_.doc.working().lines[static_cast<size_t>(row)];
    const std::string taxCode = line.NJucdTaxCode.Utf8();
    if (taxCode == "F0" || taxCode == "H0")
      line.NJucdTaxRate = Currency();
    ++pasted;
    if (bulk)
      break;
  }
  if (pasted > 0 && c_.doc.RefreshFromMasters() == 1)
    c_.doc.CopyTaxCodesToSummary();
  // Used flags are set for every row holding a product, not just the pasted ones, and before the
  // totals are worked.
  for (int32_t row = 0; row < OrderSlip::kLines; ++row)
    if (c_.doc.working().lines[static_cast<size_t>(row)].NJucdNSmsmOldID != 0)
      c_.doc.slip().SetLineUsed(row);
  c_.doc.arithmetic().CalcTotals();
  ShowAgain("SCODE", first);
}

// Asks the master component whether the line's product can be looked up for stock on the slip's
// date. Only kCodeUsable gives true; an error or another result gives false, and a result without
// a text of its own does so silently.
bool LineCommands::StockShown(int32_t row) {
  int32_t result = 0;
  try {
    auto masters = slipkit::CreateComponent<components::IMasterCodeQuery>(
        components::kClsidMasterCodeQueryComponent);
    ado::RecordsetPtr answer;
    com::ThrowIfFailedWithInfo(masters->Open(
        components::IMasterCodeQuery::kCheckKind, components::IMasterCodeQuery::kStockCheckQuery,
        c_.doc.working().lines[static_cast<size_t>(row)].NJucdNSmsmScd.Utf8(),
        c_.doc.working().header.NJuchYmd1, answer));
    answer->MoveFirst();
    result = answer->GetValue("NSmsmResult").ToI4();
  } catch (const com::ComError& error) {
    c_.doc.ShowComError(error);
    return false;
  }
  if (result == components::kCodeStockNotShown)
    c_.doc.ShowMessage(kMsgStockNotShown, slipkit::kWarningBox);
  else if (result == components::kCodeStockNotKept)
    c_.doc.ShowMessage(kMsgStockNotKept, slipkit::kWarningBox);
  return result == components::kCodeUsable;
}

// The stock check comes before the dialog is built, and a refusal puts the cursor back in the cell
// it came from. The dialog's stock setting is remembered only when it is closed with OK.
void LineCommands::StockInquiry() {
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= OrderSlip::kLines)
    return;
  ViewState& s = c_.state;
  if (!StockShown(row)) {
    s.prevInputItem = s.inputItem;
    FocusCell(key.c_str(), row);
    return;
  }
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  // The cell the clerk came from decides where the dialog starts: item 39 for HAKOSU, 40 for
  // SURYO. Cancelling returns to that same cell.
  const bool cases = s.inputItem == 39 || key == "HAKOSU";
  const char* from = cases ? "HAKOSU" : "SURYO";
  nuvclient::CZaikoDlg dialog(&Resources());
  slipkit::FillStockInquiry<OrderSlipLineColumns>(dialog, line, c_.doc.working().header.NJuchYmd1);
  dialog.m_nZaikosu = s.stockQtySetting;
  dialog.m_nStartItem = cases ? 39 : 40;
  if (dialog.DoModal() != ui::IDOK) {
    FocusCell(from, row);
    return;
  }
  stockOption_ = dialog.m_nZaikosu;
  s.stockQtySetting = dialog.m_nZaikosu;
  // The warehouse the dialog looked the stock up in is the line's from here on.
  line.NJucdNEmsSoOldID = dialog.m_lNEmsOldID;
  line.NJucdNEmsCode.AssignUtf8(dialog.m_strNEmsCode);
  c_.grid.SetCellValue(0, "SOUKO", row, com::Variant(dialog.m_strNEmsCode));
  // The quantity goes the typed road: a zero quantity (1800) or one below what the line has
  // processed (2941, 2942) is refused there, with the old quantity kept.
  line.NJucdHako = dialog.m_nHako;
  c_.grid.SetCellValue(0, "HAKOSU", row, com::Variant(dialog.m_nHako));
  if (!Commit("SURYO", row, com::Variant(dialog.m_cySuryo))) {
    FocusCell("SURYO", row);
    return;
  }
  c_.showLine(row);
  c_.totals.ShowLineCount(row);
  // The input steps on past the quantity, as after typing it.
  s.inputItem = 41;
  // These item numbers have to match the cell focused next: 40 is the quantity just left, 41 the
  // TANI cell.
  s.prevInputItem = 40;
  FocusCell("TANI", row);
  c_.grid.Redraw();
}

// Gives a value from a dialog the treatment of a typed one and returns false if it was refused.
// pending is cleared first, or an earlier refusal would be taken for this one. The handler gets a
// modifiable copy, and what that copy holds afterwards is written to the cell, not the value
// passed in.
bool LineCommands::Commit(const std::string& key, int32_t row, const com::Variant& value) {
  const com::Variant old = c_.grid.GetCellValue(0, key, row);
  com::Variant held = value;
  c_.state.cellSteps->pending = false;
  c_.cells.OnDetailCellChanged(key, row, old, held, 0, false);
  c_.grid.SetCellValue(0, key, row, held);
  return !c_.state.cellSteps->pending;
}

// Works as a plain calculator unless the cursor is in one of the four price or amount cells; only
// there is the result entered. It is rounded down to the line's NJucdTketa decimals first.
// Accepted or refused, the cursor returns to the same cell.
void LineCommands::RateCalc() {
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= OrderSlip::kLines)
    return;
  RateCalcPrices prices;
  if (c_.doc.lookups().LoadRateCalcData(row, prices) == 0) {
    c_.grid.SetFocus();
    return;
  }
  nuvclient::CTankakeDlg dialog;
  // The price number is held within 0 to 5, so a header value of 7 is taken as 5 and -1 as 0.
  dialog.SetInputs(slipkit::RateInputs(
      static_cast<int16_t>(std::clamp<int>(c_.doc.working().header.NJuchNTmsmBno, 0, 5)), prices));
  dialog.SetCostAllowed(c_.doc.lookups().grossProfitRight() == 1);
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(19012, kRateDialogStatus));
  const bool taken = dialog.DoModal() == ui::IDOK;
  if (taken && (key == "TANKA" || key == "GENTANKA" || key == "URIAGE" || key == "GENKA")) {
    const Currency result = nuvtools::RoundCurrency(
        dialog.Result(), c_.doc.working().lines[static_cast<size_t>(row)].NJucdTketa,
        nuvtools::kRoundDown);
    Commit(key, row, com::Variant(result));
  }
  FocusCell(key.c_str(), row);
  c_.grid.Redraw();
}

// The target's road is the document's: the gross profit of the slip comes from its lines, not
// from the caption, which is blank without the right and capped at its width.
void LineCommands::ApplyDiscount(int32_t row, int16_t kind, Currency target) {
  // The profit is summed anew on each call, so a second pass works from the amount the first one
  // entered.
  const Currency profit = c_.doc.arithmetic().SumLineGrossProfits();
  const Currency amount = c_.doc.arithmetic().CalcDiscountBack(target, kind, row, profit);
  Commit("URIAGE", row, com::Variant(amount));
}

// Shows the slip's figures in the discount dialog and enters the amount that reaches the chosen
// target on the current line. The profit is displayed only to a clerk with the gross-profit right.
void LineCommands::DiscountBackCalc() {
  int32_t row = -1;
  c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= OrderSlip::kLines)
    return;
  const OrderSlipBlock& slip = c_.doc.working();
  nuvclient::CNebikiDlg dialog(&c_.form);
  dialog.SetFigures(slipkit::DiscountFigures<OrderSlipHeaderColumns, OrderSlipLineColumns>(
      slip.header, std::span(slip.lines).first(OrderSlip::kLines),
      [&](int32_t n) { return c_.doc.slip().usedFlag(n) != 0; }, row,
      c_.doc.arithmetic().SumLineGrossProfits()));
  dialog.SetShowProfit(c_.doc.lookups().grossProfitRight() == 1);
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(19010, kDiscountDialogStatus));
  if (dialog.DoModal() == ui::IDOK) {
    // The row is read and checked again after the dialog, so the discount goes to the line that is
    // current at that moment.
    c_.grid.GetCurCell(&row, nullptr);
    if (row >= 0 && row < OrderSlip::kLines) {
      const auto kind = static_cast<int16_t>(dialog.Target());
      ApplyDiscount(row, kind, dialog.Result());
      // A tax-included target on a line without its tax: the tax the new amount brings moves
      // the total once more, which the second pass takes back.
      if (kind == nuvclient::CNebikiDlg::kTaxIncludedTotal &&
          c_.doc.working().header.NJuchTax != 0 &&
          c_.doc.working().lines[static_cast<size_t>(row)].NJucdKomi == 0)
        ApplyDiscount(row, 9, dialog.Result());
      c_.totals.ShowTotals();
    }
  }
  if (row >= 0 && row < OrderSlip::kLines)
    FocusCell("URIAGE", row);
  c_.grid.Redraw();
}

// Only shows earlier prices: nothing is written to the slip, and the cursor goes back to the cell
// it was in. The cost flag follows the gross-profit right.
void LineCommands::LastPrices() {
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= OrderSlip::kLines)
    return;
  std::array<LastPriceEntry, OrderLookups::kLastPrices> entries{};
  // Only the entries filled are passed on, so the count must lie between 0 and
  // OrderLookups::kLastPrices.
  const int count = c_.doc.lookups().LoadLastPrices(row, entries);
  slipkit::ShowEarlierPrices(
      &Resources(), &c_.form, std::span(entries).first(static_cast<size_t>(count)),
      {c_.doc.working().lines[static_cast<size_t>(row)].NJucdTketa,
       static_cast<int16_t>(c_.doc.lookups().grossProfitRight() == 1 ? 1 : 0),
       static_cast<int16_t>(c_.doc.IsOrderReceivedMode() == 1 ? 0 : 1)});
  FocusCell(key.c_str(), row);
}

}  // namespace j5240
