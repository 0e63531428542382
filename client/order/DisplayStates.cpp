/*
 * Turns the flags in ViewState and the edit state of the slip into what the form allows and shows:
 * enabled controls, texts, status panes and text colours. SetReadOnly, LockForm and
 * FreezeForRegistration store their flag before touching controls, so the end of a freeze works
 * the controls out again from the flags instead of restoring a saved picture. CtlColor reads the
 * same flags when a header field paints, which is why a change of flag is followed by
 * RecolourFields. Controls are looked up by id at each use, and a missing one is skipped.
 */
#include "client/order/DisplayStates.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StaticCaption.h"
#include "client/order/FormControls.h"
#include "client/order/GridTables.h"
#include "client/order/OrderLookups.h"
#include "client/order/OrderSlip.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ApprovalStamp.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/SlipStateTexts.h"
#include "platform/com/Variant.h"
#include "platform/tools/Dates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/ResourceIcons.h"
#include "platform/win/Profile.h"

namespace j5240 {
namespace {

constexpr int32_t kLockedGrid = 325;
constexpr int32_t kOpenGrid = 357;
constexpr int32_t kReferenceIcon = 143;
// Dates are whole numbers in year, month, day order, so plain comparison sorts them; this one is
// 31 December 4000.
constexpr int32_t kLastDate = 40001231;

// Reference buttons a read-only slip disables.
constexpr int32_t kReadOnlyButtons[] = {ctl::kPartnerRef,    ctl::kDirectRef, ctl::kStaffRef,
                                        ctl::kDepartmentRef, ctl::kMemoRef,   ctl::kProject2Ref,
                                        ctl::kProject3Ref};

}  // namespace

std::string EditStateText(int16_t editState) {
  using namespace slipkit;
  // The position in the table is the edit state: 2 gives the held-by-another text, 6 and 7 share
  // one, 9 is the last. A further state needs an entry here and a wider range test in SetReadOnly.
  static constexpr std::string_view kTexts[] = {
      {},           {},           kHeldByAnotherText, kChangedText,  kClearedText, kApprovedText,
      kNoRightText, kNoRightText, kOtherProgramText,  kCancelledText};
  return std::string(SlipStateText(kTexts, editState));
}

void DisplayStates::Enable(int32_t id, bool on) {
  if (ui::CWnd* control = form_.GetDlgItem(id))
    control->EnableWindow(on);
}

void DisplayStates::SetPane(int32_t pane, const std::string& text) {
  // Pane 1 is remembered even when no frame is there to show it, so statusText() can still answer
  // it.
  if (pane == 1)
    status_ = text;
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->SetPaneText(pane, text);
}

int32_t DisplayStates::EarliestDate() const {
  return companyDates_.startDate;
}

void DisplayStates::SetReadOnly(bool readOnly) {
  // Stored before anything is repainted, because CtlColor reads this flag, and
  // FreezeForRegistration later hands it back to this method.
  s_.readOnly = readOnly;
  auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kDetailGrid));
  for (const int32_t id : kReadOnlyButtons)
    Enable(id, !readOnly);
  Enable(ctl::kRegister, !readOnly);
  Enable(ctl::kSlipDate, !readOnly);
  Enable(ctl::kDueDate, !readOnly);
  Enable(ctl::kDueCheck, !readOnly);
  if (readOnly) {
    // On a handed-over slip the reset button keeps the state it had.
    if (!s_.slipHandedOver)
      Enable(ctl::kReset, false);
    Enable(ctl::kTaxRate, false);
    form_.SetDlgItemText(ctl::kSlipTax, "");
    Enable(ctl::kSlipTax, false);
    if (grid != nullptr)
      grid->SetAreaAttr(0, com::Variant(kLockedGrid));
    const int16_t state = slip_.editState();
    // These are the states with a text in EditStateText. With one of them the item hint in pane 0
    // gives way; otherwise pane 1 is emptied and pane 0 stays untouched.
    if (state >= 2 && state <= 9) {
      SetPane(1, EditStateText(state));
      SetPane(0, "");
    } else {
      SetPane(1, "");
    }
    RecolourFields();
    return;
  }
  Enable(ctl::kReset, true);
  if (grid != nullptr)
    grid->SetAreaAttr(0, com::Variant(kOpenGrid));
  SetPane(1, "");
  RecolourFields();
}

