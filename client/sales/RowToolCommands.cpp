/*
 * Carries out the line-level commands of the sales slip form: Run sends a command id to its
 * handler, and a grid click in note mode goes to the note editor. A handler checks the current
 * cell or the customer, changes lines in the document, lets the form's other parts price them, and
 * then redraws from the document. The input position in c_.order is shared with the rest of the
 * form, so a handler that moves the grid cursor often has to set curItem and prevItem to match.
 * Handlers that change many rows run the master refresh before ShowWholeSlip, so that the screen
 * shows the refreshed values.
 */
#include "client/sales/RowToolCommands.h"

#include <algorithm>
#include <optional>

#include "client/common/AreaProfile.h"
#include "client/common/ComCheck.h"
#include "client/common/NuvFUDlg.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StockInquiryDlg.h"
#include "client/common/TankakeDlg.h"
#include "client/sales/CellMoves.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineEntry.h"
#include "client/sales/MasterCodes.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipReferences.h"
#include "client/sales/SlipTotals.h"
#include "client/slipkit/LineDialogs.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/tools/Rounding.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

// The skip-table indexes of the quantity and the unit columns, where the input steps on from
// after the stock inquiry.
constexpr int kQuantitySkip = 10;
constexpr int kUnitColumn = 11;

}  // namespace

// The context holds references to the form's own pointers, so the form has to outlive this object.
RowToolCommands::RowToolCommands(Context context, CJ6360Doc& doc)
    : c_(std::move(context)), doc_(doc) {
  ReadStockSetting();
}

// A missing ZAIKOSU entry gives 0 as well. The value is replaced on each call, which drops a
// choice kept from the stock dialog in the meantime.
void RowToolCommands::ReadStockSetting() {
  try {
    zaikosu_ = win::GetPrivateProfileInt("J6360", "ZAIKOSU", 0, nuvclient::LastUsedAreaFile());
  } catch (const win::ProfileError&) {
    zaikosu_ = 0;  // an unreadable file: the inquiry opens only when asked for
  }
}

// Keep this list in step with the switch in Run: an id listed here without a case there would be
// accepted and do nothing.
const std::array<ui::UINT, 5>& RowToolCommands::Commands() {
  static const std::array<ui::UINT, 5> kIds = {kCmdPriceRate, kCmdCopyPrevLines, kCmdRefresh,
                                               kCmdPaste, kCmdStock};
  return kIds;
}

void RowToolCommands::Run(ui::UINT id) {
  switch (id) {
    case kCmdPriceRate:
      OnCalcRate();
      break;
    case kCmdCopyPrevLines:
      OnZenCopy();
      break;
    case kCmdRefresh:
      OnEditRefresh();
      break;
    case kCmdPaste:
      OnEditPaste();
      break;
    case kCmdStock:
      OnDispZaiko();
      break;
    default:
      break;
  }
}

// Answering true also promises a grid, which is why callers use c_.grid afterwards without a check
// of their own. Row and key may already be overwritten when the answer is false.
bool RowToolCommands::CurrentLineCell(int32_t& row, std::string& key) const {
  if (c_.grid == nullptr)
    return false;
  key = c_.grid->GetCurCell(&row, nullptr);
  return row >= 0 && row < CJ6360Doc::kLines;
}

void RowToolCommands::OnCalcRate() {
  nuvclient::CNuvTbl2* grid = c_.grid;
  int32_t row = -1;
  std::string key;
  if (!CurrentLineCell(row, key))
    return;
  // Read before the dialog opens, because detailCellChanged needs the value the cell had before
  // the result goes in.
  const com::Variant value = grid->GetCellValue(0, key, row);
  CJ6360Doc::RateCalcData data;
  if (doc_.GetRateCalcData(row, data) == 0)
    return;
  nuvclient::CTankakeDlg dialog;
  // The header's price number is held to 0 to 5 before the dialog gets it: 7 becomes 5 and -1
  // becomes 0.
  dialog.SetInputs(slipkit::RateInputs(
      static_cast<int16_t>(std::clamp<int>(doc_.working().header.NDfhNTmsmBno, 0, 5)),
      {data.rate, data.standardPrice, data.sellingPrices, data.cost, data.decimals}));
  // The cost is offered only at authority 1; any other level keeps it out of the dialog.
  dialog.SetCostAllowed(doc_.UserAuthorityArari() == 1);
  if (dialog.DoModal() != ui::IDOK)
    return;
  // The result is rounded with the line's own NDfTketa, so two lines can round the same result
  // differently.
  const com::Currency result =
      nuvtools::RoundCurrency(dialog.Result(), doc_.GetRowPtr(row)->NDfTketa, 2);
  // Only these four columns take the result. From any other cell the dialog serves as a calculator
  // and the line stays as it was. The cell is written first, then the change is reported as if
  // typed so that dependent amounts follow, and the cursor is set on the cell last.
  if (key == "TANKA" || key == "GENTANKA" || key == "URIAGE" || key == "GENKA") {
    grid->SetCellValue(0, key, row, com::Variant(result));
    c_.detailCellChanged(key, row, value, com::Variant(result));
    grid->SetCurCell(0, key, row);
  }
  grid->Redraw();
}

