/*
 * Runs the list pane of a checklist: it searches for slips, lists them in a grid and carries out
 * commands on the shown slip or on the marked rows. A search takes the conditions through the
 * document's ReadApprovals() into the grid; LoadRow() then reads the current row's slip into the
 * document and has the slip pane show it. The grid's cursor, its selection and currentRow_ are
 * separate states that the event handlers keep in step. Changes act on the document's one slip
 * record, so a row must be read before it is changed. OnInitialUpdate() makes the print objects
 * and the condition store that the commands rely on.
 */
#include "client/checklist/J6361View.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "client/checklist/DownView.h"
#include "client/checklist/J6361Doc.h"
#include "client/checklist/J6361Resources.h"
#include "client/checklist/SearchConditions.h"
#include "client/checklist/SetTyakunibi.h"
#include "client/checklist/SlipApproval.h"
#include "client/common/LimitAmount.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/DropInputQuestion.h"
#include "client/slipkit/HostEntries.h"
#include "client/slipkit/ScreenFont.h"
#include "client/slipkit/SlipPrintRun.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/GridControl.h"

namespace j6361 {
namespace {

// The list's own text: the message library's 383 is the reference windows' "no master".
constexpr char kNothingFoundText[] = "条件に合う伝票がありません。";
constexpr int32_t kMsgAskCloseMarked = 6035;
constexpr int32_t kMsgAskStopPrint = 5177;
constexpr int32_t kHintSales = 6510;
constexpr int32_t kHintOther = 6034;
constexpr int32_t kVkTab = 0x09;
constexpr int32_t kVkF8 = 0x77;
constexpr int32_t kMaxListRows = 100;
// The output destination the condition dialog can store beside preview and print.
constexpr int32_t kOtherOutputKind = 8;

}  // namespace

// Registers handlers and nothing else: the grid window is made later, in OnCreateControls(), and
// the store and print objects in OnInitialUpdate().
CJ6361View::CJ6361View() : ui::CFormView(kListFormId) {
  Bind();
}

// The waiting thread sleeps until printRunning_ is false. The flag is therefore cleared first,
// which wakes the thread, and then the thread is joined; the other order could wait forever, and
// destroying a thread that is still joinable would end the process.
CJ6361View::~CJ6361View() {
  SetPrintRunning(false);
  if (printWait_.joinable())
    printWait_.join();
}

// Null when the view has no document or one of another class, which is why handlers that can run
// early test the result.
CJ6361Doc* CJ6361View::GetDocument() const {
  return dynamic_cast<CJ6361Doc*>(ui::CFormView::GetDocument());
}

void CJ6361View::Bind() {
  BindCommands();
  BindMessages();
  BindGridEvents();
}

// Pairs the commands with their actions and with the rules that enable them. The rules work out
// the state afresh at each update, so no handler has to tell the menu that the selection or the
// slip has changed.
void CJ6361View::BindCommands() {
  OnCommand(ID_FILE_PRINT_SETUP, [this] {
    // printSetup_ is empty until OnInitialUpdate() has created the print engine, and stays empty
    // when that failed.
    CJ6361Doc* doc = GetDocument();
    if (!printSetup_ || doc == nullptr)
      return;
    try {
      com::ThrowIfFailedWithInfo(printSetup_->PageSetup(doc->program().programIdUtf8()));
    } catch (const com::ComError& error) {
      doc->ShowComError(error, this);
    }
  });
  OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
  OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnMenuPreview(); });
  // Both commands are off while print_ is busy, because a print and a preview share that one
  // object.
  for (const ui::UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW})
    OnUpdateCommandUI(id, [this](ui::CCmdUI& ui) { ui.Enable(print_ && !print_->Busy()); });
  OnCommand(ID_EDIT_SIJI, [this] {
    // A preview started from the condition dialog uses the stored layout. With menuPreview_ left
    // set, OnPreparePrinting() would use layout 0 instead.
    menuPreview_ = false;
    OnEditSiji();
  });
  OnCommand(ID_EDIT_RECALC, [this] { OnRecalc(); });
  // The columns are given as -1 because rows are what is selected. An empty list would make the
  // last row 0 - 1 = -1; std::max keeps it at 0.
  OnCommand(ID_EDIT_SELECTALL,
            [this] { grid_.SelectRange(-1, -1, 0, std::max(0, grid_.get_RowCount() - 1)); });
  // At the first row nothing happens. Otherwise the selection moves, and the grid's events bring
  // the current row and the slip pane after it.
  OnCommand(ID_PREV_DENP, [this] {
    if (currentRow_ > 0)
      SelectRow(currentRow_ - 1);
  });
  OnCommand(ID_NEXT_DENP, [this] {
    if (currentRow_ < grid_.get_RowCount() - 1)
      SelectRow(currentRow_ + 1);
  });
  OnCommand(ID_EDIT_MODIFY, [this] { OpenSlip(0); });
  OnCommand(ID_EDIT_COPY, [this] { ui::CurrentInteraction().SetClipboardText(BuildCopyText()); });
  OnCommand(ID_SWITCH, [this] { OnSwitch(); });
  OnCommand(ID_HELP_OPEN, [] {});
  // `test` is captured by value: the handler outlives this call, and a reference to the parameter
  // would dangle.
  const auto rule = [this](ui::UINT id, auto test) {
    OnUpdateCommandUI(id, [this, test](ui::CCmdUI& ui) { ui.Enable(test(CurrentListState())); });
  };
  rule(ID_EDIT_COPY, [](const ListState& s) { return CanCopy(s); });
  rule(ID_EDIT_MODIFY, [](const ListState& s) { return CanModify(s); });
  rule(ID_EDIT_SELECTALL, [](const ListState& s) { return CanSelectAll(s); });
  rule(ID_PREV_DENP, [](const ListState& s) { return CanPrevDenp(s); });
  rule(ID_NEXT_DENP, [](const ListState& s) { return CanNextDenp(s); });
  OnCommand(ID_APPROVE, [this] { OnApprove(true); });
  OnCommand(ID_APPROVE_CANCEL, [this] { OnApprove(false); });
  OnUpdateCommandUI(ID_APPROVE, [this](ui::CCmdUI& ui) { ui.Enable(CanChangeApproval(true)); });
  OnUpdateCommandUI(ID_APPROVE_CANCEL,
                    [this](ui::CCmdUI& ui) { ui.Enable(CanChangeApproval(false)); });
  OnCommand(ID_SET_ARRIVALDATE, [this] { OnSetArrivalDate(); });
  // The sticky notes belong to the detail lines of the slip pane.
  OnCommand(ID_REM_FUSEN, [this] {
    if (SlipPane* slip = SlipPaneOf(GetDocument()->splitter()))
      slip->OnRemFusen();
  });
  // A listed row is not enough here: the slip record must hold detail lines too, since they carry
  // the notes.
  OnUpdateCommandUI(ID_REM_FUSEN, [this](ui::CCmdUI& ui) {
    CJ6361Doc* doc = GetDocument();
    ui.Enable(doc != nullptr && !doc->program().shipment() && grid_.get_RowCount() > 0 &&
              doc->detailCount() > 0);
  });
  OnUpdateCommandUI(ID_SET_ARRIVALDATE, [this](ui::CCmdUI& ui) { ui.Enable(CanSetArrivalDate()); });
  OnUpdateCommandUI(ID_EDIT_PASTE, [](ui::CCmdUI& ui) { ui.Enable(false); });
  OnUpdateCommandUI(ID_EDIT_CUT, [](ui::CCmdUI& ui) { ui.Enable(false); });
  OnUpdateCommandUI(ID_SWITCH, [](ui::CCmdUI& ui) { ui.Enable(true); });
}

