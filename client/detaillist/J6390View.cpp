/*
 * Shows a detail list as a band of conditions above a grid and turns the clerk's input into
 * fetches, copies, prints and opened slips. Recalculate empties the cache and opens the list;
 * kMsgFetchDone then brings OnFetchDone, which makes the grid one row longer than the cache while
 * rows remain. Drawing that extra row calls OnGetData, which starts the next batch. The condition
 * object supplies the display flags that choose the cache, columns and cell contents, and
 * lastUsed_ keeps the conditions of the list last opened so that unchanged ones need no new fetch.
 */
#include "client/detaillist/J6390View.h"

#include "client/common/MessageBoxes.h"
#include "client/detaillist/CompDataCache.h"
#include "client/detaillist/ConditionJ6390.h"
#include "client/detaillist/ConditionP6390.h"
#include "client/detaillist/ConditionP9470.h"
#include "client/detaillist/CopyHelper.h"
#include "client/detaillist/CtrlManagerP9470.h"
#include "client/detaillist/DetailValues.h"
#include "client/detaillist/NDfDetailThread.h"
#include "client/detaillist/TblManagerJ6390.h"
#include "client/detaillist/TblManagerP6390.h"
#include "client/detaillist/TblManagerP9470.h"
#include "client/slipkit/ScreenFont.h"
#include "client/slipkit/SlipPrintRun.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/DateControl.h"
#include "platform/ui/controls/MakerControls.h"
#include "platform/ui/controls/NumSetControl.h"

#include <algorithm>

