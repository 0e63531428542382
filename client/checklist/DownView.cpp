/*
 * Runs the lower pane of the checklist, which holds the search conditions above the shown slip
 * with its header, detail lines, approval stamp and sticky notes. The constructor binds the
 * handlers, OnCreateControls makes the controls, and OnInitialUpdate measures the font, builds the
 * slip parts and lays everything out. After that ShowSlip paints the slip held by the document,
 * and GetConditions and SetConditions carry the search ranges out and in. The detail grid's
 * selected rows are the state that the note, copy and cursor handlers share. Commands this pane
 * has no handler for go on to the list pane.
 */
#include "client/checklist/DownView.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/checklist/ChecklistSlip.h"
#include "client/checklist/DetailCopyText.h"
#include "client/checklist/J6361Doc.h"
#include "client/checklist/J6361Resources.h"
#include "client/checklist/SearchConditions.h"
#include "client/checklist/SlipApproval.h"
#include "client/checklist/SlipDetailGrid.h"
#include "client/checklist/SlipFigures.h"
#include "client/checklist/SlipHeaderDisplay.h"
#include "client/common/NuvFUDlg.h"
#include "client/common/Utility.h"
#include "client/slipkit/ScreenFont.h"
#include "platform/com/Currency.h"
#include "platform/tools/Dates.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/controls/DateControl.h"
#include "platform/ui/controls/GridControl.h"
#include "platform/ui/controls/NumSetControl.h"

namespace j6361 {
namespace {

constexpr int32_t kLatestDate = 40001231;
constexpr int32_t kHintPeriod = 2654;
constexpr int32_t kHintNumbers = 2655;
constexpr int32_t kNoteNotWritten = 446;

// A value outside 32 bits is held at the nearer limit before the cast, so 3,000,000,000 becomes
// 2,147,483,647 instead of turning negative.
int32_t NumberOf(const com::Currency& value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value.ToInt64(), INT32_MIN, INT32_MAX));
}

}  // namespace

CDownView::CDownView() : ui::CFormView(kSlipFormId) {
  Bind();
}

CDownView::~CDownView() = default;

// Null when there is no document or it is of another class, which is why most callers test the
// result.
CJ6361Doc* CDownView::GetDocument() const {
  return dynamic_cast<CJ6361Doc*>(ui::CFormView::GetDocument());
}

bool CDownView::OnCmdMsg(ui::UINT id, int32_t code, CmdKind kind, ui::CCmdUI* ui) {
  if (DispatchOwnCommand(id, code, kind, ui))
    return true;
  // The base class gets the command only when there is no list pane; otherwise the list's answer
  // is final.
  if (auto* list = dynamic_cast<ui::CCmdTarget*>(List()))
    return list->OnCmdMsg(id, code, kind, ui);
  return ui::CFormView::OnCmdMsg(id, code, kind, ui);
}

// The list pane is looked up through the document's splitter on each call instead of being stored,
// so the handlers must expect null, for instance before the document is attached.
ListPane* CDownView::List() const {
  CJ6361Doc* doc = GetDocument();
  return doc == nullptr ? nullptr : ListPaneOf(doc->splitter());
}

void CDownView::Bind() {
  BindHostAndPeriod();
  BindDetailLines();
  BindEditCommands();
}