// The header fields ask for their colours again.
void DisplayStates::RecolourFields() {
  // This merely marks the fields for painting. The colours are worked out in CtlColor at that
  // time, so flags and dates must be set before this call.
  for (const int32_t id : FormControls::kFields)
    if (ui::CWnd* field = form_.GetDlgItem(id))
      field->Invalidate();
}

// The lock outlasts this call: nothing in this class resets inputLocked, and FreezeForRegistration
// applies the lock again after a registration. The read-only flag is left alone.
void DisplayStates::LockForm() {
  s_.inputLocked = true;
  for (const int32_t id : {ctl::kDepartmentRef, ctl::kDirectRef, ctl::kEstimateRef, ctl::kRegister,
                           ctl::kReset, ctl::kStaffRef, ctl::kMemoRef, ctl::kPartnerRef,
                           ctl::kDetailGrid, ctl::kSlipTax, ctl::kTaxRate, ctl::kSlipDate,
                           ctl::kDueDate, ctl::kDueCheck, ctl::kProject2Ref, ctl::kProject3Ref})
    Enable(id, false);
  Enable(ctl::kEndSearch, true);
}

void DisplayStates::FreezeForRegistration(bool frozen) {
  s_.registering = frozen;
  if (frozen) {
    for (const int32_t id : {ctl::kRegister, ctl::kReset, ctl::kDetailGrid, ctl::kSlipDate,
                             ctl::kDueDate, ctl::kDueCheck, ctl::kTaxRate, ctl::kSlipTax})
      Enable(id, false);
    return;
  }
  // Back to what the slip allows.
  Enable(ctl::kDetailGrid, !s_.inputLocked);
  // The lock outranks the read-only flag; calling SetReadOnly on a locked form would enable the
  // register and reference buttons again.
  if (s_.inputLocked)
    LockForm();
  else
    SetReadOnly(s_.readOnly);
}

void DisplayStates::SetSearchMode(bool searching) {
  ui::CWnd* end = form_.GetDlgItem(ctl::kEndSearch);
  // The button is disabled and also parked outside the client area with no size. Search mode
  // therefore has to move it back as well as enable it.
  const auto hideEnd = [&] {
    if (end != nullptr) {
      end->EnableWindow(false);
      end->MoveWindow(-100, -100, 0, 0, true);
    }
  };
  // A handed-over slip has no search mode: whatever was asked, the button goes away, and
  // s_.searching keeps its earlier value.
  if (s_.slipHandedOver) {
    hideEnd();
    s_.autoNumber = false;
    Enable(ctl::kEstimateRef, false);
    return;
  }
  s_.searching = searching;
  if (searching) {
    if (end != nullptr) {
      end->EnableWindow(true);
      // The place lies just left of the register button set by FormLayout::PlaceTop, with the same
      // top and height. With cw 8 and ch 18 in order-received mode it spans x 256 to 336, and the
      // register button starts at 340.
      end->MoveWindow(s_.orderReceived ? 32 * s_.cw : 23 * s_.cw, s_.ch / 2, 10 * s_.cw,
                      5 * s_.ch / 3, true);
      end->ShowWindow(ui::SW_SHOW);
    }
    // In a search the slip number is the clerk's to type, so it must not count as the server's.
    // Leaving the search does not turn this on again; ShowNumberingMode does, with setting 0.
    s_.autoNumber = false;
    Enable(ctl::kEstimateRef, false);
    return;
  }
  hideEnd();
  Enable(ctl::kEstimateRef, true);
}

void DisplayStates::ShowNumberingMode(int16_t setting) {
  // A loaded slip already has its number, which the automatic label must not overwrite.
  if (s_.slipLoaded)
    return;
  if (setting == 0) {
    s_.autoNumber = true;
    form_.SetDlgItemText(ctl::kSlipNo, "自 動  ");
  } else if (setting == 1) {
    s_.autoNumber = false;
  }
  // autoNumber decides whether CtlColor greys the slip number, so the fields have to be painted
  // again.
  RecolourFields();
}