namespace j6390 {
namespace {

// The request kind on which OnHostRequest builds the list again.
constexpr int32_t kRecalculate = 7;
// The status texts of the condition controls.
constexpr int32_t kPeriodHint = 2618;
constexpr int32_t kSlipNumberHint = 2619;
// The slip number column, which every list shows.
constexpr const char* kSlipNumberKey = "DENBAN";

// The help topic of each list.
int32_t HelpTopicOf(Screen screen) {
  switch (screen) {
    case Screen::kPurchase:
      return 16390001;
    case Screen::kShipment:
      return 19470001;
    default:
      return 13390001;
  }
}

}  // namespace

// The result is never null: an id of no known screen gets the sales conditions.
std::unique_ptr<CCondition> MakeCondition(Screen screen) {
  switch (screen) {
    case Screen::kPurchase:
      return std::make_unique<CConditionP6390>();
    case Screen::kShipment:
      return std::make_unique<CConditionP9470>();
    default:
      return std::make_unique<CConditionJ6390>();
  }
}

// Never null either, unlike MakeCopyHelper, which gives nothing for an unknown screen. The sales
// and purchase managers are handed a pointer to the document's own slip class table.
std::unique_ptr<CTblManager> MakeTableManager(Screen screen, const CJ6390Doc& document) {
  switch (screen) {
    case Screen::kPurchase:
      return std::make_unique<CTblManagerP6390>(&document.slipClasses());
    case Screen::kShipment:
      return std::make_unique<CTblManagerP9470>();
    default:
      return std::make_unique<CTblManagerJ6390>(&document.slipClasses());
  }
}

// Only binds handlers; the controls, condition and print objects are made in OnInitialUpdate. The
// handlers capture this and look the members up when they run, so binding them early is possible.
CJ6390View::CJ6390View() : programId_(CurrentProgramId()), startFlag_(CurrentStartFlag()) {
  OnMessage(kMsgFetchDone, &CJ6390View::OnFetchDone);
  // ファイル → 閉じる closes the frame the way its close box does; 再集計 builds the list again.
  OnCommand(kCmdClose, [this] { CloseScreen(); });
  OnCommand(kCmdRecalculate, [this] { Recalculate(); });
  OnCommand(kCmdCopy, [this] { OnEditCopy(); });
  OnCommand(kCmdModify, [this] { OnEditModify(); });
  OnCommand(kCmdConditions, [this] { OnEditSiji(); });
  OnCommand(kCmdOutputItems, [this] { OnDispSelect(); });
  OnCommand(kCmdSelectAll, [this] { OnEditSelectAll(); });
  OnCommand(kCmdPrint, [this] { OutPut(components::IPrintSetup::kPrint); });
  OnCommand(kCmdPreview, [this] {
    if (!print_ || !print_->Busy())
      OnFilePrintPreview();
  });
  OnCommand(kCmdPrintSetup, [this] {
    if (print_)
      print_->PageSetup();
  });
  OnMessage(kMsgStartup, &CJ6390View::OnStartup);
  OnCommand(kCmdHelp, [this] {
    ui::UserProfile::OpenHelp(GetSafeHwnd(), HelpTopicOf(ScreenOf(programId_)));
  });
  // A clerk back in a condition control is changing the conditions: the list shown no longer
  // answers them.
  OnEventDo<ui::DateEvents::FocusGained>(CCtrlManager::kStartDateId, [this] {
    OnConditionFocus(controls_->startDate(), kPeriodHint);
  });
  OnEventDo<ui::DateEvents::FocusGained>(
      CCtrlManager::kEndDateId, [this] { OnConditionFocus(controls_->endDate(), kPeriodHint); });
  // The slip number control exists on the shipment band only; with any other band the cast gives
  // null and the event is ignored.
  OnEventDo<ui::NumSetEvents::FocusGained>(CCtrlManagerP9470::kSlipNumbersId, [this](int32_t) {
    if (auto* band = dynamic_cast<CCtrlManagerP9470*>(controls_.get()))
      OnConditionFocus(band->slipNumbers(), kSlipNumberHint);
  });
  OnEventDo<ui::GridEvents::FocusGained>(kGridId, [this](int32_t) { OnGridFocus(); });
  // The view itself never keeps the focus (the frame hands it the focus when the screen comes
  // to the front, a closing window hands it back): the control the clerk was in takes it.
  OnMessage(ui::WM_SETFOCUS, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    FocusBack();
    return 0;
  });
  BindCommandStates();
  OnEvent<ui::GridEvents::Mouse>(kGridId,
                                 [this](int32_t, int32_t, int32_t, const std::string&, int32_t) {
                                   OnGridContextMenu();
                                   return true;
                                 });
  OnMessage(ui::kMsgHostRequest, &CJ6390View::OnHostRequest);
  OnMessage(ui::NUVM_KEYNAVIGATE, &CJ6390View::OnKeyNavigate);
  // keys_ is made late in OnInitialUpdate, hence the test. The grid's go flag is cleared only when
  // keys_ has used the key itself.
  OnEvent<ui::GridEvents::KeyDown>(kGridId, [this](int32_t vk, int32_t shift, int32_t, bool* go) {
    if (keys_ && keys_->OnKeyDown(vk, shift) && go != nullptr)
      *go = false;
    return true;
  });
  OnEvent<ui::GridEvents::GetData>(kGridId, [this](int32_t area, int32_t row) {
    OnGetData(area, row);
    return true;
  });
  // Area 0 holds the list's rows, so a double-click in the header (area 1) opens nothing.
  OnEvent<ui::GridEvents::DblClick>(kGridId, [this](int32_t area, const std::string&, int32_t row) {
    if (area == 0)
      OpenSlip(row);
    return true;
  });
  // Kept to be handed back to the host in the record OpenSlip sends.
  OnMessage(ui::kMsgHostValue, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
    hostValue_ = static_cast<int32_t>(wParam);
    return 0;
  });
  OnMessage(ui::kMsgHostNotice, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
  OnMessage(ui::kMsgPreferredSize, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
  OnMessage(ui::kMsgCloseRequest, &CJ6390View::OnQueryClose);
}

// GetRowCount is called for its wait alone and its result is dropped. The flags are 0 when the
// view goes before a condition was made.
CJ6390View::~CJ6390View() {
  // A fetch still under way ends before the document can go.
  if (CJ6390Doc* doc = GetDocument())
    doc->GetRowCount(condition_ ? condition_->displayFlags() : 0);
}

// Null without a document or with one of another class, so callers test the result.
CJ6390Doc* CJ6390View::GetDocument() const {
  return dynamic_cast<CJ6390Doc*>(ui::CView::GetDocument());
}

// The close is posted, so a caller such as OnInitialUpdate finishes before the frame begins to go.
void CJ6390View::CloseScreen() {
  if (ui::CFrameWnd* frame = GetParentFrame())
    frame->PostMessage(ui::WM_CLOSE);
}

// The order of the steps matters: the company data cache gives the dates the controls need, the
// condition gives their period, the screen font gives the cell size for the layout, and the first
// Recalculate needs the condition, grid and table manager.
void CJ6390View::OnInitialUpdate() {
  ui::CView::OnInitialUpdate();
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  // The screen is its document's: the id the plug-in held when the view was made may have
  // moved on to another screen's.
  programId_ = doc->programId();
  CCompDataCache* cache = CCompDataCache::GetInstance();
  if (cache == nullptr || !cache->Start(CCompDataCache::kCompanyLast)) {
    nuvclient::ShowWarningBox(
        GetSafeHwnd(), doc->title(),
        cache == nullptr ? "メモリの確保に失敗しました。" : cache->GetErrorText());
    CloseScreen();
    return;
  }
  // Made for the document's screen before the controls, because the period they are filled with
  // comes from it.
  condition_ = MakeCondition(doc->screen());
  if (!condition_->Init(doc->programId())) {
    CloseScreen();
    return;
  }
  if (doc->screen() == Screen::kShipment)
    controls_ = std::make_unique<CCtrlManagerP9470>();
  else
    controls_ = std::make_unique<CCtrlManager>();
  controls_->Create(this, cache->GetEarliestDate(), cache->GetDateStyle() != 0);
  {
    PeriodRecord period;
    condition_->GetPeriod(period);
    controls_->SetRange(period);
    // A start never stored shows the earliest date, from which the list is made.
    controls_->GetRange(period);
  }
  // The band's controls show the clerk's screen font; the grid, made next, keeps the font its
  // layout's row heights and column widths were made for.
  font_ = slipkit::ApplyScreenFont(*this);
  // Measured with the font just applied; the band's layout and the grid's margins are both counted
  // in these cells.
  const slipkit::CharacterCell cell = slipkit::MeasureCell(*this, font_);
  charWidth_ = cell.width;
  charHeight_ = cell.height;
  grid_.Create("", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP, {}, this, kGridId);
  manager_ = MakeTableManager(doc->screen(), *doc);
  try {
    manager_->Attach(&grid_);
    if (!manager_->LoadLayout(Resources()))
      throw com::ComError(com::E_FAIL, "CTblManager::LoadLayout");
    SetHeaderCaptions();
  } catch (const std::exception& error) {
    // The grid stays as far as it was made; the clerk is told which step failed.
    nuvclient::ShowWarningBox(GetSafeHwnd(), doc->title(), error.what());
  }
  dateStyle_ = cache->GetDateStyle();
  earliestDate_ = cache->GetEarliestDate();
  // The band of the period above the grid, in character cells of the screen font.
  gridTop_ = controls_->Layout(charWidth_, charHeight_);
  ui::CRect client;
  GetClientRect(&client);
  // Called by hand because a size message that came earlier found no grid, and gridTop_ and the
  // cell size are known only now.
  OnSize(0, client.Width(), client.Height());
  print_ = std::make_unique<DetailListPrint>(*this, *doc, *condition_);
  nuvclient::ListKeys::Context keys{grid_, [this] { return FetchAllRows(); },
                                    [this] { OnEditSelectAll(); }, [this] { OnGridContextMenu(); }};
  keys.walksColumns = true;
  // The copy key does not pass through the menu's command state, so the same test is made here.
  keys.copy = [this] {
    if (CanCopy())
      OnEditCopy();
  };
  keys_ = std::make_unique<nuvclient::ListKeys>(std::move(keys));
  // The columns are chosen before rows arrive, so the first drawing already has the clerk's
  // selection of items.
  if (manager_)
    manager_->ShowColumns(condition_->displayFlags(), condition_->secondFlags(),
                          doc->projectItemsInUse());
  controls_->startDate().SetFocus();
  // Queued before the list's first rows can be: the rows arriving take the focus after it.
  PostMessage(kMsgStartup, 0, 0);
  // The rows come by posted message, so they are handled after this method has returned.
  Recalculate();
}

// The two lambdas are copied into the handlers and capture only this, so they stay usable after
// this method ends and read the state afresh at each update.
void CJ6390View::BindCommandStates() {
  const auto enabled = [this] { return IsWindowEnabled(); };
  const auto hasRows = [this] { return IsWindowEnabled() && grid_.get_RowCount() > 0; };
  for (const ui::UINT id : {kCmdClose, kCmdPrintSetup, kCmdRecalculate, kCmdConditions,
                            kCmdOutputItems, kCmdHelp, kCmdHelpKeyword, kCmdHelpSearch})
    OnUpdateCommandUI(id, [enabled](ui::CCmdUI& ui) { ui.Enable(enabled()); });
  for (const ui::UINT id : {kCmdPreview, kCmdPrint})
    OnUpdateCommandUI(id, [hasRows](ui::CCmdUI& ui) { ui.Enable(hasRows()); });
  OnUpdateCommandUI(kCmdCopy, [this](ui::CCmdUI& ui) { ui.Enable(CanCopy()); });
  OnUpdateCommandUI(kCmdModify, [this](ui::CCmdUI& ui) { ui.Enable(SelectedSlipLine()); });
  // Select all stays disabled as a command, while the list keys made in OnInitialUpdate call
  // OnEditSelectAll directly.
  for (const ui::UINT id : {kCmdSelectAll, kCmdCut, kCmdPaste})
    OnUpdateCommandUI(id, [](ui::CCmdUI& ui) { ui.Enable(false); });
}

bool CJ6390View::CanCopy() const {
  // The column bounds are fetched only because the call needs them; the rows alone decide. Rows 3
  // to 5 can be copied, a row bound of -1 cannot.
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  grid_.GetSelectRange(&c1, &c2, &first, &last);
  // The copy takes whole rows: a selection of all columns (-1) counts as well.
  return IsWindowEnabled() && grid_.get_RowCount() > 0 && first >= 0 && last >= 0;
}

bool CJ6390View::SelectedSlipLine() {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_ || grid_.get_RowCount() <= 0)
    return false;
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  grid_.GetSelectRange(&c1, &c2, &first, &last);
  CNDfDetailRow row;
  // The row is read only when exactly one is selected. Without allowFetch a mere state update
  // starts no batch, though it still waits for one under way. Row type 3 is also what OpenSlip
  // asks for; the two tests must stay alike or the command would be enabled where opening fails.
  return first >= 0 && first == last &&
         doc->GetRow(first, row, condition_->displayFlags(), false) != 0 && row.rowType == 3;
}