// The host's messages go to the list pane; the period's dates and the slip numbers.
void CDownView::BindHostAndPeriod() {
  for (const ui::UINT message :
       {ui::kMsgPreferredSize, ui::kMsgHostRequest, ui::kMsgHostValue, ui::kMsgCloseRequest}) {
    // The message number is captured by value, since the loop variable is gone by the time the
    // handler runs.
    OnMessage(message, [this, message](ui::WPARAM w, ui::LPARAM l) {
      ListPane* list = List();
      return list == nullptr ? ui::LRESULT{0} : list->HostMessage(message, w, l);
    });
  }
  // A date typed into the period: the list follows when it was the start that changed.
  OnMessage(kMsgDateChanged, [this](ui::WPARAM w, ui::LPARAM l) {
    // The parameter packs two things: a flag in the low byte and a key code in the upper 16 bits.
    // With 0x00280001 the flag is set and the key is 0x28, the Down key.
    const bool flag = (l & 0xFF) != 0;
    const ui::HWND window = ui::HwndFromParam(w);
    const bool fromDate = window == periodFrom_.GetSafeHwnd();
    const bool eitherDate = fromDate || window == periodTo_.GetSafeHwnd();
    // Up and Down move between the fields (the period, then the slip numbers) rather than
    // change a date's part unseen.
    const auto key = static_cast<uint32_t>((static_cast<uint32_t>(l) >> 16) & 0xFFFF);
    // Down goes from the start date to the end date and from there to the slip numbers, and Up
    // goes from the end date to the start. Up on the start date has nowhere to go but is still
    // answered with 1, so it too counts as handled.
    if (eitherDate && (key == ui::VK_UP || key == ui::VK_DOWN)) {
      if (key == ui::VK_DOWN)
        (fromDate ? static_cast<ui::CWnd&>(periodTo_) : numbers_).SetFocus();
      else if (!fromDate)
        periodFrom_.SetFocus();
      return ui::LRESULT{1};
    }
    // With the flag set, only the start date makes the list reload. Without it, only a message
    // from a window other than the two dates does.
    if (ListPane* list = List(); list != nullptr && (flag ? fromDate : !eitherDate))
      list->ReloadIfChanged();
    return ui::LRESULT{0};
  });
  for (const int32_t date : {kPeriodFromId, kPeriodToId}) {
    OnEventDo<ui::DateEvents::FocusGained>(date, [this] { ShowHint(kHintPeriod); });
    OnEventDo<ui::DateEvents::FocusLost>(date, [this] { ShowHint(0); });
  }
  OnEventDo<ui::NumSetEvents::FocusGained>(kNumbersId, [this](int32_t) { ShowHint(kHintNumbers); });
  OnEventDo<ui::NumSetEvents::FocusLost>(kNumbersId, [this](int32_t) { ShowHint(0); });
  // The pane passes the keyboard on to its first condition field instead of keeping it for itself.
  OnMessage(ui::WM_SETFOCUS, [this](ui::WPARAM, ui::LPARAM) {
    TakeFocus();
    return ui::LRESULT{0};
  });
}

// The detail lines: the sticky note of the picked line, the line the cursor is on, a
// double-click that opens the slip there.
void CDownView::BindDetailLines() {
  OnCommand(ID_REM_FUSEN, [this] { OnRemFusen(); });
  OnUpdateCommandUI(ID_REM_FUSEN, [this](ui::CCmdUI& ui) {
    CJ6361Doc* doc = GetDocument();
    ListPane* list = List();
    // The rows start at -1, so the command stays disabled if the grid reports no selection. It
    // needs exactly one picked line, and shipment slips do not offer it at all.
    int32_t firstColumn = 0, lastColumn = 0, first = -1, last = -1;
    grid_.GetSelectRange(&firstColumn, &lastColumn, &first, &last);
    ui.Enable(doc != nullptr && !doc->program().shipment() && list != nullptr &&
              list->ListRowCount() > 0 && grid_.get_RowCount() > 0 && first >= 0 && first == last);
  });
  // While the sticky-note command waits, the line the clerk picks is the one.
  OnEventDo<ui::GridEvents::CellMoved>(
      kDetailGridId, [this](int32_t, const std::string&, int32_t row) {
        // A click into the lines makes this the active pane,
        // so the switch and the pane's commands answer here.
        if (CJ6361Doc* doc = GetDocument(); doc != nullptr && doc->splitter() != nullptr)
          doc->splitter()->SetActivePane(1, 0);
        if (!noteMode_)
          return;
        // A move to a row past the filled ones leaves the command waiting for a real line.
        if (row >= grid_.get_RowCount())
          return;
        // The waiting state ends before the dialog opens, so cell moves while it is up cannot
        // start a second edit. A negative row ends the wait without an edit.
        noteMode_ = false;
        if (row >= 0)
          EditLineFusen(row);
      });
  // The line the cursor moved to is the picked line, whether an arrow or a click moved it.
  OnEventDo<ui::GridEvents::CellEntered>(kDetailGridId,
                                         [this](int32_t area, const std::string&, int32_t row) {
                                           // The note and copy commands read the selected range
                                           // and not the cursor, so the selection has to follow
                                           // each move. Areas other than 0 and rows beyond the
                                           // filled ones leave it as it was.
                                           if (area == 0 && row >= 0 && row < grid_.get_RowCount())
                                             grid_.SelectRange(-1, -1, row, row);
                                         });
  // Entered by Tab with no line current, the cursor starts on the first line, so the arrows
  // have a line to move from.
  OnEventDo<ui::GridEvents::FocusGained>(kDetailGridId, [this](int32_t) {
    // A cursor that is already on a line stays where it is when the grid gets the focus back.
    int32_t row = -1, area = 0;
    grid_.GetCurCell(&row, &area);
    if (row >= 0 || grid_.get_RowCount() <= 0)
      return;
    if (grid_.SetCurCell(0, "SCODE", 0) || grid_.SetCurCell(0, "GYONO", 0))
      grid_.SelectRange(-1, -1, 0, 0);
  });
  // A double-click on a detail line opens the slip at that line.
  OnEventDo<ui::GridEvents::DblClick>(
      kDetailGridId, [this](int32_t area, const std::string&, int32_t row) {
        if (ListPane* list = List(); list != nullptr && area == 0 && row >= 0)
          list->OpenSlip(row);
      });
}