void RowToolCommands::OnZenCopy() {
  ui::CWaitCursor wait;
  int message = 0;
  const int copied = doc_.LoadPrevSlipRows(&message);
  // A message does not end the command by itself: lines that were copied are still refreshed and
  // shown, and only a count of 0 stops here.
  if (message != 0)
    doc_.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  if (copied == 0)
    return;
  // The answer is ignored on purpose of the flow: the copied lines must appear even when the slip
  // has no customer yet and nothing could be refreshed.
  RefreshFromMasters();
  ShowWholeSlip();
  // The input position and the grid cursor are moved together to the product code of the first
  // row.
  c_.order.curItem = kItemProductCode;
  if (nuvclient::CNuvTbl2* grid = c_.grid)
    grid->SetCurCell(0, "SCODE", 0);
}

void RowToolCommands::OnEditRefresh() {
  if (doc_.working().header.NDfhPast > 0)
    return;
  // The focus leaving for the register button commits the cell being typed.
  if (ui::CWnd* button = c_.form.GetDlgItem(19021))
    button->SetFocus();
  ui::CWaitCursor wait;
  // A header value still being typed has to reach the document before the masters are read, or the
  // refresh would work with the old one.
  c_.headerEditors->CommitHeaderEditor(c_.order.curItem);
  nuvclient::CNuvTbl2* grid = c_.grid;
  int32_t row = 0;
  std::string key = "SCODE";
  const int32_t item = c_.order.curItem;
  // Items from 18 on lie in the grid, except the arrival date, which is a header field despite its
  // number.
  const bool inGrid = item >= 18 && item != kItemArrivalDate && grid != nullptr;
  if (inGrid) {
    int32_t current = -1;
    const std::string currentKey = grid->GetCurCell(&current, nullptr);
    // Without a current row the cursor later goes to the defaults, the product code of row 0.
    if (current >= 0) {
      row = current;
      key = currentKey;
    }
  }
  int message = 0;
  if (!doc_.RefreshMasters(&message)) {
    // Without its masters the screen cannot go on: the host is asked to close it.
    if (message != 0)
      doc_.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    c_.askHostToClose();
    return;
  }
  c_.masterCodes->ApplyFormats();
  // A slip without a customer gets the new formats only; there are no customer-dependent values to
  // work out again.
  if (doc_.working().header.NDfhLink1OldID != 0) {
    // A stored slip shown again keeps the totals the servers worked out for it.
    c_.totals->refreshFlag = true;
    if (RefreshFromMasters())
      ShowWholeSlip();
  }
  // Entering the header moves the input there, so the grid focus and the remembered cell are
  // restored after it, not before.
  c_.headerNavigation->EnterHeaderField();
  if (inGrid) {
    grid->SetFocus();
    grid->SetCurCell(0, key, row);
  }
}

// Splits at line feeds and drops one carriage return before each. The text "A\r\nB\r\n\r\nC" gives
// A and B, since the empty third line ends the reading. A last line without a line feed still
// counts: its end is the text's size, and the next start lies past it.
std::vector<std::u16string> RowToolCommands::PasteLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(u'\n', start), text.size());
    std::u16string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == u'\r')
      line.remove_suffix(1);
    if (line.empty())
      break;
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