// Runs from a posted message, so a condition dialog opened here does not sit inside
// OnInitialUpdate.
ui::LRESULT CJ6390View::OnStartup(ui::WPARAM, ui::LPARAM) {
  if (controls_)
    controls_->startDate().SetFocusPart(2);
  ShowStatusText(kPeriodHint);
  // A list opened on its own (not for another screen) may start with its conditions.
  if (startFlag_ == 0 && condition_ && condition_->GetStartupSwitch() == 1)
    OnEditSiji();
  return 1;
}

void CJ6390View::OnConditionFocus(ui::CWnd& control, int32_t hint) {
  // Remembered so that FocusBack can return the clerk here after a dialog or when the frame is
  // activated again.
  focusWindow_ = &control;
  ClearTbl();
  ShowStatusText(hint);
}

void CJ6390View::FocusBack() {
  ui::CWnd* target = focusWindow_;
  if (target == nullptr && controls_)
    target = &controls_->startDate();
  // The window test covers a control that has been constructed but has no window yet.
  if (target != nullptr && target->GetSafeHwnd() != ui::HWND{})
    target->SetFocus();
}

// Message 0 clears the bar. The text is also kept in statusText_, by which OnGridFocus later
// recognises the view's own hint.
void CJ6390View::ShowStatusText(int32_t message) {
  statusText_ = message == 0 ? std::string() : nuvclient::CUtility::LoadHintText(message);
  // The status bar is the host's main window's: the screen's own frame has none.
  if (ui::CFrameWnd* frame = GetTopLevelFrame())
    frame->SetMessageText(statusText_);
}