// Copy, select all and the switch back to the list, while this pane has the keyboard.
void CDownView::BindEditCommands() {
  // Copy and select all of the detail lines, while this pane has the keyboard.
  OnCommand(ID_EDIT_COPY, [this] { ui::CurrentInteraction().SetClipboardText(GetCopyText()); });
  // The row tests also reject a reversed range, for which DetailCopyText would return nothing.
  OnUpdateCommandUI(ID_EDIT_COPY, [this](ui::CCmdUI& ui) {
    int32_t firstColumn = 0, lastColumn = 0, first = -1, last = -1;
    const bool selected =
        grid_.get_RowCount() > 0 && grid_.GetSelectRange(&firstColumn, &lastColumn, &first, &last);
    ui.Enable(selected && first >= 0 && last >= 0 && first <= last);
  });
  OnCommand(ID_EDIT_SELECTALL,
            [this] { grid_.SelectRange(-1, -1, 0, std::max(grid_.get_RowCount() - 1, 0)); });
  // The document must hold detail lines as well as the grid showing rows, because the copied text
  // is taken from the document's slip and not from the cells.
  OnUpdateCommandUI(ID_EDIT_SELECTALL, [this](ui::CCmdUI& ui) {
    CJ6361Doc* doc = GetDocument();
    ui.Enable(doc != nullptr && doc->detailCount() > 0 && grid_.get_RowCount() > 0);
  });
  // The switch goes back to the list.
  OnCommand(ID_SWITCH, [this] {
    if (ListPane* list = List())
      list->TakeFocus();
  });
  OnUpdateCommandUI(ID_SWITCH, [](ui::CCmdUI& ui) { ui.Enable(true); });
}

// The controls are created with empty rectangles and get their places later in LayoutConditions,
// once the character size is known. The labels are left out of the tab order.
void CDownView::OnCreateControls() {
  periodLabel_.Create("", ui::SS_LEFT, {}, this, kPeriodLabelId);
  periodFrom_.Create("", 0, {}, this, kPeriodFromId);
  periodTo_.Create("", 0, {}, this, kPeriodToId);
  numbersLabel_.Create("伝票番号(&N):", ui::SS_LEFT, {}, this, kNumbersLabelId);
  numbers_.Create("", 0, {}, this, kNumbersId);
  grid_.Create("", 0, {}, this, kDetailGridId);
  ui::CWnd::SetTabOrder({&periodFrom_, &periodTo_, &numbers_, &grid_});
  stamp_.Create(this, kStampId);
}

// The order of the steps matters: the measured character size goes into the slip parts,
// LayoutConditions asks the header part for its height, and the table is set up through the
// details part. PlaceStamp comes after the layout because it reads the grid's position.
void CDownView::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  const slipkit::CharacterCell cell = slipkit::MeasureCell(*this, ui::GetDefaultGuiFont());
  // A failed measurement keeps the sizes the members already have, since a zero width or height
  // would collapse the whole layout.
  if (cell.width > 0 && cell.height > 0) {
    charWidth_ = cell.width;
    charHeight_ = cell.height;
  }
  MakeSlipParts();
  LayoutConditions();
  InitConditionControls();
  details_->InitTable();
  // Only date mode 1 gives era dates on the stamp, as in the slip header, while the period
  // controls use them for any non-zero mode.
  stamp_.SetEraDates(doc->company().dateMode == 1);
  stamp_.SetFont(GetFont(), false);
  noteTips_ = std::make_unique<slipkit::StickyNoteTips>(
      [doc](int32_t row) -> std::optional<std::string> {
        // The row is checked against the document's line count before it is used as an index, and
        // a line without a note flag gets no tip.
        if (row < 0 || row >= doc->detailCount() || doc->slip().lines[row].NDfFusenFlag == 0)
          return std::nullopt;
        return doc->slip().lines[row].NDfFusenString.Utf8();
      },
      grid_);
  noteTips_->Create(this);
  PlaceStamp();
  ShowHint(0);
}