void CJ6361View::BindMessages() {
  // The message number is captured by value, so one handler body serves all five messages and
  // HostMessage() can still tell them apart.
  for (const ui::UINT message : {ui::kMsgPreferredSize, ui::kMsgHostNotice, ui::kMsgHostRequest,
                                 ui::kMsgHostValue, ui::kMsgCloseRequest}) {
    OnMessage(message,
              [this, message](ui::WPARAM w, ui::LPARAM l) { return HostMessage(message, w, l); });
  }
  OnMessage(kMsgSelectColor, [this](ui::WPARAM w, ui::LPARAM) {
    grid_.put_SelectColor(static_cast<ui::OLE_COLOR>(w));
    return ui::LRESULT{0};
  });
  // Puts back the scroll position and the range that OnGridSelChange() remembered. RefreshList()
  // sends this after it has emptied and refilled the grid; a bound of -1 means that there is no
  // range to restore.
  OnMessage(kMsgRestoreSelection, [this](ui::WPARAM, ui::LPARAM) {
    grid_.put_TopRow(topRow_);
    if (selectedFirst_ >= 0 && selectedLast_ >= 0)
      grid_.SelectRange(-1, -1, selectedFirst_, selectedLast_);
    return ui::LRESULT{0};
  });
  // The colour saved in InitGrid() undoes one set through kMsgSelectColor. The status text is the
  // list's hint when there are rows and is blank otherwise.
  OnMessage(ui::WM_SETFOCUS, [this](ui::WPARAM, ui::LPARAM) {
    grid_.put_SelectColor(normalSelectColor_);
    grid_.SetFocus();
    SetStatusText(grid_.get_RowCount() > 0 ? 1 : 0);
    return ui::LRESULT{0};
  });
}

void CJ6361View::BindGridEvents() {
  using Events = ui::GridEvents;
  // The grid asks for its texts through this event. That is why RunSearch() and RefreshList() set
  // the row count and redraw without filling any row themselves.
  OnEvent<Events::GetData>(kListGridId, [this](int32_t area, int32_t row) {
    if (area == ui::kAreaBody)
      FillRow(row);
    return true;
  });
  OnEvent<Events::SelectionChanged>(kListGridId,
                                    [this](int32_t c1, int32_t c2, int32_t r1, int32_t r2) {
                                      OnGridSelChange(c1, c2, r1, r2);
                                      return true;
                                    });
  OnEvent<Events::CellMoved>(kListGridId,
                             [this](int32_t area, const std::string& key, int32_t row) {
                               OnGridCurCellChange(area, key, row);
                               return true;
                             });
  // The arrows move the current cell; the clerk's row follows, as a click on it would.
  OnEvent<Events::CellEntered>(kListGridId, [this](int32_t area, const std::string&, int32_t row) {
    // The comparison with currentRow_ leaves a move within the same row, such as one to the next
    // column, without effect.
    if (area == ui::kAreaBody && row >= 0 && row != currentRow_ && row < grid_.get_RowCount())
      SelectRow(row);
    return true;
  });
  // Clearing `go` marks the key as dealt with. Shift+Tab does not switch panes but is offered to
  // keys_ like other keys, and F8 is swallowed without an action.
  OnEvent<Events::KeyDown>(kListGridId, [this](int32_t key, int32_t shift, int32_t, bool* go) {
    // Tab goes to the slip pane, whatever cell of the row is current.
    if (key == kVkTab && (shift & 1) == 0) {
      *go = false;
      OnSwitch();
    } else if (key == kVkF8) {
      *go = false;
    } else if (keys_ && keys_->OnKeyDown(key, shift)) {
      *go = false;
      // The key may have moved the cursor cell. A second call for the same move does no harm:
      // FollowCursor() does not read the slip again when the row is already current.
      FollowCursor();
    }
    return true;
  });
  // The row of the event is tested but not passed on: OpenSlip() opens the slip in the document's
  // record, at its first line.
  OnEvent<Events::DblClick>(kListGridId, [this](int32_t area, const std::string&, int32_t row) {
    if (area == ui::kAreaBody && row >= 0)
      OpenSlip(0);
    return true;
  });
  OnEvent<Events::Mouse>(kListGridId,
                         [this](int32_t, int32_t, int32_t area, const std::string&, int32_t row) {
                           if (area == ui::kAreaBody && row >= 0)
                             OnContextMenu(row);
                           return true;
                         });
}

// Created without a size; FitGrid() gives the grid the client area once the view has one.
void CJ6361View::OnCreateControls() {
  grid_.Create("", 0, {}, this, kListGridId);
}

// A measurement of 0 or less in either direction is dropped and the earlier sizes stay, because
// OnPreferredSize() multiplies by them and the minimum window size would collapse.
void CJ6361View::ReadCharacterSize() {
  const slipkit::CharacterCell cell = slipkit::MeasureCell(*this, ui::GetDefaultGuiFont());
  if (cell.width > 0 && cell.height > 0) {
    charWidth_ = cell.width;
    charHeight_ = cell.height;
  }
}

void CJ6361View::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  ReadCharacterSize();
  // -1 stands for a host that asks for no closed-period date. For a host that does, 0 is set
  // before the read, since ReadDateLimit() leaves the limit unchanged when it fails.
  doc->SetDateLimit(-1);
  if (slipkit::HostAsksForClosedDate(GetTopLevelFrame())) {
    doc->SetDateLimit(0);
    doc->ReadDateLimit();
  }
  try {
    printSetup_ = slipkit::CreateComponent<components::IPrintSetup>(components::kClsidPrintSetup);
  } catch (const com::ComError& error) {
    // Without the print engine the screen shows nothing it could not print.
    doc->ShowComError(error, this);
    // The condition store and print_ stay empty from here on; OnEditSiji(), OnFilePrint() and
    // OnPreparePrinting() test for that and do nothing.
    return;
  }
  print_ = std::make_unique<ChecklistPrint>(*this, *doc, printSetup_);
  doc->LoadRights();
  FitGrid();
  InitGrid();
  SetStatusText(0);
  // The splitter has two rows and one column: (0, 0) is the list and (1, 0) the slip pane.
  if (ui::CSplitterWnd* splitter = doc->splitter())
    splitter->SetActivePane(1, 0);
  // The order is fixed: the store must exist before LoadConditions() reads from it, and the
  // conditions must be loaded before PushConditions() can show their ranges in the slip pane.
  doc->MakeStore();
  doc->LoadConditions();
  PushConditions();
  // Posted, not sent: the condition dialog is modal, and this way it opens after this function has
  // returned and the screen is set up.
  PostMessage(ui::WM_COMMAND, ID_EDIT_SIJI, 0);
  grid_.Redraw();
}

void CJ6361View::InitGrid() {
  CJ6361Doc* doc = GetDocument();
  // A layout that cannot be loaded is reported, but the set-up goes on, so that keys_ and the
  // selection colour are set in either case.
  if (!grid_.LoadTable(&Resources(), doc->program().listLayout()))
    doc->ShowText("一覧の表の形式を読み込めませんでした。", ui::MB_OK | ui::MB_ICONEXCLAMATION,
                  this);
  nuvclient::ListKeys::Context keys{grid_, [] { return true; },
                                    [this] {
                                      if (CanSelectAll(CurrentListState()))
                                        grid_.SelectRange(-1, -1, 0, grid_.get_RowCount() - 1);
                                    },
                                    [this] { OnContextMenu(currentRow_); }};
  keys.marksRows = true;
  // The key helper moves the grid's cursor by itself; through this callback the current row and
  // the slip pane follow.
  keys.cursorMoved = [this](int32_t) { FollowCursor(); };
  keys.copy = [this] {
    if (CanCopy(CurrentListState()))
      ui::CurrentInteraction().SetClipboardText(BuildCopyText());
  };
  keys_ = std::make_unique<nuvclient::ListKeys>(std::move(keys));
  grid_.put_MaxRows(kMaxListRows);
  grid_.put_RowCount(0);
  grid_.Redraw();
  currentRow_ = 0;
  // Read here, before a kMsgSelectColor can have changed it, so that WM_SETFOCUS has the original
  // colour to go back to.
  normalSelectColor_ = grid_.get_SelectColor();
}