void CJ6390View::OnGridFocus() {
  focusWindow_ = &grid_;
  // The condition control's hint goes; what else the bar says (where a print went) stays.
  ui::CFrameWnd* frame = GetTopLevelFrame();
  if (!statusText_.empty() && frame != nullptr && frame->GetPaneText(0) == statusText_)
    ShowStatusText(0);
}

void CJ6390View::ShowTitle(const std::string& text) {
  titleText_ = text;
  if (controls_)
    controls_->ShowTitle(text);
}

// Empties the title and the grid but leaves the document's rows in its cache. That is what lets
// ExecuteTotal bring the same list back without a fetch when the conditions turn out unchanged.
void CJ6390View::ClearTbl() {
  ShowTitle({});
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_)
    return;
  try {
    if (doc->GetRowCount(condition_->displayFlags()) > 0) {
      grid_.put_RowCount(0);
      grid_.ClearRows();
    }
  } catch (const com::ComError& error) {
    ShowComError(GetSafeHwnd(), doc->title(), error, true);
  }
}

void CJ6390View::ApplyDisplayFlags(uint32_t oldFlags, uint32_t newFlags, uint32_t oldSecond,
                                   uint32_t newSecond) {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !manager_)
    return;
  // Set ahead of the early return and of the refetch below, so a fetch started there already has
  // the new setting.
  doc->SetTaxRows((newSecond & 0x2) != 0);
  if (oldFlags == newFlags && oldSecond == newSecond)
    return;
  // The selection is saved here and put back at the end, because columns and row count change in
  // between.
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  grid_.GetSelectRange(&c1, &c2, &first, &last);
  manager_->ShowColumns(newFlags, newSecond, doc->projectItemsInUse());
  // The exclusive or leaves just the flags that changed. Old 0x30 and new 0x10 give 0x20, which
  // recounts the sales list but not the purchase list, where 0x10 and 0x800 are the ones tested.
  const uint32_t d = oldFlags ^ newFlags;
  const uint32_t t = oldSecond ^ newSecond;
  bool recount = false;
  switch (doc->screen()) {
    case Screen::kSales:
    case Screen::kPurchase: {
      const bool sales = doc->screen() == Screen::kSales;
      recount = (d & (sales ? 0x20u : 0x10u)) != 0 || (d & (sales ? 0x800000u : 0x800u)) != 0;
      // A change of bit 0x2 or 0x8 needs new rows; bit 0x4 below only needs the held rows counted
      // and drawn again.
      if ((t & 0xA) != 0) {
        // The tax rows come with the fetch: the rows are fetched again.
        ExecuteTotal(true);
        recount = true;
      }
      recount = recount || (t & 0x4) != 0;
      break;
    }
    case Screen::kShipment:
      recount = (d & 0x24) != 0;
      break;
    default:
      break;
  }
  if (recount) {
    // Every row shown is reset, since the new flags may choose another cache or other contents for
    // the same row number.
    const int32_t shown = grid_.get_RowCount();
    for (int32_t row = 0; row < shown; ++row)
      grid_.ResetRow(0, row);
    // After the refetch above, this call waits for the first batch and takes its rows. With 200
    // held and more to come the grid gets 201 rows.
    const int32_t rows = doc->GetRowCount(newFlags);
    if (rows > 0)
      grid_.put_RowCount(rows + (doc->IsEndReached() == 0 ? 1 : 0));
  }
  // -1 for both columns selects whole rows, which is how the view selects rows throughout.
  if (first >= 0 || last >= 0)
    grid_.SelectRange(-1, -1, first, last);
  grid_.Redraw();
}