void CDownView::OnSize(ui::UINT type, int32_t cx, int32_t cy) {
  ui::CFormView::OnSize(type, cx, cy);
  // The grid is sized before the stamp, which lines up with the grid's right edge. A size message
  // may arrive before the controls exist, so both steps test for their window.
  LayoutGrid();
  if (stamp_.GetSafeHwnd() != ui::HWND{})
    PlaceStamp();
}

// Builds the header and detail parts from the company settings, the clerk's rights and the screen.
// Of the three project classes, the first goes to the detail grid and the second and third to the
// header. The parts get callbacks into the document for names and digits, so the document must
// outlive them.
void CDownView::MakeSlipParts() {
  CJ6361Doc* doc = GetDocument();
  const CompanySettings& company = doc->company();
  // A project class is shown when the company's settings use it.
  std::array<bool, 3> inUse{};
  std::array<std::string, 3> names{};
  static constexpr const char* kClassCodes[] = {"100", "200", "300"};
  for (size_t i = 0; i < 3; ++i) {
    inUse[i] = company.projectStart[i] > 0;
    if (inUse[i])
      names[i] = doc->GetPjClassShortName(kClassCodes[i]);
  }
  const Screen screen = doc->program().screen;
  SlipHeaderDisplay::Context header;
  header.parent = this;
  header.screen = screen;
  header.eraDates = company.dateMode == 1;
  header.grossProfitRight = doc->grossProfitRight();
  header.charWidth = charWidth_;
  header.charHeight = charHeight_;
  header.projectInUse = {inUse[1], inUse[2]};
  header.projectNames = {names[1], names[2]};
  header.slipClassName = [doc](int16_t value) {
    // An unknown slip class shows as an empty name.
    const SlipClass* found = doc->FindSlipClass(value);
    return found == nullptr ? std::string() : found->name;
  };
  header_ = std::make_unique<SlipHeaderDisplay>(std::move(header));
  header_->Create();
  SlipDetailGrid::Context details;
  details.screen = screen;
  details.project1InUse = inUse[0];
  details.project1Name = names[0];
  details.grossProfitRight = doc->grossProfitRight();
  details.itemName = [doc](int16_t item) { return doc->GetExpansionItemName(item); };
  details.itemDigits = [doc](int16_t item) { return doc->GetExpansionItemDigits(item); };
  details_ = std::make_unique<SlipDetailGrid>(grid_, std::move(details));
}

// Gives the grid a fixed width per screen and all the height below the conditions and header. On
// sales with a character width of 8, the right edge is 141 * 8 / 2 + 4 = 568 and the left edge 4,
// which makes the grid 564 wide, or 70.5 characters.
void CDownView::LayoutGrid() {
  if (grid_.GetSafeHwnd() == ui::HWND{} || header_ == nullptr)
    return;
  CJ6361Doc* doc = GetDocument();
  ui::CRect client;
  GetClientRect(&client);
  const int32_t w = charWidth_;
  int32_t right = client.Width();
  switch (doc->program().screen) {
    case Screen::kSales:
      right = 141 * w / 2 + w / 2;
      break;
    case Screen::kPurchase:
      right = 121 * w / 2 + w / 2;
      break;
    case Screen::kShipment:
      right = 62 * w + w / 2;
      break;
    default:
      break;
  }
  const int32_t left = w / 2;
  // A pane shorter than the conditions and header would give a negative height, so the size stops
  // at 0.
  grid_.MoveWindow(left, gridTop_, std::max(right - left, 0),
                   std::max(client.Height() - gridTop_, 0));
}

void CDownView::PlaceStamp() {
  // The stamp keeps the upper right of the pane, where the detail grid's right edge lies.
  ui::CRect client;
  GetClientRect(&client);
  // This fallback serves until the grid has a width: the pane's right edge, but at least 60
  // characters from the left.
  int32_t right = std::max(client.Width(), 60 * charWidth_);
  if (grid_.GetSafeHwnd() != ui::HWND{}) {
    ui::CRect grid;
    // The window rectangle comes in screen coordinates and has to be turned into the pane's own
    // before its right edge can be used.
    grid_.GetWindowRect(&grid);
    ScreenToClient(&grid);
    if (grid.Width() > 0)
      right = grid.right;
  }
  stamp_.Place(charWidth_, charHeight_, right);
}