void DisplayStates::ShowPreviousSlipNumber(int32_t number) {
  ui::CWnd* note = form_.GetDlgItem(ctl::kNumberNote);
  if (note == nullptr)
    return;
  // The note needs an edit state of 0, synchronous registration, automatic numbering and a number
  // above 0. If one fails, the note is emptied and hidden. ShowNotice writes to the same control,
  // so the later call of the two wins.
  if (slip_.editState() == 0 && s_.syncRegistration && s_.autoNumber && number > 0) {
    char text[96];
    std::snprintf(text, sizeof text, "先ほどの伝票は、伝票番号[%d]です", static_cast<int>(number));
    note->SetWindowText(text);
    note->ShowWindow(ui::SW_SHOW);
    return;
  }
  note->SetWindowText("");
  note->ShowWindow(ui::SW_HIDE);
}

void DisplayStates::ShowNotice(const std::string& text) {
  if (ui::CWnd* note = form_.GetDlgItem(ctl::kNumberNote)) {
    note->SetWindowText(text);
    note->ShowWindow(text.empty() ? ui::SW_HIDE : ui::SW_SHOW);
  }
}

void DisplayStates::ShowOrderType() {
  auto* panel = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kPartnerGrid));
  if (panel != nullptr) {
    // The panel is emptied before the type is written, since emptying afterwards would wipe it
    // out.
    slipkit::EmptyPartnerGrid(*panel, s_.orderReceived);
    const int16_t type = slip_.working().header.NJuchKamoku;
    // Type 2, for example, gives 【在庫補充】; a type outside 1 to 3 leaves the cell as the emptied
    // panel has it. Order-received slips show no type.
    const char* text = type == 1   ? "【引当発注】"
                       : type == 2 ? "【在庫補充】"
                       : type == 3 ? "【一括発注】"
                                   : nullptr;
    if (text != nullptr && !s_.orderReceived)
      panel->SetCellValue(0, "HACHUTYPE", 0, com::Variant(std::string(text)));
  }
  for (const int32_t id :
       {ctl::kContact, ctl::kStaff, ctl::kDepartment, ctl::kStaffName, ctl::kDepartmentName,
        ctl::kAmountTotal, ctl::kTaxTotal, ctl::kWithTaxTotal, ctl::kCostTotal, ctl::kProfit,
        ctl::kProfitRate, ctl::kSlipTax})
    form_.SetDlgItemText(id, "");
}

// Empties what the form shows and leaves the slip's own data untouched.
void DisplayStates::ClearHeaderControls() {
  for (const int32_t id : FormControls::kFields) {
    // The automatic-numbering label stands in this field and has to survive the clearing.
    if (id == ctl::kSlipNo && s_.autoNumber)
      continue;
    form_.SetDlgItemText(id, "");
  }
  for (const int32_t id :
       {ctl::kStaffName, ctl::kDepartmentName, ctl::kProject2Name, ctl::kProject3Name,
        ctl::kLineCount, ctl::kAmountTotal, ctl::kTaxTotal, ctl::kWithTaxTotal, ctl::kCostTotal,
        ctl::kProfit, ctl::kProfitRate, ctl::kNumberEditor, ctl::kCodeEditor, ctl::kSlipTax})
    form_.SetDlgItemText(id, "");
  if (auto* panel = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kPartnerGrid)))
    slipkit::EmptyPartnerGrid(*panel, s_.orderReceived);
  if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kDirectGrid)))
    GridTables::EmptyPanel(*grid);
  auto* check = dynamic_cast<ui::CButton*>(form_.GetDlgItem(ctl::kDueCheck));
  // The due date can be entered while its box is checked; without a check box it stays disabled.
  Enable(ctl::kDueDate, check != nullptr && check->GetCheck() == ui::BST_CHECKED);
}

void DisplayStates::HideOverlayEdits() {
  // Both floating editors are parked outside the client area rather than destroyed, so they can be
  // moved over a field again.
  for (const int32_t id : {ctl::kNumberEditor, ctl::kCodeEditor})
    if (ui::CWnd* editor = form_.GetDlgItem(id))
      editor->MoveWindow(-100, -100, 0, 0, true);
  if (auto* check = dynamic_cast<ui::CButton*>(form_.GetDlgItem(ctl::kDueCheck)))
    check->SetCheck(ui::BST_UNCHECKED);
  // Follows from the box just unchecked, in line with the rule in ClearHeaderControls.
  Enable(ctl::kDueDate, false);
}