void CJ6390View::OnEditSiji() {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_ || !controls_)
    return;
  try {
    PeriodRecord period;
    controls_->GetRange(period);
    // The period in the controls goes to the condition first, so the dialog starts from what the
    // clerk has typed.
    condition_->PutPeriod(period, 0);
    // Read before the dialog, which may change them; ApplyDisplayFlags needs both states to find
    // the difference.
    const uint32_t oldFlags = condition_->displayFlags();
    const uint32_t oldSecond = condition_->secondFlags();
    const int32_t answer = condition_->EditConditions(this);
    // Done whatever the answer was; with unchanged flags it does little more than pass on the tax
    // setting.
    ApplyDisplayFlags(oldFlags, condition_->displayFlags(), oldSecond, condition_->secondFlags());
    if (answer == 1) {
      PeriodRecord chosen;
      condition_->GetPeriod(chosen);
      controls_->SetRange(chosen);
      const int32_t kind = condition_->GetOutputKind();
      // Kind 0 shows the list on the screen, and the other kinds print or preview it.
      if (kind == 0) {
        ClearTbl();
        ExecuteTotal(true);
        return;  // the rows take the focus when they arrive
      }
      // Printing does not rebuild the grid, so rows made for other conditions are taken off the
      // screen.
      if (lastUsed_ && condition_->IsChanged(*lastUsed_))
        ClearTbl();
      if (!print_ || !print_->Busy()) {
        if (kind == components::IPrintSetup::kPreview)
          OnFilePrintPreview();
        else
          OutPut(kind);
      }
    }
  } catch (const com::ComError& error) {
    ShowComError(GetSafeHwnd(), doc->title(), error, true);
  }
  // The clerk goes on where the dialog was opened from.
  FocusBack();
}

// Output items change what is shown and not which slips are listed, so only the flag changes are
// applied here; the period and lastUsed_ are not touched.
void CJ6390View::OnDispSelect() {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_)
    return;
  try {
    const uint32_t oldFlags = condition_->displayFlags();
    const uint32_t oldSecond = condition_->secondFlags();
    if (condition_->SelectOutputItems(this) == 1)
      ApplyDisplayFlags(oldFlags, condition_->displayFlags(), oldSecond, condition_->secondFlags());
  } catch (const com::ComError& error) {
    ShowComError(GetSafeHwnd(), doc->title(), error, true);
  }
  FocusBack();
}

void CJ6390View::OnEditSelectAll() {
  CJ6390Doc* doc = GetDocument();
  const int32_t rows = grid_.get_RowCount();
  if (doc == nullptr || !condition_ || rows <= 0)
    return;
  CNDfDetailRow row;
  // Reading the last grid row tells whether it is real. With 200 rows held and 201 shown, row 200
  // is not in the cache, so rows 0 to 199 are selected; with all rows held the whole grid is.
  if (doc->GetRow(rows - 1, row, condition_->displayFlags(), false) != 0)
    grid_.SelectRange(-1, -1, -1, -1);
  else if (rows > 1)
    grid_.SelectRange(-1, -1, 0, rows - 2);  // the last row stands for rows still to come
}

// True only when the last row is held and there is at least one row.
bool CJ6390View::FetchAllRows() {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_)
    return false;
  const bool fetched = doc->FetchToEnd();
  // Counted after a failed fetch too, so the batches that did arrive are shown. A count of -1
  // leaves the grid alone.
  const int32_t rows = doc->GetRowCount(condition_->displayFlags());
  if (rows > 0)
    grid_.put_RowCount(rows + (doc->IsEndReached() == 0 ? 1 : 0));
  return fetched && rows > 0;
}

void CJ6390View::OnGridContextMenu() {
  ui::CWnd* host = GetTopLevelFrame();
  if (host == nullptr)
    return;
  ui::HostMenuRecord record{};
  // These names must match those registered in the command table of the resources, since the host
  // finds the commands by name.
  record.AddCommand(u"ID_EDIT_COPY");
  record.AddCommand(u"ID_EDIT_MODIFY");
  record.AddCommand(u"ID_EDIT_RECALC");
  record.AddCommand(u"ID_EDIT_SIJI");
  record.AddSeparator();
  record.AddCommand(u"ID_DISP_SELECT");
  ui::CPoint cursor;
  ui::GetCursorPos(&cursor);
  // The record and the point are locals. SendMessage returns only after the host has handled them,
  // so this must not become a posted message.
  host->SendMessage(ui::kMsgContextMenu, reinterpret_cast<ui::WPARAM>(&record),
                    reinterpret_cast<ui::LPARAM>(&cursor));
}