void CDownView::DrawApprovalStamp(bool approved, int32_t date, const std::string& name) {
  stamp_.Draw(approved, date, name);
}

bool CDownView::PreTranslateMessage(ui::MSG* msg) {
  // A mouse resting on a note's mark shows the note.
  if (noteTips_ && msg->message == ui::WM_MOUSEMOVE)
    noteTips_->Relay(*msg);
  // A double-click inside the seal asks the host for the approval command the slip's state
  // calls for; the command's own rule decides whether it runs.
  if (msg->message == ui::WM_LBUTTONDBLCLK && msg->hwnd == stamp_.GetSafeHwnd()) {
    CJ6361Doc* doc = GetDocument();
    const ui::CRect seal = stamp_.stampRect();
    // The mouse position is relative to the stamp window, while the seal's rectangle is compared
    // in the pane's coordinates, so the point goes by way of the screen. Clicks exactly on the
    // seal's edge do not count.
    ui::CPoint point{ui::GET_X_LPARAM(msg->lParam), ui::GET_Y_LPARAM(msg->lParam)};
    stamp_.ClientToScreen(&point);
    ScreenToClient(&point);
    const int32_t x = point.x;
    const int32_t y = point.y;
    if (doc != nullptr && doc->detailCount() > 0 && seal.left < x && x < seal.right &&
        seal.top < y && y < seal.bottom) {
      if (ui::CFrameWnd* top = GetTopLevelFrame()) {
        const char16_t* command = doc->IsApproved() ? u"ID_APPROVE_CANCEL" : u"ID_APPROVE";
        top->SendMessage(ui::kMsgRunCommand, reinterpret_cast<ui::WPARAM>(command), 0);
      }
      // A double-click in the seal ends here even when no frame was found to send the command to;
      // without a shown slip it goes on to the base class.
      return true;
    }
  }
  return ui::CFormView::PreTranslateMessage(msg);
}

// Places everything in units of the character cell. With a cell of 8 by 16, the labels start at y
// = 8 and the fields at y = 32 with a height of 24. The start date then spans x = 12 to 92, and
// the end date begins exactly there.
void CDownView::LayoutConditions() {
  CJ6361Doc* doc = GetDocument();
  const int32_t w = charWidth_;
  const int32_t h = charHeight_;
  const int32_t a = w / 2;
  const int32_t b = h / 2;
  periodLabel_.SetWindowText(doc->program().periodLabel());
  // Each label one line high above its controls, so that neither covers the other.
  periodLabel_.MoveWindow(a, b, 24 * w, h);
  const int32_t d = h + h / 2;
  periodFrom_.MoveWindow(a + w, 2 * b + h, 10 * w, d);
  periodTo_.MoveWindow(a + 11 * w, 2 * b + h, 12 * w, d);
  numbersLabel_.MoveWindow(a + 25 * w, b, 17 * w, h);
  numbers_.MoveWindow(a + 25 * w + a, 2 * b + h, 16 * w, d);
  // The header reports how far down it reaches when it is reset, and the grid starts half a line
  // below that. LayoutGrid must therefore run after this assignment.
  gridTop_ = b + header_->ResetHeader();
  LayoutGrid();
}