// A size message can arrive before OnCreateControls() has made the grid, hence the window test.
void CJ6361View::FitGrid() {
  if (!grid_.IsWindow())
    return;
  ui::CRect client;
  GetClientRect(&client);
  grid_.MoveWindow(client);
}

void CJ6361View::OnSize(ui::UINT type, int32_t cx, int32_t cy) {
  ui::CFormView::OnSize(type, cx, cy);
  FitGrid();
  // The panes were laid out before the frame had a size: the slip pane gets its height once the
  // frame has one.
  CJ6361Doc* doc = GetDocument();
  ui::CSplitterWnd* splitter = doc != nullptr ? doc->splitter() : nullptr;
  if (panesLaidOut_ || splitter == nullptr)
    return;
  ui::CRect area;
  splitter->GetClientRect(&area);
  // Up to this height the list pane takes all the room and the slip pane would get none. The flag
  // then stays false, and the next size message tries again; once set, it keeps this step from
  // being repeated.
  if (area.Height() > kListPaneHeight) {
    panesLaidOut_ = true;
    splitter->RecalcLayout();
  }
}

int32_t CJ6361View::ListRowCount() const {
  return grid_.IsWindow() ? grid_.get_RowCount() : 0;
}

// The pane is activated as well as focused, because CurrentListState() judges by the active view
// whether the list or the slip pane has the commands.
void CJ6361View::TakeFocus() {
  if (CJ6361Doc* doc = GetDocument(); doc != nullptr && doc->splitter() != nullptr)
    doc->splitter()->SetActivePane(0, 0);
  grid_.SetFocus();
}

// Empties the grid alone. currentRow_, topRow_ and the remembered range are kept, and
// RefreshList() depends on that; ClearAll() is the full reset.
void CJ6361View::ClearGrid() {
  grid_.put_RowCount(0);
  grid_.ClearRows();
}

// The list, the remembered rows and the slip pane are reset together, so that the pane does not go
// on showing a slip of a list that is gone.
void CJ6361View::ClearAll() {
  ClearGrid();
  currentRow_ = 0;
  selectedFirst_ = selectedLast_ = focusRow_ = -1;
  if (CJ6361Doc* doc = GetDocument()) {
    doc->ResetList();
    if (SlipPane* slip = SlipPaneOf(doc->splitter()))
      slip->ClearSlip();
  }
}

void CJ6361View::RunSearch(int32_t keepId) {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  ClearAll();
  // ClearAll() has just set currentRow_ to 0, and ReadApprovals() leaves `row` alone when the slip
  // `keepId` is not listed. The search then ends on row 0, not on the row number of the old list.
  int32_t row = currentRow_;
  const int32_t count = doc->ReadApprovals(keepId, row);
  SlipPane* slip = SlipPaneOf(doc->splitter());
  if (count > 0) {
    grid_.put_RowCount(count);
    grid_.Redraw();
    grid_.SetFocus();
    // The remembered rows are set before the grid's selection and cursor. Events raised by those
    // two calls then find nothing changed, and the slip is read once, by LoadRow() below.
    currentRow_ = row;
    selectedFirst_ = selectedLast_ = focusRow_ = row;
    grid_.SelectRange(-1, -1, row, row);
    grid_.SetCurCell(ui::kAreaBody, "DENNO", row);
    EnsureRowVisible(row);
    LoadRow(row);
  } else {
    if (slip != nullptr)
      slip->ClearSlip();
    doc->ShowText(kNothingFoundText, ui::MB_OK | ui::MB_ICONINFORMATION, this);
    // Without rows there is nothing to do in the list, so the focus goes to the pane where the
    // period and number ranges are typed.
    if (doc->splitter() != nullptr)
      doc->splitter()->SetActivePane(1, 0);
    if (slip != nullptr)
      slip->TakeFocus();
  }
  grid_.Redraw();
}

// Callers set currentRow_ themselves. The result of the read is not needed here: a failure has
// already been shown, and the pane then shows what the record holds.
void CJ6361View::LoadRow(int32_t row) {
  CJ6361Doc* doc = GetDocument();
  doc->ReadRowSlip(row);
  if (SlipPane* slip = SlipPaneOf(doc->splitter()))
    slip->ShowSlip(doc->detailCount());
}

void CJ6361View::OnApprove(bool approve) {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr || !CanChangeApproval(approve))
    return;
  const ListState s = CurrentListState();
  // A single slip that is already in the wanted state is left alone. For marked rows the shown
  // slip says nothing about the others, so the run goes on.
  if (s.marked == 0 && doc->IsApproved() == approve)
    return;
  if (s.listActive && s.marked > 0) {
    const int32_t answer = AskBulkMode(approve);
    if (answer == ui::IDCANCEL)
      return;
    RunBulk(approve, answer == ui::IDYES);
  } else {
    // For a single slip ApproveSlips() reads neither skipChecks nor the row: it asks its own
    // questions and works on currentRow_.
    nuvclient::tagAPPROVALRESULT result;
    ApproveSlips(approve, false, true, result, -1);
  }
  TakeFocus();
}

int32_t CJ6361View::AskBulkMode(bool approve) {
  CJ6361Doc* doc = GetDocument();
  std::string text;
  nuvclient::CUtility::CopyFirstLine(nuvclient::CUtility::LoadMessageText(approve ? 5889 : 5890),
                                     text);
  // The texts for sales, purchase and shipment have consecutive numbers: approving purchase slips
  // uses 5929 + 1 = 5930, withdrawing the approval of shipments 5934 + 2 = 5936.
  const int32_t base = approve ? 5929 : 5934;
  const int32_t offset = doc->program().sales() ? 0 : doc->program().purchase() ? 1 : 2;
  text += "\n" + nuvclient::CUtility::LoadMessageText(base + offset);
  // What each button does: No runs the pre-check, Yes leaves it out.
  text += approve ? "\n\n［はい］確認を省いて、選択したすべての伝票を承認します。"
                    "\n［いいえ］確認に通った伝票だけを承認し、通らない伝票は飛ばします。"
                    "\n［キャンセル］何も変更しません。"
                  : "\n\n［はい］確認を省いて、選択したすべての伝票の承認を解除します。"
                    "\n［いいえ］確認に通った伝票だけ承認を解除し、通らない伝票は飛ばします。"
                    "\n［キャンセル］何も変更しません。";
  return doc->ShowText(text, ui::MB_YESNOCANCEL | ui::MB_ICONINFORMATION, this);
}

std::vector<int32_t> CJ6361View::MarkedRows() const {
  const int32_t count = grid_.GetSelectCount();
  // The count is held at 0 or more, because a negative one would turn into a huge size_t. The
  // vector is then cut to the number of rows GetSelectRows() reports.
  std::vector<int32_t> rows(static_cast<size_t>(std::max(count, 0)));
  rows.resize(static_cast<size_t>(grid_.GetSelectRows(count, rows.data())));
  return rows;
}