// False as well while no print object exists, that is before OnInitialUpdate has made it.
bool CJ6390View::OutPut(int32_t kind) {
  return print_ && print_->Output(kind);
}

bool CJ6390View::OnPreparePrinting(ui::CPrintInfo* info) {
  if (!print_)
    return false;
  if (!info->m_bPreview) {
    OutPut(components::IPrintSetup::kPrint);
    return false;  // the engine printed; the framework prints nothing itself
  }
  // A second run is refused while one is under way; PreparePreview has to succeed before
  // StartPreview is given the callback that ends it.
  if (print_->Busy() || !print_->PreparePreview())
    return false;
  return slipkit::StartPreview(*this, *info, [this] { print_->EndPreview(); });
}

void CJ6390View::OnPrint(ui::CDC* dc, ui::CPrintInfo* info) {
  // Pages are drawn only while the print object is busy, so a prepared preview has to count as
  // busy until it ends. The result of PreviewPage is passed on to settle how the page sequence
  // goes on.
  if (print_ && print_->Busy())
    slipkit::NextPreviewPage(*info,
                             print_->PreviewPage(*dc, static_cast<int32_t>(info->m_nCurPage)));
}

void CJ6390View::OnEndPrinting(ui::CDC*, ui::CPrintInfo*) {
  if (print_)
    print_->EndPreview();
}

// Answers 0 when nothing is printing and 1 otherwise, whichever button the clerk presses: Yes
// aborts the print run but does not change the answer to this request.
ui::LRESULT CJ6390View::OnQueryClose(ui::WPARAM, ui::LPARAM) {
  if (!print_ || !print_->Busy())
    return 0;
  CJ6390Doc* doc = GetDocument();
  if (nuvclient::AskYesNo(GetSafeHwnd(), doc != nullptr ? doc->title() : std::string(),
                          MessageText(5177)))
    print_->Abort();
  return 1;
}

// With force the list is always built again; without it, rows that still match the conditions are
// reused. True means that rows are shown again or Recalculate was run, which reports its own
// errors in a box.
bool CJ6390View::ExecuteTotal(bool force) {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_ || !controls_)
    return false;
  // Tested before anything changes, so a refused range leaves the condition, cache and grid as
  // they were.
  if (!controls_->CheckRange())
    return false;
  ShowStatusText(0);
  try {
    PeriodRecord period;
    controls_->GetRange(period);
    condition_->PutPeriod(period, 1);
    // All four must hold for reuse: not forced, a list opened before, the same conditions, and
    // rows in the cache. The posted message then refills the grid that ClearTbl emptied. An empty
    // or failed list is fetched again.
    if (!force && lastUsed_ && !condition_->IsChanged(*lastUsed_) &&
        doc->GetRowCount(condition_->displayFlags()) > 0) {
      // The rows held still belong to these conditions.
      PostMessage(kMsgFetchDone, 0, 0);
      return true;
    }
  } catch (const com::ComError& error) {
    ShowComError(GetSafeHwnd(), doc->title(), error, true);
    return false;
  }
  Recalculate();
  return true;
}

// Decides whether a key pressed in the band means that the clerk has finished the conditions.
// Answers -1 for such a key, whether or not the list could be built, and 0 for the others.
ui::LRESULT CJ6390View::OnKeyNavigate(ui::WPARAM wParam, ui::LPARAM lParam) {
  if (!controls_)
    return 0;
  const auto window = static_cast<ui::HWND>(wParam);
  // The key code is in the high word and the modifier state in the low one: 0x000D0000 is Enter
  // alone, 0x00090001 is Tab with a modifier.
  const auto key = static_cast<int32_t>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
  const bool modifier = (static_cast<uint32_t>(lParam) & 0xFFFF) != 0;
  const bool shipment = ScreenOf(programId_) == Screen::kShipment;
  // The key that ends the period's (or on the shipment list the slip numbers') last field.
  const bool endsInput = ((key == 0x09 || key == 0x0D) && !modifier) || key == 0x27;
  bool counts = false;
  // In the first field the keys that lead backwards out of the band count: Tab with a modifier, or
  // the left arrow.
  if (window == controls_->startDate().GetSafeHwnd()) {
    counts = (key == 0x09 && modifier) || key == 0x25;
  } else if (window == controls_->endDate().GetSafeHwnd()) {
    // On the shipment list the slip numbers follow the end date, so leaving it does not finish the
    // input there.
    counts = !shipment && endsInput;
  } else if (auto* band = dynamic_cast<CCtrlManagerP9470*>(controls_.get())) {
    counts = shipment && window == band->slipNumbers().GetSafeHwnd() && endsInput;
  }
  if (!counts)
    return 0;
  ExecuteTotal(false);
  return -1;
}