void CDownView::InitConditionControls() {
  CJ6361Doc* doc = GetDocument();
  const CompanySettings& company = doc->company();
  periodFrom_.SetPairWindow(1, periodTo_.GetSafeHwnd());
  periodTo_.SetPairWindow(2, periodFrom_.GetSafeHwnd());
  // The company's date mode decides: the era form for any non-zero mode.
  const int32_t style =
      company.dateMode != 0 ? ui::INuvDateControl::kEra : ui::INuvDateControl::kWestern;
  for (nuvclient::CNuvDateTimeCtrl* date : {&periodFrom_, &periodTo_}) {
    date->put_DateStyle(style);
    date->put_InputMode(4);
    // A negative earliest date is treated as 0, which leaves the period without a lower limit of
    // its own.
    date->SetRange(std::max(company.earliestDate, 0), kLatestDate);
  }
  periodFrom_.SetOptionFlags(7);
  periodTo_.SetOptionFlags(15);
  // Today may lie before the company's earliest date, which the range above excludes. With today
  // 20240310 and an earliest date of 20240401, both fields start at 20240401.
  const int32_t today = std::max(nuvtools::Today(), company.earliestDate);
  periodFrom_.put_Date(today);
  periodTo_.put_Date(today);
  numbers_.put_Digits(8);
  numbers_.put_Min(com::Currency::Int(1));
  numbers_.put_Max(com::Currency::Int(kLastSlipNumber));
  // Index 0 is the lower slip number and index 1 the upper one, so the default range covers every
  // number the control takes.
  numbers_.put_Value(0, com::Currency::Int(1));
  numbers_.put_Value(1, com::Currency::Int(kLastSlipNumber));
  // The conditions the clerk kept last time, when the store has them, rather than today's date:
  // the list pane carries these controls into the conditions before every search.
  nuvrs::CWrapRs& conditions = doc->conditions();
  // The defaults above stay in place when no record is stored. A stored record replaces all four
  // values together.
  if (conditions && conditions.is_record_exist()) {
    conditions.first();
    SetConditions({conditions.get_value("sh_proceedsstart").ToI4(),
                   conditions.get_value("sh_proceedsend").ToI4(),
                   conditions.get_value("sh_denpstart").ToI4(),
                   conditions.get_value("sh_denpend").ToI4()});
  }
}

// Returns the ranges with the slip numbers put in order and raised to at least 1, and writes them
// back so the clerk sees the numbers the search uses. An entry of 500 to 20 becomes 20 to 500, and
// 0 to 0 becomes 1 to 1. The two dates are returned as they stand.
ConditionRanges CDownView::GetConditions() {
  int32_t from = NumberOf(numbers_.get_Value(0));
  int32_t to = NumberOf(numbers_.get_Value(1));
  from = std::max(from, 1);
  to = std::max(to, 1);
  if (from > to)
    std::swap(from, to);
  numbers_.put_Value(0, com::Currency::Int(from));
  numbers_.put_Value(1, com::Currency::Int(to));
  return {periodFrom_.get_Date(), periodTo_.get_Date(), from, to};
}

void CDownView::SetConditions(const ConditionRanges& ranges) {
  periodFrom_.put_Date(ranges.dateFrom);
  periodTo_.put_Date(ranges.dateTo);
  numbers_.put_Value(0, com::Currency::Int(ranges.numberFrom));
  numbers_.put_Value(1, com::Currency::Int(ranges.numberTo));
}

void CDownView::ShowSlip(int32_t lines) {
  // While painting is suppressed the call changes nothing, not even the remembered line count.
  if (paintSuppressed_)
    return;
  shownLines_ = std::max(lines, 0);
  CJ6361Doc* doc = GetDocument();
  if (doc == nullptr || header_ == nullptr)
    return;
  // The old rows go first, so no cell of the previous slip is left when the new one has fewer
  // lines.
  grid_.put_RowCount(0);
  grid_.ClearRows();
  if (shownLines_ > 0) {
    header_->ShowHeader(doc->slip());
    grid_.put_RowCount(shownLines_);
    details_->FillRows(doc->slip(), shownLines_);
    grid_.Redraw();
  } else {
    header_->ResetHeader();
    details_->InitTable();
  }
  // The stamp is redrawn on every path, otherwise an unapproved or empty slip would keep the seal
  // of the one shown before.
  if (shownLines_ == 0 || !doc->IsApproved()) {
    DrawApprovalStamp(false, 0, {});
    return;
  }
  const ChecklistSlipHeader& h = doc->slip().header;
  DrawApprovalStamp(true, h.NDfhCheckDate, doc->GetStampName(h.NDfhCheckUserID.Utf8()));
}

void CDownView::OnRemFusen() {
  // Giving the command a second time while it waits for a line cancels the wait.
  if (noteMode_) {
    noteMode_ = false;
    return;
  }
  noteMode_ = true;
  int32_t firstColumn = 0, lastColumn = 0, first = -1, last = -1;
  grid_.GetSelectRange(&firstColumn, &lastColumn, &first, &last);
  // With exactly one line picked the edit starts at once. With none or several the wait goes on,
  // and the grid's CellMoved handler finishes the command.
  if (first >= 0 && first == last) {
    noteMode_ = false;
    EditLineFusen(first);
  }
}