// The frame shared by bulk approval and the bulk arrival date: it reads each marked row into the
// document's slip record, calls `write`, which works on that record, and lists one result per row
// in a dialog. Afterwards the marks are gone and the row under the cursor is shown again.
void CJ6361View::RunMarked(const std::function<bool(int32_t, nuvclient::tagAPPROVALRESULT&)>& write,
                           std::string_view title, int32_t message) {
  CJ6361Doc* doc = GetDocument();
  // The rows are copied before the loop, so a change of the selection during the run cannot alter
  // the work list.
  const std::vector<int32_t> rows = MarkedRows();
  auto* slipPane = dynamic_cast<CDownView*>(SlipPaneOf(doc->splitter()));
  // The loop reads one slip after another into the record that the slip pane draws from. Painting
  // is held back until the run is over and released before LoadRow() shows the final slip.
  if (slipPane != nullptr)
    slipPane->SetPaintSuppressed(true);
  std::vector<nuvclient::tagAPPROVALRESULT> results(rows.size());
  std::vector<int32_t> accepted;
  for (size_t i = 0; i < rows.size(); ++i) {
    nuvclient::tagAPPROVALRESULT result;
    // A row whose slip cannot be read is not written, but it still gets its line in the results.
    if (doc->ReadRowSlip(rows[i]) && write(rows[i], result))
      accepted.push_back(rows[i]);
    // Taken after `write`, which reads the slip again once a change has been accepted, so the
    // result line is built from the newer record.
    const ChecklistSlipHeader& h = doc->slip().header;
    results[i] = {h.NDfhDenno, h.NDfhYmd1, h.NDfhInputDate, std::move(result.strMessage)};
  }
  nuvclient::CNuvARDlg::ShowDialog(
      ui::GetDefaultGuiFont(), results.data(), static_cast<int32_t>(results.size()), title,
      nuvclient::CUtility::LoadMessageText(message), doc->company().dateMode != 0 ? 1 : 0, 0);
  // The marks go before the rows are filled: FillRow() derives the check column from the selection
  // and would otherwise tick the finished rows again.
  grid_.ClearSelection();
  // Only the rows the server changed show anything new.
  for (const int32_t row : accepted)
    FillRow(row);
  if (slipPane != nullptr)
    slipPane->SetPaintSuppressed(false);
  // The cursor is restored: the current row is the one the cursor box shows, whichever row the
  // marking ended on, selected alone, so that the shown slip's commands stand at once.
  int32_t cursor = -1, area = -1;
  grid_.GetCurCell(&cursor, &area);
  if (cursor >= 0 && cursor < grid_.get_RowCount())
    currentRow_ = cursor;
  selectedFirst_ = selectedLast_ = focusRow_ = currentRow_;
  grid_.SelectRange(-1, -1, currentRow_, currentRow_);
  grid_.Redraw();
  LoadRow(currentRow_);
}

void CJ6361View::RunBulk(bool approve, bool skipChecks) {
  RunMarked(
      [&](int32_t row, nuvclient::tagAPPROVALRESULT& result) {
        return ApproveSlips(approve, true, skipChecks, result, row);
      },
      approve ? "一括承認" : "一括承認解除", approve ? 5891 : 5892);
}

// A LimitResult other than 1 lets the approval go on without a question. With 1 the four amounts
// are shown, and the approval goes on only when the clerk presses OK; a COM error is shown and
// counts as a no.
bool CJ6361View::CheckCreditLimit() {
  CJ6361Doc* doc = GetDocument();
  try {
    ado::RecordsetPtr answer = SlipApproval::CreditLimit(doc->slip(), doc->programId());
    if (answer->GetValue("LimitResult").ToI4() != 1)
      return true;
    const auto figure = [&](const char* name) {
      return nuvclient::ValueMoney(answer->GetValue(name));
    };
    nuvclient::CLimitAmount dialog(&Resources());
    dialog.SetAmounts(
        {figure("LimitYosin"), figure("LimitZan"), figure("LimitSZan"), figure("LimitAmount")});
    ui::CDlgFontInfo info;
    info.font = ui::GetDefaultGuiFont();
    dialog.SetDlgFontInfo(info);
    return dialog.DoModal() == ui::IDOK;
  } catch (const com::ComError& error) {
    doc->ShowComError(error, this);
    return false;
  }
}

// Changes the approval of the slip now in the document's record; true only when the change was
// accepted. For a single slip it asks the clerk and shows refusals itself. In a bulk run refusals
// go into `result` for the closing dialog, and `row` must be the list row whose slip was just
// read.
bool CJ6361View::ApproveSlips(bool approve, bool bulk, bool skipChecks,
                              nuvclient::tagAPPROVALRESULT& result, int32_t row) {
  CJ6361Doc* doc = GetDocument();
  if (!bulk) {
    if (!doc->ConfirmClosedPeriod(approve))
      return false;
    // The credit limit is asked about when a sales slip is approved, not when an approval is taken
    // back.
    if (approve && doc->program().sales() && !CheckCreditLimit())
      return false;
  } else if (!skipChecks) {
    std::string message;
    // Any state but 0 skips this slip, and its text becomes the row's line in the result dialog.
    if (doc->PreCheckApproval(approve, message) != 0) {
      result.strMessage = message;
      return false;
    }
  }
  ApprovalAnswer answer;
  try {
    answer = SlipApproval(doc->program(), doc->userId(), doc->computerName())
                 .Change(approve, doc->slip().header);
  } catch (const com::ComError& error) {
    if (bulk)
      result.strMessage = error.what();
    else
      doc->ShowComError(error, this);
    return false;
  }
  result.strMessage = answer.message;
  // A refusal is an ordinary answer with its own text, unlike the COM error above, which arrives
  // as an exception.
  if (!answer.accepted) {
    if (!bulk)
      doc->ShowText(answer.message, ui::MB_OK | ui::MB_ICONINFORMATION, this);
    return false;
  }
  const int32_t listRow = bulk ? row : currentRow_;
  // The list was read before the change and still holds the old approver. The document keeps the
  // new one beside it until the next search; an empty id stands for an approval taken back.
  doc->SetRowApprover(listRow, approve ? doc->userId() : std::string());
  if (bulk) {
    // Refreshes the record for the result line. The list row is filled later, by RunMarked(), for
    // the rows that were accepted.
    doc->ReadRowSlip(listRow);
  } else {
    LoadRow(listRow);
    FillRow(listRow);
    grid_.Redraw();
  }
  return true;
}

void CJ6361View::OnSetArrivalDate() {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr || !CanSetArrivalDate())
    return;
  const ListState s = CurrentListState();
  // A single slip that already has an arrival date ends here, before the dialog. With marked rows
  // the shown slip does not decide for the rest.
  if (s.marked == 0 && doc->HasArrivalDate())
    return;
  const CompanySettings& company = doc->company();
  CSetTyakunibi::Context context;
  context.limits = {company.earliestDate, company.earliestDate, company.closingDate, 0, false};
  context.eraDates = company.dateMode != 0;
  context.initialDate = doc->slip().header.NDfhYmd1;
  // The dialog's warnings arrive here in two forms: a number other than 0 names a message to look
  // up, and 0 means that the text itself is shown. The captured pointers stay valid because the
  // dialog is modal.
  context.warn = [doc, this](int32_t message, const std::string& text) {
    if (message != 0)
      doc->ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION, this);
    else
      doc->ShowText(text, ui::MB_OK | ui::MB_ICONEXCLAMATION, this);
  };
  CSetTyakunibi dialog(std::move(context));
  ui::CDlgFontInfo info;
  info.dialogId = CSetTyakunibi::kTemplateId;
  info.font = ui::GetDefaultGuiFont();
  dialog.SetDlgFontInfo(info);
  if (dialog.DoModal() != ui::IDOK) {
    TakeFocus();
    return;
  }
  // The dialog is asked once; in a bulk run the same date goes to each marked row.
  const int32_t date = dialog.acceptedDate();
  if (s.listActive && s.marked > 0) {
    RunArrivalBulk(date);
  } else {
    nuvclient::tagAPPROVALRESULT result;
    SetArrivalDate(date, false, result, -1);
  }
  TakeFocus();
}