// Builds the list anew from the condition as it stands; the period in the controls is put there by
// the callers that need it, such as ExecuteTotal.
void CJ6390View::Recalculate() {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_)
    return;
  try {
    if (manager_) {
      manager_->LoadExpansionItems();
      SetHeaderCaptions();
    }
    // Has to precede OpenDetailList, which makes the first fetch with this setting.
    doc->SetTaxRows((condition_->secondFlags() & 0x2) != 0);
    // Waits for a running batch and drops it with the old rows; OpenDetailList would otherwise add
    // the new list behind them.
    doc->ClearRows();
    grid_.put_RowCount(0);
    ado::RecordsetPtr main;
    condition_->GetRecordset(main, CCondition::kMain);
    doc->conditionHolder() = main;
    // Only starts the first batch. The grid stays empty until kMsgFetchDone arrives at this
    // window.
    doc->OpenDetailList(main.get(), programId_, GetSafeHwnd());
    // Reached only when opening did not throw, and copied so that later edits of the condition do
    // not change what ExecuteTotal compares with.
    lastUsed_ = condition_->CopyRecord();
  } catch (const com::ComError& error) {
    ShowComError(GetSafeHwnd(), doc->title(), error, true);
  }
}

// Runs for each finished batch, for a list known to be empty and when ExecuteTotal reuses rows, so
// it must work equally for a first and a later batch.
ui::LRESULT CJ6390View::OnFetchDone(ui::WPARAM, ui::LPARAM) {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_)
    return 0;
  // This call moves the finished batch from the fetch into the cache; the message itself carries
  // no rows.
  const int32_t rows = doc->GetRowCount(condition_->displayFlags());
  // The wait failed and its box has been shown.
  if (rows < 0)
    return 0;
  if (rows == 0) {
    nuvclient::ShowTextBox(GetSafeHwnd(), doc->title(), MessageText(897),
                           ui::MB_OK | ui::MB_ICONINFORMATION);
    doc->ClearRows();
    grid_.put_RowCount(0);
    if (controls_) {
      // The clerk is taken back to the period, the likeliest thing to change after an empty
      // result.
      controls_->startDate().SetFocus();
      controls_->startDate().SetFocusPart(2);
    }
    return 0;
  }
  ShowTitle(" " + condition_->GetTitle());
  // While rows are still to come the grid shows one more: drawing it asks for the next batch.
  grid_.put_RowCount(rows + (doc->IsEndReached() == 0 ? 1 : 0));
  grid_.Redraw();
  grid_.SetFocus();
  // The grid takes a current cell itself only when it gains the focus in an active window.
  int32_t current = -1, area = -1;
  // An empty column key means there is no current cell, as on the first batch; later batches keep
  // the clerk's cell.
  if (grid_.GetCurCell(&current, &area).empty())
    grid_.SetCurCell(0, kSlipNumberKey, 0);
  // The row under the cursor is the one the commands take (コピー, 修正).
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  grid_.GetSelectRange(&c1, &c2, &first, &last);
  grid_.GetCurCell(&current, &area);
  // Only a missing selection is filled in, so a batch that arrives while the clerk has rows
  // selected leaves them selected.
  if ((first < 0 || last < 0) && current >= 0)
    grid_.SelectRange(-1, -1, current, current);
  SetHeaderCaptions();
  OnGridFocus();
  return 0;
}

// The grid asks for a row's contents here as it draws. Area 1 is the header and area 0 the list's
// rows.
void CJ6390View::OnGetData(int32_t area, int32_t gridRow) {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_ || !manager_ || gridRow < 0)
    return;
  if (area == 1) {
    SetHeaderCaptions();
    return;
  }
  if (area != 0)
    return;
  try {
    CNDfDetailRow row;
    const uint32_t flags = condition_->displayFlags();
    // Fetching is allowed here because the extra last row, numbered like the cache's count, is the
    // one that misses and starts the next batch. Requests made while that batch runs wait for it
    // inside GetRow.
    if (doc->GetRow(gridRow, row, flags, true) == 0)
      return;  // the next batch is on its way; its 2126 widens the grid
    CNDfDetailRow previous;
    // The slip id of the row above lets the table manager tell a slip's first line from the
    // following ones. For slips 12, 12, 15 the rows get -1, 12 and 12, so the first and third
    // begin a slip. Row 0 has no row above and gets -1.
    const int32_t previousSlip =
        gridRow > 0 && doc->GetRow(gridRow - 1, previous, flags, false) != 0 ? previous.slipId : -1;
    manager_->SetRow(gridRow, row, previousSlip, flags, condition_->secondFlags(),
                     condition_->GetGotoType(), condition_->GetBetumeisaiType());
  } catch (const com::ComError& error) {
    ShowComError(GetSafeHwnd(), doc->title(), error, true);
  }
}