void RowToolCommands::OnEditPaste() {
  nuvclient::CNuvTbl2* grid = c_.grid;
  // Pasting needs a customer on the slip and the input in the grid.
  if (grid == nullptr || doc_.working().header.NDfhLink1OldID == 0 ||
      c_.order.curItem < kItemFirstGrid)
    return;
  int32_t c1 = 0, c2 = 0, r0 = -1, r1 = -1;
  if (!grid->GetSelectRange(&c1, &c2, &r0, &r1) || r0 < 0)
    return;
  // Only the first row of the selection matters from here on: the clipboard decides how many rows
  // are filled, so the marked range is cleared.
  if (r1 != -1 && r1 >= r0)
    grid->SelectRange(-1, 0, 0, 0);
  const std::u16string text = com::text::ToUtf16(ui::CurrentInteraction().GetClipboardText());
  const std::vector<std::u16string> lines = PasteLines(text);
  // Each line is read from a text of its own, so the document sees exactly the line the
  // clerk's text holds at that place.
  const int32_t n = static_cast<int32_t>(lines.size());
  // Stops at the first row that already has a product, at the first line the document cannot read,
  // or at the end of the slip. Three lines pasted at row 4 with a product in row 6 fill rows 4 and
  // 5, and the third line is dropped.
  for (int32_t k = 0, j = r0; k < n && j < CJ6360Doc::kLines; ++j) {
    if (doc_.GetRowPtr(j)->NDfNSmsmOldID != 0)
      break;
    if (doc_.ReadDetailLineText(lines[static_cast<size_t>(k)], j, 0) != 1)
      break;
    ++k;
  }
  RefreshFromMasters();
  // The used marks are set again before ShowWholeSlip, which shows their count.
  for (int32_t j = 0; j < CJ6360Doc::kLines; ++j)
    if (doc_.GetRowPtr(j)->NDfNSmsmOldID != 0)
      doc_.UpdateRowUsed(j);
  ShowWholeSlip();
  if (doc_.UserAuthorityArari() == 0)
    for (int32_t j = r0; j < std::min(r0 + n, CJ6360Doc::kLines); ++j)
      c_.arithmetic->EnterCostUnitPrice(j, doc_.GetRowPtr(j)->NDfGentan, std::nullopt);
  // A refused re-entry is no cell the clerk typed: the cursor goes to the product code below,
  // not back into a cost column the clerk may not even see.
  c_.arithmetic->cellSteps.pending = false;
  grid->SetFocus();
  grid->SetCurCell(0, "SCODE", r0);
}