void CJ6361View::RunArrivalBulk(int32_t date) {
  RunMarked(
      [&](int32_t row, nuvclient::tagAPPROVALRESULT& result) {
        return SetArrivalDate(date, true, result, row);
      },
      "着荷日の設定", 6515);
}

// Follows the same contract as ApproveSlips(): the slip must already be in the document's record,
// and `row` counts only in a bulk run. Programs other than sales are turned away before anything
// is sent.
bool CJ6361View::SetArrivalDate(int32_t date, bool bulk, nuvclient::tagAPPROVALRESULT& result,
                                int32_t row) {
  CJ6361Doc* doc = GetDocument();
  if (!doc->program().sales())
    return false;
  // Keeps the refusal for the result list in both modes, but opens a box for a single slip only,
  // so that a bulk run is not stopped at each refused row.
  const auto report = [&](const std::string& text) {
    result.strMessage = text;
    if (!bulk)
      doc->ShowText(text, ui::MB_OK | ui::MB_ICONINFORMATION, this);
  };
  ApprovalAnswer answer;
  try {
    // The lock is tested before the date is sent. The test stands inside the try block because
    // IsDepartmentLocked() throws com::ComError.
    if (doc->IsDepartmentLocked()) {
      report(kDepartmentLockedText);
      return false;
    }
    answer = SlipApproval(doc->program(), doc->userId(), doc->computerName())
                 .SetArrivalDate(doc->slip().header, date);
  } catch (const com::ComError& error) {
    if (bulk)
      result.strMessage = error.what();
    else
      doc->ShowComError(error, this);
    return false;
  }
  if (!answer.accepted) {
    report(answer.message);
    return false;
  }
  result.strMessage = answer.message;
  const int32_t listRow = bulk ? row : currentRow_;
  // As with the approver, the list still has the old value, so the document keeps the new date
  // beside it for FillRow() and the copy text.
  doc->SetRowArrivalDate(listRow, date);
  if (bulk) {
    doc->ReadRowSlip(listRow);
    FillRow(listRow);
  } else {
    LoadRow(listRow);
    FillRow(listRow);
    grid_.Redraw();
  }
  return true;
}

void CJ6361View::RefreshRow(int32_t row) {
  if (row < 0 || row >= grid_.get_RowCount())
    return;
  FillRow(row);
  grid_.Redraw();
}

void CJ6361View::SelectRow(int32_t row) {
  // The cursor box goes with the row: the keys then move on from the row the slip pane shows.
  int32_t cursor = -1, area = -1;
  // The cursor stays in its column; when there is no current cell yet, the slip-number column is
  // used.
  std::string key = grid_.GetCurCell(&cursor, &area);
  if (cursor != row && row >= 0 && row < grid_.get_RowCount()) {
    grid_.SetCurCell(ui::kAreaBody, key.empty() ? "DENNO" : key, row);
    EnsureRowVisible(row);
  }
  // currentRow_ is not set here. The grid's events do that in OnGridCurCellChange() or
  // OnGridSelChange(), which also load the slip.
  grid_.SelectRange(-1, -1, row, row);
}

// Brings the current row and the slip pane to the grid's cursor without touching the selection, so
// rows marked by keyboard stay marked.
void CJ6361View::FollowCursor() {
  int32_t cursor = -1, area = -1;
  grid_.GetCurCell(&cursor, &area);
  if (cursor < 0 || cursor >= grid_.get_RowCount())
    return;
  EnsureRowVisible(cursor);
  focusRow_ = cursor;
  if (cursor == currentRow_)
    return;
  currentRow_ = cursor;
  LoadRow(cursor);
}

void CJ6361View::OnRecalc() {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  try {
    // When the names cannot be read, the table keeps its old ones, so the error is shown and the
    // search still runs.
    doc->LoadSlipClassNames();
  } catch (const com::ComError& error) {
    doc->ShowComError(error, this);
  }
  // Done before the search, so that ranges just typed in the slip pane count for it.
  SyncConditions();
  RunSearch(0);
  if (grid_.get_RowCount() > 0)
    TakeFocus();
  else if (SlipPane* slip = SlipPaneOf(doc->splitter()))
    slip->TakeFocus();
}

// Copies the ranges typed in the slip pane into the current conditions and stores them when
// something differs. True tells the caller that the list may no longer match: a range was changed,
// the conditions differ from those last applied, or there is no condition row to compare.
bool CJ6361View::SyncConditions() {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr || !doc->conditions())
    return false;
  nuvrs::CWrapRs& conditions = doc->conditions();
  if (!conditions.is_record_exist())
    return true;
  bool changed = false;
  if (SlipPane* slip = SlipPaneOf(doc->splitter())) {
    const ConditionRanges ranges = slip->GetConditions();
    conditions.first();
    const auto copy = [&](std::string_view key, int32_t value) {
      // Only a differing value is written. With 1 to 500 stored and 1 to 600 typed, sh_denpend
      // alone is set; with 1 to 500 typed again, nothing is, and an unchanged pane causes no new
      // search.
      if (conditions.get_value(key).ToI4() != value) {
        conditions.set_value(key, com::Variant(value));
        changed = true;
      }
    };
    copy("sh_proceedsstart", ranges.dateFrom);
    copy("sh_proceedsend", ranges.dateTo);
    copy("sh_denpstart", ranges.numberFrom);
    copy("sh_denpend", ranges.numberTo);
  }
  if (changed) {
    // The edited row is completed first, then SaveConditions() hands it to the store.
    conditions.update();
    doc->SaveConditions();
    return true;
  }
  // The ranges may agree while another condition has changed since the last search, so the whole
  // row is compared as well.
  if (IsConditionChanged(doc->conditions(), doc->lastApplied())) {
    doc->SaveConditions();
    return true;
  }
  return false;
}

void CJ6361View::ReloadIfChanged() {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  // Changed conditions or a missing list call for a full search. Otherwise the grid is filled
  // again from the list the document already holds.
  if (SyncConditions() || !doc->HasCurrentRecord()) {
    currentRow_ = 0;
    // Sent, not posted, so the search is finished when this returns and the caller can rely on the
    // new row count.
    SendMessage(ui::WM_COMMAND, ID_EDIT_RECALC, 0);
    return;
  }
  RefreshList();
}

void CJ6361View::RefreshList() {
  CJ6361Doc* doc = GetDocument();
  ClearGrid();
  // The rows must exist before the selection is restored, so the count comes first and
  // kMsgRestoreSelection after it.
  grid_.put_RowCount(doc->rowCount());
  grid_.Redraw();
  SendMessage(kMsgRestoreSelection);
  LoadRow(currentRow_);
}

// The way back from SyncConditions(): the stored ranges go into the slip pane. The four keys must
// stay the same here, in SyncConditions() and in RangesTyped(), or typed ranges would be compared
// with the wrong values.
void CJ6361View::PushConditions() {
  CJ6361Doc* doc = GetDocument();
  SlipPane* slip = SlipPaneOf(doc->splitter());
  const nuvrs::CWrapRs& conditions = doc->conditions();
  if (slip == nullptr || !conditions || !conditions.is_record_exist())
    return;
  nuvrs::CWrapRs& rows = doc->conditions();
  rows.first();
  slip->SetConditions({rows.get_value("sh_proceedsstart").ToI4(),
                       rows.get_value("sh_proceedsend").ToI4(),
                       rows.get_value("sh_denpstart").ToI4(), rows.get_value("sh_denpend").ToI4()});
}