void CJ6390View::SetHeaderCaptions() {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_ || !manager_)
    return;
  // One name for each of the three project class levels; a level that was not loaded has an empty
  // name.
  std::array<std::string, 3> names;
  for (size_t level = 0; level < names.size(); ++level)
    names[level] = doc->projectClasses()[level].name;
  manager_->SetHeaderCaptions(condition_->GetBetumeisaiType(), names);
}

// Empty when no rows are selected or the screen has no copy helper; otherwise the header followed
// by the selected rows.
std::string CJ6390View::MakeCopyText() {
  std::string text;
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_)
    return text;
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  grid_.GetSelectRange(&c1, &c2, &first, &last);
  if (first < 0 || last < 0)
    return text;
  // This helper writes the header only, as CopyRows makes its own for the rows. Both get the same
  // project items and flags, which keeps the headings in step with the cells.
  std::unique_ptr<CCopyHelper> helper = MakeCopyHelper(doc->screen(), doc->slipClasses());
  if (!helper)
    return text;
  helper->SetProjectItems(doc->projectItemsInUse());
  helper->AppendCopyHeader(text, condition_->displayFlags(), condition_->secondFlags(), {});
  doc->CopyRows(first, last, text, condition_->displayFlags(), condition_->secondFlags(),
                condition_->GetGotoType(), condition_->GetBetumeisaiType());
  return text;
}

void CJ6390View::OnEditCopy() {
  try {
    const std::string text = MakeCopyText();
    // An empty text leaves the clipboard's present contents alone.
    if (!text.empty())
      ui::CurrentInteraction().SetClipboardText(text);
  } catch (const com::ComError& error) {
    if (CJ6390Doc* doc = GetDocument())
      ShowComError(GetSafeHwnd(), doc->title(), error, true);
  }
}

void CJ6390View::OnEditModify() {
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  grid_.GetSelectRange(&c1, &c2, &first, &last);
  // A selection of several rows opens nothing, since the command takes exactly one slip line.
  if (first >= 0 && first == last)
    OpenSlip(first);
}

std::string CJ6390View::EntryScreenOf(const CNDfDetailRow& row) const {
  switch (ScreenOf(programId_)) {
    case Screen::kSales:
      return "J6360";
    case Screen::kPurchase:
      // A purchase row whose settlement is 1 is opened in a different entry screen from the other
      // purchase rows.
      return row.settlement == 1 ? "P6370" : "P6360";
    case Screen::kShipment:
      return "P9460";
    default:
      return {};
  }
}

// True when the host answered the request with something other than 0; false also for a row that
// is not held or is not a slip line.
bool CJ6390View::OpenSlip(int32_t gridRow) {
  CJ6390Doc* doc = GetDocument();
  ui::CWnd* host = GetTopLevelFrame();
  if (doc == nullptr || host == nullptr || !condition_ || grid_.get_RowCount() <= 0)
    return false;
  CNDfDetailRow row;
  if (doc->GetRow(gridRow, row, condition_->displayFlags(), false) == 0 || row.rowType != 3)
    return false;
  // The record's values refer to this array, so it has to live until SendMessage has returned.
  const int32_t ids[2] = {row.slipId, row.lineNumber};
  ui::HostSlipRecord record{};
  record.kind = ui::HostSlipRecord::kOpenSlip;
  ui::CopyToField(record.programId, EntryScreenOf(row));
  ui::CopyToField(record.ownProgramId, programId_);
  record.hostValue = hostValue_;
  record.requestKind = 1;
  record.values = ids;
  return host->SendMessage(ui::kMsgSlipRecord, reinterpret_cast<ui::WPARAM>(&record), 0) != 0;
}

ui::LRESULT CJ6390View::OnHostRequest(ui::WPARAM, ui::LPARAM lParam) {
  const auto* request = reinterpret_cast<const ui::HostRequestRecord*>(lParam);
  // Other kinds of request, and a null record, are answered with 0 and change nothing.
  if (request != nullptr && request->kind == kRecalculate) {
    Recalculate();
    return 1;
  }
  return 0;
}

void CJ6390View::OnSize(ui::UINT type, int32_t cx, int32_t cy) {
  ui::CView::OnSize(type, cx, cy);
  // Size messages can come before the grid has a window. The margins are one cell left, right and
  // below: 800 by 600 with 8 by 16 cells and gridTop_ 40 gives a grid 784 wide and 544 high. The
  // lower bound of 0 covers a frame smaller than its margins.
  if (grid_.GetSafeHwnd() != ui::HWND{})
    grid_.MoveWindow(charWidth_, gridTop_, std::max(0, cx - 2 * charWidth_),
                     std::max(0, cy - charHeight_ - gridTop_));
}

}  // namespace j6390