void CDownView::EditLineFusen(int32_t row) {
  CJ6361Doc* doc = GetDocument();
  // Both limits are needed: the record has room for 200 lines, but only the first detailCount() of
  // them belong to the slip.
  if (doc == nullptr || row < 0 || row >= ChecklistSlip::kLines || row >= doc->detailCount())
    return;
  // This is a reference into the document's slip, so the changes below are at once what the note
  // tips read and what SetNote is given.
  ChecklistSlipLine& line = doc->slip().lines[row];
  nuvclient::CNuvFUDlg dialog(line.NDfFusenFlag != 0 ? 1 : 0);
  dialog.SetFusen(com::Variant(line.NDfFusenString.Utf8()));
  const int32_t answer = dialog.ShowDialog(GetFont());
  if (answer == nuvclient::CNuvFUDlg::kCancelled) {
    grid_.SetFocus();
    return;
  }
  const std::string text = dialog.GetFusen().ToText();
  ListPane* list = List();
  // The list row is read once, after the dialog has closed, and used for both the flag and the
  // refresh. It is -1 without a list pane.
  const int32_t listRow = list != nullptr ? list->CurrentRow() : -1;
  if (answer == nuvclient::CNuvFUDlg::kSet) {
    line.NDfFusenFlag = 1;
    line.NDfFusenString.AssignUtf8(text);
    grid_.SetCellValue(0, "FUSEN", row, slipkit::StickyNoteTips::MarkIcon());
    doc->SetRowFusenFlag(listRow, 1);
  } else if (answer == nuvclient::CNuvFUDlg::kRemoved) {
    // The list has one note flag for the whole slip, so it is cleared only when no other line
    // still carries a note.
    if (!HasFusenOnOtherLine(doc->slip(), row))
      doc->SetRowFusenFlag(listRow, 0);
    grid_.SetCellValue(0, "FUSEN", row, com::Variant());
    line.NDfFusenFlag = 0;
    line.NDfFusenString.AssignUtf8(text);
  }
  if (list != nullptr)
    list->RefreshRow(listRow);
  grid_.Redraw();
  // Every stored line's note is written, whatever its flags said before the edit.
  if (line.NDfID != 0) {
    try {
      const ApprovalAnswer written =
          SlipApproval(doc->program(), doc->userId(), doc->computerName())
              .SetNote(doc->slip().header, line);
      // A refused write and a COM error give the clerk the same message, so the exception does not
      // leave the handler.
      if (!written.accepted)
        doc->ShowMessage(kNoteNotWritten, ui::MB_OK | ui::MB_ICONEXCLAMATION, this);
    } catch (const com::ComError&) {
      doc->ShowMessage(kNoteNotWritten, ui::MB_OK | ui::MB_ICONEXCLAMATION, this);
    }
  }
  grid_.SetFocus();
}

std::string CDownView::GetCopyText() {
  CJ6361Doc* doc = GetDocument();
  int32_t firstColumn = 0, lastColumn = 0, first = -1, last = -1;
  // The column range is requested but not used: whole lines are copied whatever columns are
  // selected.
  if (doc == nullptr || doc->detailCount() <= 0 ||
      !grid_.GetSelectRange(&firstColumn, &lastColumn, &first, &last))
    return {};
  return DetailCopyText(doc->slip(), doc->program().screen, first, last);
}

// Empties the pane's display without touching the document's slip. Unlike ShowSlip(0) it works
// while painting is suppressed, and it can be called before the header part exists.
void CDownView::ClearSlip() {
  shownLines_ = 0;
  if (header_ != nullptr)
    header_->ResetHeader();
  DrawApprovalStamp(false, 0, {});
  grid_.put_RowCount(0);
  grid_.ClearRows();
}

// Makes this pane the splitter's active one, when there is a splitter, before the start date takes
// the keyboard. The commands ask the active pane, so moving the focus alone would not be enough.
void CDownView::TakeFocus() {
  CJ6361Doc* doc = GetDocument();
  if (doc != nullptr && doc->splitter() != nullptr)
    doc->splitter()->SetActivePane(1, 0);
  periodFrom_.SetFocusPart(1);
}

void CDownView::ShowHint(int32_t message) {
  ui::CFrameWnd* frame = GetTopLevelFrame();
  if (frame == nullptr)
    return;
  // Message 0 clears the line, which is how the handlers for lost focus remove a hint.
  frame->SetMessageText(message == 0 ? std::string() : nuvclient::CUtility::LoadHintText(message));
}

}  // namespace j6361