// Asks the master component with the line's product code and the slip's sales date. A failed
// creation, a missing object and a failed query all end in the one handler below, which reports
// the error and answers false.
bool RowToolCommands::StockCanBeShown(const SalesSlipLine& line) {
  int32_t result = 0;
  try {
    com::ComPtr<components::IMasterCodeQuery> masters;
    if (com::FAILED(com::CreateInstance(components::kClsidMasterCodeQueryComponent, masters)) ||
        !masters)
      throw com::ComError(com::E_FAIL);
    ado::RecordsetPtr answer;
    com::ThrowIfFailed(masters->Open(
        components::IMasterCodeQuery::kCheckKind, components::IMasterCodeQuery::kStockCheckQuery,
        line.NDfNSmsmScd.Utf8(), doc_.working().header.NDfhYmd1, answer));
    answer->MoveFirst();
    result = answer->GetValue("NSmsmResult").ToI4();
  } catch (const com::ComError& error) {
    doc_.ReportComError(error);
    return false;
  }
  if (result == components::kCodeStockNotShown)
    doc_.ShowMessage(1814, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  else if (result == components::kCodeStockNotKept)
    doc_.ShowMessage(1813, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  return result == components::kCodeUsable;
}

void RowToolCommands::OnDispZaiko() {
  nuvclient::CNuvTbl2* grid = c_.grid;
  int32_t row = -1;
  std::string key;
  if (!CurrentLineCell(row, key))
    return;
  SalesSlipLine& line = *doc_.GetRowPtr(row);
  InputOrder& order = c_.order;
  if (!StockCanBeShown(line)) {
    // The input stays where it was, so the previous item is made equal to the current one.
    order.prevItem = order.curItem;
    grid->SetCurCell(0, key, row);
    return;
  }
  const int32_t item = order.curItem;
  // Item 40 is the cases column. The cell the inquiry was opened from decides where the cursor
  // returns and, on a formula line, which value the formula starts from.
  const bool cases = item == 40;
  const char* typedKey = cases ? "HAKOSU" : "SURYO";
  // Taken now because the dialog's values overwrite both fields further down, and a refused
  // quantity needs the old ones.
  const StockEntry before{line.NDfSuryo, line.NDfHako};
  nuvclient::CZaikoDlg dialog(&Resources());
  slipkit::FillStockInquiry<SalesSlipLineColumns>(dialog, line, doc_.working().header.NDfhYmd1);
  dialog.m_nZaikosu = zaikosu_;
  dialog.m_nStartItem = item;
  if (dialog.DoModal() != ui::IDOK) {
    order.prevItem = item;
    grid->SetCurCell(0, typedKey, row);
    return;
  }
  // The dialog's setting is kept only on OK, and only in memory.
  zaikosu_ = dialog.m_nZaikosu;
  const bool formula = line.NDfHanExphID > 0;
  // A plain line is priced before anything else of the dialog is written, so a refusal leaves its
  // cases and warehouse untouched. A formula line waits, because its final quantity comes out of
  // the formula.
  if (!formula && !EnterStockQuantity(row, dialog.m_cySuryo, before.quantity)) {
    grid->SetCurCell(0, typedKey, row);
    return;
  }
  // The grid cells and the document line are both written: the formula and the pricing work on the
  // line, not on the cells.
  grid->SetCellValue(0, "HAKOSU", row, com::Variant(dialog.m_nHako));
  grid->SetCellValue(0, "SURYO", row, com::Variant(dialog.m_cySuryo));
  grid->SetCellValue(0, "SOUKO", row, com::Variant(dialog.m_strNEmsCode));
  line.NDfHako = dialog.m_nHako;
  line.NDfSuryo = dialog.m_cySuryo;
  line.NDfNEmsSoOldID = dialog.m_lNEmsOldID;
  line.NDfNEmsCode.AssignUtf8(dialog.m_strNEmsCode);
  // On false the helper has already placed the cursor, and stepping on would move it off the cell
  // to be corrected.
  if (formula ? !TakeStockIntoFormulaRow(row, cases, before)
              : !TakeStockIntoRow(row, dialog.m_cySuryo))
    return;
  // A formula line opened from the cases steps on from the quantity, matching the item 41 set by
  // the helper; otherwise it steps on from the unit, matching item 42.
  c_.cellMoves->StepOn(formula && cases ? kQuantitySkip : kUnitColumn, row);
  grid->Redraw();
}

// The quantity of the dialog priced as if typed; a refusal keeps the line's old quantity.
bool RowToolCommands::EnterStockQuantity(int32_t row, com::Currency quantity, com::Currency old) {
  if (c_.lineEntry->EnterQuantity(row, quantity, old))
    return true;
  // The input is put back on the cell here: the refusal's own return is not wanted on top.
  c_.arithmetic->cellSteps.pending = false;
  return false;
}

// Where a line without formula goes on: a quantity of 0 is no quantity.
bool RowToolCommands::TakeStockIntoRow(int32_t row, com::Currency quantity) {
  InputOrder& order = c_.order;
  // Shown before the check, so the line appears with the dialog's values even when the input is
  // held on the quantity.
  c_.showRows(row);
  if (quantity == com::Currency()) {
    // Both items become 41, the quantity, so the input counts as not having left it.
    order.prevItem = order.curItem = 41;
    doc_.ShowMessage(1800, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    c_.grid->SetCurCell(0, "SURYO", row);
    return false;
  }
  order.curItem = 42;
  order.prevItem = 41;
  return true;
}

// A formula line is worked out again from the cell the dialog was opened from, then priced; a
// quantity it refuses puts that cell's old value back.
bool RowToolCommands::TakeStockIntoFormulaRow(int32_t row, bool cases, const StockEntry& before) {
  SalesSlipLine& line = *doc_.GetRowPtr(row);
  InputOrder& order = c_.order;
  nuvclient::CNuvTbl2& grid = *c_.grid;
  const char* from = cases ? "HAKOSU" : "SURYO";
  // The formula writes its result into the line, so the quantity is read from the line only after
  // this call.
  const bool worked = doc_.CalcRowByExpression(row, from, false);
  if (!EnterStockQuantity(row, line.NDfSuryo, before.quantity)) {
    // Restoring the one cell the dialog was opened from is enough: the formula runs again from it
    // and brings the values that depend on it back.
    if (cases)
      line.NDfHako = before.cases;
    else
      line.NDfSuryo = before.quantity;
    doc_.CalcRowByExpression(row, from, false);
    c_.showRows(row);
    grid.SetCurCell(0, from, row);
    return false;
  }
  c_.showRows(row);
  // With a quantity the input goes one item further: from cases 40 to 41, from quantity 41 to 42.
  if (line.NDfSuryo != com::Currency()) {
    order.curItem = cases ? 41 : 42;
    order.prevItem = cases ? 40 : 41;
    return true;
  }
  order.curItem = 41;
  order.prevItem = cases ? 40 : 41;
  // The message about an empty quantity appears only when the inquiry came from the quantity
  // itself and the formula was worked out.
  if (!cases && worked)
    doc_.ShowMessage(1800, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  // A quantity of 0 does not replace an existing one. With 12 before and 0 from the dialog, 12
  // goes back into line and cell, the formula runs from it, and the line is priced again.
  if (!cases && before.quantity != com::Currency()) {
    line.NDfSuryo = before.quantity;
    grid.SetCellValue(0, "SURYO", row, com::Variant(before.quantity));
    doc_.CalcRowByExpression(row, "SURYO", false);
    EnterStockQuantity(row, line.NDfSuryo, before.quantity);
    c_.showRows(row);
  }
  grid.SetCurCell(0, "SURYO", row);
  return false;
}

void RowToolCommands::OnGridClick(int32_t row) {
  // The mode is read and then cleared before the row is looked at, so a click outside the slip's
  // lines ends it too.
  const bool noteMode = c_.flags.fusenMode;
  c_.flags.fusenMode = false;
  if (noteMode && row >= 0 && row < CJ6360Doc::kLines)
    EditFusen(row);
}

void RowToolCommands::EditFusen(int32_t row) {
  SalesSlipLine& line = *doc_.GetRowPtr(row);
  nuvclient::CNuvFUDlg dialog(line.NDfFusenFlag != 0 ? 1 : 0);
  dialog.SetFusen(com::Variant(line.NDfFusenString.Utf8()));
  const int32_t answer = dialog.ShowDialog(ui::GetDefaultGuiFont());
  if (answer == nuvclient::CNuvFUDlg::kCancelled)
    return;
  const com::Variant note = dialog.GetFusen();
  // A note that is not a string is taken as empty text.
  const std::string text = note.vt() == com::VT_BSTR ? note.bstr() : std::string();
  nuvclient::CNuvTbl2* grid = c_.grid;
  if (answer == nuvclient::CNuvFUDlg::kSet) {
    line.NDfFusenFlag = 1;
    line.NDfFusenString.AssignUtf8(text);
    if (grid != nullptr)
      grid->SetCellValue(0, "FUSEN", row, slipkit::StickyNoteTips::MarkIcon());
  } else if (answer == nuvclient::CNuvFUDlg::kRemoved) {
    // Removing clears the mark and the icon, but the line still keeps the text the dialog
    // returned.
    line.NDfFusenFlag = 0;
    line.NDfFusenString.AssignUtf8(text);
    if (grid != nullptr)
      grid->SetCellValue(0, "FUSEN", row, com::Variant());
  } else {
    return;
  }
  if (grid != nullptr)
    grid->Redraw();
  // Only a used line of a stored slip is written to the server at once; on other slips the note
  // stays in the working line. If writing fails, the working line keeps the note while the saved
  // copy does not, so the two differ.
  if (c_.flags.savedSlip && doc_.usedFlags()[static_cast<size_t>(row)] != 0 && !UpdateFusen(row))
    doc_.ShowMessage(446, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

bool RowToolCommands::UpdateFusen(int32_t row) {
  const SalesSlipLine& line = *doc_.GetRowPtr(row);
  try {
    com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
    if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
      throw com::ComError(com::E_FAIL);
    nuvclient::Check(front->UpdateNFusen(doc_.working().header.NDfhID, kSalesDataKind, line.NDfEda,
                                         line.NDfFusenFlag, line.NDfFusenString.Utf8(), kProgramId,
                                         kVendorType, doc_.computerName()));
    // The stored slip now holds the note: it is no change to register.
    SalesSlipLine& saved = doc_.saved().lines[static_cast<size_t>(row)];
    saved.NDfFusenFlag = line.NDfFusenFlag;
    saved.NDfFusenString = line.NDfFusenString;
    return true;
  } catch (const com::ComError& error) {
    doc_.ReportComError(error);
    return false;
  }
}

bool RowToolCommands::RefreshFromMasters() {
  if (doc_.working().header.NDfhLink1OldID == 0)
    return false;
  return c_.commands->RefreshForSalesDate() != 0;
}

void RowToolCommands::ShowWholeSlip() {
  c_.showRows(-1);
  c_.showTotals();
  // The count comes from the used marks, so callers bring these up to date first.
  c_.form.SetDlgItemText(19065, std::to_string(doc_.CountUsedRows()));
}

}  // namespace j6360