void DisplayStates::SetupTopButtons() {
  const auto icon = [&](int32_t id, int32_t number) {
    if (auto* button = dynamic_cast<nuvclient::CNuvButton*>(form_.GetDlgItem(id))) {
      button->SetIcon(ui::LoadResourceIcon(number));
      button->put_ShowIcon(true);
    }
  };
  // The icons of these three buttons depend on a setting that counts as 0, no icons, when absent.
  // The reference buttons below get their icon regardless.
  if (win::GetPrivateProfileInt("DESIGN", "ShowIcon", 0, "NUVO.CFG") == 1) {
    icon(ctl::kRegister, 151);
    icon(ctl::kReset, 149);
    icon(ctl::kEndSearch, 185);
  }
  for (const int32_t id : FormControls::kReferenceButtons)
    icon(id, kReferenceIcon);
  form_.SetDlgItemText(ctl::kRegister, "登録(&S)");
  form_.SetDlgItemText(ctl::kReset, "リセット(&R)");
  form_.SetDlgItemText(ctl::kEndSearch, "検索終了(&E)");
}

void DisplayStates::SetupDateControls() {
  for (const int32_t id : {ctl::kSlipDate, ctl::kDueDate}) {
    auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(id));
    if (date == nullptr)
      continue;
    date->put_InputMode(4);
    // The company's start date is the lower limit unless it lies before 1900: a start of 20200401
    // stays, while 0 becomes 19000101.
    date->SetRange(std::max(EarliestDate(), 19000101), kLastDate);
  }
}

void DisplayStates::SetDefaultDates(int32_t initialSlipDate) {
  if (auto* slip = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kSlipDate)))
    slip->put_Date(initialSlipDate);
  // The later of today and the company's start date: today 20240510 with a start of 20250401 shows
  // 20250401.
  if (auto* due = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kDueDate)))
    due->put_Date(std::max(nuvtools::Today(), EarliestDate()));
  // The slip gets the same date as the control, and CtlColor compares this value with the
  // projects' start dates. The second date starts at 0 although its control shows a day.
  slip_.working().header.NJuchYmd1 = initialSlipDate;
  slip_.working().header.NJuchYmd2 = 0;
}

void DisplayStates::ApplyCaptionColours() {
  const ui::COLORREF text = ui::UserProfile::Color(4);
  const ui::COLORREF back = ui::UserProfile::Color(9);
  for (const int32_t id : FormControls::kColouredCaptions)
    if (auto* caption = dynamic_cast<nuvclient::CStaticCaption*>(form_.GetDlgItem(id)))
      caption->SetCaptionColor(text, back);
}

std::optional<ui::CBrush> DisplayStates::CtlColor(ui::CDC& dc, const ui::CWnd& control) const {
  const int32_t id = control.GetDlgCtrlID();
  // Controls outside the header fields leave with the device context unchanged.
  if (std::find(std::begin(FormControls::kFields), std::end(FormControls::kFields), id) ==
      std::end(FormControls::kFields))
    return std::nullopt;
  const ui::COLORREF grey = ui::GetSysColor(ui::COLOR_GRAYTEXT);
  // Grey text is all a read-only slip needs; with no brush returned, the background is left to the
  // caller.
  if (s_.readOnly) {
    dc.SetTextColor(grey);
    return std::nullopt;
  }
  const int32_t date = slip_.working().header.NJuchYmd1;
  const auto& projects = lookups_.projectClasses();
  // The classes are indexed one below their project number, so the list must hold at least three.
  // A slip dated 20240331 greys project 2 if that class starts on 20240401; on the start date
  // itself the text is normal.
  const bool greyed = (id == ctl::kProject2 && date < projects[1].startDate) ||
                      (id == ctl::kProject3 && date < projects[2].startDate) ||
                      (id == ctl::kSlipNo && s_.autoNumber);
  // The text colour set either way, so a slip that may be changed again loses the grey.
  dc.SetTextColor(greyed ? grey : ui::GetSysColor(ui::COLOR_WINDOWTEXT));
  // Lets the returned window-coloured brush show behind the letters instead of the context's own
  // background colour.
  dc.SetBkMode(ui::TRANSPARENT);
  return ui::CBrush(ui::GetSysColor(ui::COLOR_WINDOW));
}

void DisplayStates::DrawApprovalStamp(bool approved, int32_t date, const std::string& approver) {
  if (auto* stamp = dynamic_cast<slipkit::ApprovalStamp*>(form_.GetDlgItem(ctl::kStamp)))
    stamp->Draw(approved, date, approver);
}

}  // namespace j5240