void CJ6361View::OnEditSiji() {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr || doc->store() == nullptr)
    return;
  try {
    // Ranges typed in the slip pane are stored before the dialog opens on the store, so that they
    // are not lost when the conditions are loaded again afterwards.
    if (SyncConditions())
      doc->LoadConditions();
    // Taken before the dialog, because LoadConditions() replaces the current conditions and the
    // comparison below needs the earlier ones.
    const ado::RecordsetPtr before = MakeConditionRow(doc->conditions().get(), {});
    const int32_t answer = doc->store()->OpenDlgHSiji(this, 0);
    if (answer == 1) {
      doc->LoadConditions();
      PushConditions();
      if (IsConditionChanged(doc->conditions(), nuvrs::CWrapRs(before)))
        ClearAll();
      // Every destination lists the slips first: preview and print start from the list.
      RunSearch(0);
      if (grid_.get_RowCount() > 0)
        TakeFocus();
      // Preview takes the framework's route through OnPreparePrinting(), which picks up the stored
      // layout itself. Printing and the other destination go straight to the engine with kind and
      // layout as arguments.
      const int32_t kind = doc->GetOutputKind();
      if (kind == components::IPrintSetup::kPreview) {
        if (print_ && !print_->Busy())
          OnFilePrintPreview();
      } else if (kind == components::IPrintSetup::kPrint || kind == kOtherOutputKind) {
        PrintChecklist(kind, doc->GetChohyo());
      }
    } else if (grid_.get_RowCount() == 0) {
      if (doc->splitter() != nullptr)
        doc->splitter()->SetActivePane(1, 0);
      if (SlipPane* slip = SlipPaneOf(doc->splitter()))
        slip->TakeFocus();
    } else {
      TakeFocus();
    }
  } catch (const com::ComError& error) {
    doc->ShowComError(error, this);
  }
}

void CJ6361View::OnSwitch() {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr || doc->splitter() == nullptr)
    return;
  doc->splitter()->SetActivePane(1, 0);
  if (SlipPane* slip = SlipPaneOf(doc->splitter()))
    slip->TakeFocus();
}

void CJ6361View::FillRow(int32_t row) {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  const std::optional<RowTexts> texts = doc->GetRowTexts(row, false);
  if (!texts)
    return;
  grid_.SetCellValue(ui::kAreaBody, "DENNO", row, com::Variant(texts->slipNumber));
  grid_.SetCellValue(ui::kAreaBody, "DENPYODATE", row, com::Variant(texts->slipDate));
  grid_.SetCellValue(ui::kAreaBody, "INPUTDATE", row, com::Variant(texts->inputDate));
  grid_.SetCellValue(ui::kAreaBody, "USER", row, com::Variant(texts->inputUser));
  // Notes are left out for shipments, and the arrival date is filled in for sales alone; in the
  // other programs those cells are not touched.
  if (!doc->program().shipment())
    grid_.SetCellValue(ui::kAreaBody, "FUSEN", row, com::Variant(texts->fusen));
  grid_.SetCellValue(ui::kAreaBody, "APPUSER", row, com::Variant(texts->approver));
  if (doc->program().sales())
    grid_.SetCellValue(ui::kAreaBody, "MITYAKU", row, com::Variant(texts->arrival));
  // The check column shows the rows a bulk command works on: the marks, when more than the
  // shown slip's row is selected.
  const std::vector<int32_t> marked =
      CurrentListState().marked > 0 ? MarkedRows() : std::vector<int32_t>{};
  const bool checked = std::find(marked.begin(), marked.end(), row) != marked.end();
  grid_.SetCellValue(ui::kAreaBody, "CHECK", row, com::Variant(std::string(checked ? "✓" : "")));
}

void CJ6361View::OnGridSelChange(int32_t, int32_t, int32_t firstRow, int32_t lastRow) {
  // A negative row reports that nothing is selected. The last range is kept, so that it can still
  // be restored after the grid was emptied.
  if (firstRow < 0 || lastRow < 0)
    return;
  if (firstRow == selectedFirst_ && lastRow == selectedLast_)
    return;
  // The end of the range that moved becomes the current row. With 3 to 3 remembered and 3 to 6
  // reported, the first row is the same and the focus is 6; when 5 to 8 grows to 4 to 8, the first
  // row is new and the focus is 4.
  const int32_t focus = firstRow < lastRow && firstRow == selectedFirst_ ? lastRow : firstRow;
  selectedFirst_ = firstRow;
  selectedLast_ = lastRow;
  focusRow_ = focus;
  EnsureRowVisible(focus);
  // Read after EnsureRowVisible() may have scrolled, so that kMsgRestoreSelection returns to the
  // position the clerk saw.
  topRow_ = grid_.get_TopRow();
  if (focus != currentRow_) {
    currentRow_ = focus;
    LoadRow(focus);
  }
  currentRow_ = focus;
}

void CJ6361View::OnGridCurCellChange(int32_t area, const std::string& key, int32_t row) {
  if (area != ui::kAreaBody)
    return;
  CJ6361Doc* doc = GetDocument();
  if (grid_.get_RowCount() > 0) {
    // Moving into the CHECK column does not load another slip from here; in other columns the slip
    // pane follows the cell.
    if (row >= 0 && row < grid_.get_RowCount() && row != currentRow_ && key != "CHECK") {
      currentRow_ = row;
      LoadRow(row);
    }
    int32_t c1 = -1, c2 = -1, r1 = -1, r2 = -1;
    grid_.GetSelectRange(&c1, &c2, &r1, &r2);
    // Both bounds are negative when no row is selected; the row is then selected, so that the
    // commands have one to work on.
    if (r1 < 0 && r2 < 0 && row >= 0)
      SelectRow(row);
    if (doc->splitter() != nullptr)
      doc->splitter()->SetActivePane(0, 0);
    return;
  }
  if (SlipPane* slip = SlipPaneOf(doc->splitter()))
    slip->TakeFocus();
  grid_.SetFocus();
  // Reached only with an empty grid: a cell change there searches again, using the ranges that
  // stand in the slip pane.
  ReloadIfChanged();
  SetStatusText(grid_.get_RowCount() > 0 ? 1 : 0);
}

// Scrolls no further than needed. With row 10 on top and 5 visible rows, 10 to 14 are shown: row
// 16 moves the top to 16 + 1 - 5 = 12, row 8 moves it to 8. At least one visible row is assumed,
// or a grid without height would scroll past the row.
void CJ6361View::EnsureRowVisible(int32_t row) {
  const int32_t top = grid_.get_TopRow();
  const int32_t visible = std::max(1, grid_.get_VisibleRows());
  if (row < top)
    grid_.put_TopRow(row);
  else if (row > top + visible - 1)
    grid_.put_TopRow(row + 1 - visible);
}

int32_t CJ6361View::GetFocusRow() const {
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  grid_.GetSelectRange(&c1, &c2, &first, &last);
  // Covers a single row and, with -1 in both bounds, no selection. For a longer range focusRow_ is
  // used if it lies inside; it may be left over from an earlier selection, and then the first row
  // stands in.
  if (first >= last)
    return first;
  if (focusRow_ >= first && focusRow_ <= last)
    return focusRow_;
  return first;
}

ListState CJ6361View::CurrentListState() const {
  ListState s;
  CJ6361Doc* doc = GetDocument();
  if (!grid_.IsWindow() || doc == nullptr)
    return s;
  s.rows = grid_.get_RowCount();
  int32_t c1 = -1, c2 = -1;
  grid_.GetSelectRange(&c1, &c2, &s.firstSelected, &s.lastSelected);
  // One selected row is the shown slip; several are the rows a bulk command works on.
  const int32_t selected = grid_.GetSelectCount();
  // With rows 3 to 5 selected, marked is 3; with row 3 alone it is 0, and the commands treat the
  // shown slip by itself.
  s.marked = selected > 1 ? selected : 0;
  ui::CSplitterWnd* splitter = doc->splitter();
  // Without a splitter the list is the only pane and counts as active.
  s.listActive =
      splitter == nullptr || splitter->GetPane(0, 0) == GetParentFrame()->GetActiveView();
  s.hasCurrentRecord = doc->HasCurrentRecord();
  s.currentRow = currentRow_;
  return s;
}

ApprovalState CJ6361View::CurrentApprovalState() const {
  ApprovalState a;
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return a;
  const ChecklistSlipHeader& h = doc->slip().header;
  a.screen = doc->program().screen;
  a.approvalRight = doc->approvalRight();
  a.withdrawRight = doc->withdrawRight();
  a.editState = doc->editState();
  a.approvalOverride = doc->company().approvalOverride;
  a.approved = doc->IsApproved();
  a.past = h.NDfhPast;
  a.slipClass = h.NDfhDenku;
  a.conditionClass = h.NDfhConditionClass;
  a.journalStatus = doc->journalStatus();
  // The approver comes from the list row that has the focus, with changes made since the search;
  // the fields above describe the slip in the record. Without a valid row it stays empty.
  const int32_t focus = GetFocusRow();
  if (focus >= 0 && focus < grid_.get_RowCount())
    a.focusApprover = doc->GetRowTexts(focus, false).value_or(RowTexts{}).approver;
  return a;
}

bool CJ6361View::CanChangeApproval(bool approve) const {
  // The decision lies in the free function of the same name. The qualifier is needed because the
  // plain name would find this member first.
  return j6361::CanChangeApproval(approve, CurrentListState(), CurrentApprovalState());
}

bool CJ6361View::CanSetArrivalDate() const {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return false;
  const ChecklistSlipHeader& h = doc->slip().header;
  return j6361::CanSetArrivalDate(CurrentListState(), doc->program().screen, h.NDfhYmd3,
                                  h.NDfhKijun);
}

void CJ6361View::SetStatusText(int32_t message) {
  ui::CFrameWnd* frame = GetTopLevelFrame();
  CJ6361Doc* doc = GetDocument();
  if (frame == nullptr || doc == nullptr)
    return;
  // 0 clears the text and 1 picks the list's hint, 6510 for sales and 6034 for the other programs;
  // another number is looked up as it is.
  int32_t number = message;
  if (message == 1)
    number = doc->program().sales() ? kHintSales : kHintOther;
  frame->SetMessageText(number == 0 ? std::string() : nuvclient::CUtility::LoadHintText(number));
}

// One line per selected row, tab-separated, with a tab before the line break as well. Sales lines
// carry the arrival date as an extra third column, so the columns after it shift between programs.
std::string CJ6361View::BuildCopyText() const {
  CJ6361Doc* doc = GetDocument();
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  grid_.GetSelectRange(&c1, &c2, &first, &last);
  std::string text;
  if (doc == nullptr || first < 0 || last < first)
    return text;
  for (int32_t row = first; row <= last; ++row) {
    const std::optional<RowTexts> t = doc->GetRowTexts(row, true);
    if (!t)
      continue;
    text += std::to_string(t->slipNumber) + "\t" + t->slipDate + "\t";
    if (doc->program().sales())
      text += t->arrival + "\t";
    text += t->inputDate + "\t" + t->inputUser + "\t" + t->fusen + "\t" + t->approver + "\t\r\n";
  }
  return text;
}

// The menu prints the slip checklist: the stored layout is set aside for the run.
void CJ6361View::OnFilePrint() {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr || doc->store() == nullptr || !print_ || print_->Busy())
    return;
  // Remembered so that the clerk's layout can be put back after the run; if it was 0 already,
  // there is nothing to restore.
  const int16_t stored = doc->GetChohyo();
  doc->store()->PutSijiItemShort(nuvclient::CNuvoHSijiIo::kSearch, "sh_cyohyo", 0, 1);
  PrintChecklist(components::IPrintSetup::kPrint, 0);
  if (stored != 0)
    doc->store()->PutSijiItemShort(nuvclient::CNuvoHSijiIo::kSearch, "sh_cyohyo", stored, 1);
}

bool CJ6361View::PrintChecklist(int32_t kind, int16_t layout) {
  if (!print_ || print_->Busy())
    return false;
  // The flag spans the whole print, so a close request that comes in meanwhile can ask about it.
  // Clearing it also wakes a thread waiting in WaitForPrintEnd().
  SetPrintRunning(true);
  const bool printed = print_->Print(kind, layout);
  SetPrintRunning(false);
  return printed;
}

void CJ6361View::OnMenuPreview() {
  if (!print_ || print_->Busy())
    return;
  // Stays set until OnEndPrinting(), because OnPreparePrinting() reads it to choose layout 0 over
  // the stored one.
  menuPreview_ = true;
  OnFilePrintPreview();
}

bool CJ6361View::OnPreparePrinting(ui::CPrintInfo* info) {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr || doc->store() == nullptr || !print_)
    return false;
  nuvclient::CNuvoHSijiIo& store = *doc->store();
  const int16_t stored = doc->GetChohyo();
  if (menuPreview_)
    store.PutSijiItemShort(nuvclient::CNuvoHSijiIo::kSearch, "sh_cyohyo", 0, 1);
  const int16_t layout = menuPreview_ ? 0 : stored;
  // Called on both the print and the preview path, so the stored layout is replaced only for as
  // long as the output is being prepared.
  const auto restore = [&] {
    if (menuPreview_ && stored != 0)
      store.PutSijiItemShort(nuvclient::CNuvoHSijiIo::kSearch, "sh_cyohyo", stored, 1);
  };
  if (!info->m_bPreview) {
    PrintChecklist(components::IPrintSetup::kPrint, layout);
    restore();
    return false;  // the engine printed; the framework prints nothing itself
  }
  // An earlier preview may still hold the print object; it is ended before a new one is prepared.
  if (print_->Busy())
    print_->EndPreview();
  const bool prepared = print_->PreparePreview(layout);
  restore();
  return prepared && slipkit::StartPreview(*this, *info, [this] { print_->EndPreview(); });
}

void CJ6361View::OnPrint(ui::CDC* dc, ui::CPrintInfo* info) {
  if (print_ && print_->Busy())
    slipkit::NextPreviewPage(*info,
                             print_->PreviewPage(*dc, static_cast<int32_t>(info->m_nCurPage)));
}

void CJ6361View::OnEndPrinting(ui::CDC*, ui::CPrintInfo*) {
  if (print_)
    print_->EndPreview();
  // Reset here, so that the next preview chosen in the condition dialog uses the stored layout
  // again.
  menuPreview_ = false;
}

// Asks the host to open the shown slip in its entry screen at `line`. False when the record has no
// lines, when the program names no entry screen for this slip, or when the host answers 0.
bool CJ6361View::OpenSlip(int32_t line) {
  CJ6361Doc* doc = GetDocument();
  ui::CWnd* host = GetTopLevelFrame();
  if (doc == nullptr || host == nullptr || doc->detailCount() <= 0)
    return false;
  const ChecklistSlip& slip = doc->slip();
  const std::u16string entry = doc->program().entryScreen(slip.header.NDfhHoho);
  if (entry.empty())
    return false;
  // A line outside the table is moved to the nearest valid one: -1 becomes 0 and kLines becomes
  // kLines - 1.
  const int32_t lineIndex = std::clamp(line, 0, ChecklistSlip::kLines - 1);
  const int32_t ids[2] = {slip.header.NDfhID, slip.lines[lineIndex].NDfEda};
  ui::HostSlipRecord record{};
  record.kind = ui::HostSlipRecord::kOpenSlip;
  ui::CopyToField(record.programId, com::text::FromUtf16(entry));
  record.callerValue = 0;
  ui::CopyToField(record.ownProgramId, doc->program().programIdUtf8());
  record.hostValue = hostValue_;
  record.requestKind = 1;
  record.values = ids;
  // The record and the ids are local variables. SendMessage() returns after the host has handled
  // them; a posted message would reach the host with dangling pointers.
  return host->SendMessage(ui::kMsgSlipRecord, reinterpret_cast<ui::WPARAM>(&record), 0) != 0;
}

void CJ6361View::OnContextMenu(int32_t) {
  ui::CWnd* host = GetTopLevelFrame();
  if (host == nullptr)
    return;
  ui::HostMenuRecord record{};
  for (const char16_t* name : {u"ID_EDIT_COPY", u"ID_EDIT_SELECTALL", u"ID_EDIT_MODIFY",
                               u"ID_EDIT_RECALC", u"ID_EDIT_SIJI"})
    record.AddCommand(name);
  record.AddSeparator();
  for (const char16_t* name : {u"ID_PREV_DENP", u"ID_NEXT_DENP", u"ID_APPROVE",
                               u"ID_APPROVE_CANCEL", u"ID_SET_ARRIVALDATE", u"ID_SWITCH"})
    record.AddCommand(name);
  // The menu opens at the mouse position, also when keys_ asked for it. The record and the point
  // are locals here too, so the message has to be sent, not posted.
  ui::CPoint point;
  ui::GetCursorPos(&point);
  host->SendMessage(ui::kMsgContextMenu, reinterpret_cast<ui::WPARAM>(&record),
                    reinterpret_cast<ui::LPARAM>(&point));
}

ui::LRESULT CJ6361View::HostMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) {
  switch (message) {
    case ui::kMsgPreferredSize:
      return OnPreferredSize(lParam);
    case ui::kMsgHostRequest:
      return OnHostRefresh(lParam);
    case ui::kMsgHostValue:
      // Kept to be handed back to the host, in the record of OpenSlip() and in the message that
      // ends a wait for the print.
      hostValue_ = static_cast<int32_t>(wParam);
      return 0;
    case ui::kMsgCloseRequest:
      return OnCloseRequest();
    default:
      return 0;
  }
}

ui::LRESULT CJ6361View::OnPreferredSize(ui::LPARAM record) {
  auto* info = reinterpret_cast<ui::MinMaxInfo*>(record);
  if (info == nullptr)
    return 0;
  const int32_t w = charWidth_;
  CJ6361Doc* doc = GetDocument();
  int32_t width = 30 * w;
  if (doc != nullptr) {
    const double k = doc->program().widthInCharacters();
    // With a character width of 8 and k = 100 this gives 8 + 800 + 4 = 812 pixels: the text, one
    // character and half a character more. Without a document the width is 30 characters, here
    // 240.
    width = k > 0 ? static_cast<int32_t>(w + k * w) + w / 2 : w / 2;
  }
  info->minTrackSize.x = width;
  info->minTrackSize.y = 40 * charHeight_;
  return 0;
}

ui::LRESULT CJ6361View::OnHostRefresh(ui::LPARAM lParam) {
  const auto* request = reinterpret_cast<const ui::HostRequestRecord*>(lParam);
  if (request != nullptr) {
    const bool hasTwo = request->count >= 2;
    // Kind 0 searches without a slip to stay on. Kind 1 gives that slip's id as its first value
    // and kind 7 as its second, hence the test for two values; other kinds just redraw the list.
    if (request->kind == 0)
      RunSearch(0);
    else if (request->kind == 1 && request->values != nullptr)
      RunSearch(request->values[0]);
    else if (request->kind == 7 && request->values != nullptr && hasTwo)
      RunSearch(request->values[1]);
  }
  EnsureRowVisible(currentRow_);
  grid_.Redraw();
  return 1;
}

// Whether the slip pane holds a period or number range typed since the last search.
bool CJ6361View::RangesTyped() const {
  CJ6361Doc* doc = GetDocument();
  SlipPane* slip = doc != nullptr ? SlipPaneOf(doc->splitter()) : nullptr;
  if (slip == nullptr)
    return false;
  nuvrs::CWrapRs& conditions = doc->conditions();
  if (!conditions || !conditions.is_record_exist())
    return false;
  // Unlike SyncConditions() this only compares and stores nothing, because the clerk has yet to be
  // asked whether the typed ranges may be dropped.
  conditions.first();
  const ConditionRanges stored{conditions.get_value("sh_proceedsstart").ToI4(),
                               conditions.get_value("sh_proceedsend").ToI4(),
                               conditions.get_value("sh_denpstart").ToI4(),
                               conditions.get_value("sh_denpend").ToI4()};
  return !(slip->GetConditions() == stored);
}

ui::LRESULT CJ6361View::OnCloseRequest() {
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return 0;
  // 0 lets the screen close, 1 keeps it open. After the clerk has agreed to stop a print, the host
  // is told when it ends, and the request that follows passes here without the same questions. The
  // flag is used up by the test, so later requests ask again.
  if (std::exchange(closeAnswered_, false) && !printRunning_)
    return 0;
  const auto ask = [&](int32_t message) {
    return doc->ShowMessage(message, ui::MB_YESNO | ui::MB_ICONQUESTION, this);
  };
  if (!slipkit::MayDropInput(RangesTyped(), ask))
    return 1;
  // No is the default button, so pressing Enter by habit does not give up the marked rows.
  if (CurrentListState().marked > 0 &&
      doc->ShowMessage(kMsgAskCloseMarked, ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2,
                       this) != ui::IDYES)
    return 1;
  if (!printRunning_)
    return 0;
  if (doc->ShowMessage(kMsgAskStopPrint, ui::MB_YESNO | ui::MB_ICONQUESTION, this) != ui::IDYES)
    return 1;
  // The print has not ended when this returns. The close is therefore refused for now, and the
  // waiting thread tells the host once printRunning_ is false.
  if (printSetup_)
    printSetup_->AbortOutput();
  closeAnswered_ = true;
  if (!printWait_.joinable()) {
    ui::CWnd* host = GetTopLevelFrame();
    // The pointer leads into the document's own string and travels on in the posted message, so
    // the document has to outlive both.
    const char16_t* programId = doc->programId().c_str();
    printWait_ = std::thread([this, host, programId] { WaitForPrintEnd(host, programId); });
  }
  return 1;
}

void CJ6361View::SetPrintRunning(bool running) {
  {
    // The lock is needed although the flag is atomic: without it the change could fall between the
    // waiting thread's test and its sleep, and the wake-up would be lost.
    std::lock_guard<std::mutex> lock(printMutex_);
    printRunning_ = running;
  }
  if (!running)
    printEnded_.notify_all();
}

// The print's end lets the screen close: the host is told, never called, from this thread.
void CJ6361View::WaitForPrintEnd(ui::CWnd* host, const char16_t* programId) {
  {
    std::unique_lock<std::mutex> lock(printMutex_);
    // The condition is tested before sleeping and after each wake-up, which covers a print that
    // has already ended as well as spurious wake-ups.
    printEnded_.wait(lock, [this] { return !printRunning_.load(); });
  }
  // The host value is loaded when the message is posted, as a kMsgHostValue may have changed it on
  // the other thread during the wait.
  if (host != nullptr)
    host->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(programId),
                      static_cast<ui::LPARAM>(hostValue_.load()));
}

}  // namespace j6361
