/*
 * Runs the registration dialog from opening to storing. OnInitDialog reads the settings and starts
 * the three pages, and initialized_ is set only once StartPages has succeeded; until then
 * MoveFocus moves nothing and OnRegister registers nothing. Keys, clicks and the pages' focus
 * reports meet in focusPosition_, from which MoveFocus works out the next field and its page.
 * Registering gathers one CChokInfo from the pages, validates it, settles a start date and stores
 * the rows, and a failure at one step keeps the later ones from running. COM errors are shown by
 * the opener's handler if there is one, otherwise in a message box.
 */
#include "client/common/InputChokDlg.h"

#include <cstdio>

#include "client/common/AreaProfile.h"
#include "client/common/ChokMasterRows.h"
#include "client/common/ComCheck.h"
#include "client/common/ControlMessages.h"
#include "client/common/InvalidException.h"
#include "client/common/MasterKeys.h"
#include "client/common/MatchDlg.h"
#include "client/common/MatchEmpDlg.h"
#include "client/common/SalesDlg.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/tools/Dates.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/ui/controls/GridLayout.h"
#include "platform/ui/controls/ResourceIcons.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"

namespace nuvclient {
namespace {

constexpr int32_t kSelectorId = 19108;
constexpr int32_t kRegisterId = 19196;
constexpr int32_t kCancelId = 19197;
constexpr int32_t kDateTextId = 19198;
constexpr int32_t kTabsId = 19202;
constexpr int32_t kStatusId = 19003;
constexpr int32_t kRegisterIcon = 151;
constexpr int32_t kCancelIcon = 149;
constexpr int32_t kSelectorText = 5635;
constexpr int32_t kNothingFound = 1795;
constexpr char kTitle[] = "直送先の登録";
constexpr char kSettingsSection[] = "U4730";
// Longest default honorific kept from the settings; ReadSettings cuts a longer one.
constexpr size_t kHonorificChars = 6;
// Passed together with kCustomerGroup in the code rule queries, so that the numeric check, the
// code length and the new code's period speak of the same kind of code.
constexpr int16_t kPartnerCodes = 1;
constexpr char kCustomerGroup[] = "100";
using masters::kMasterHonorific;
using masters::kMasterPartner;
constexpr int32_t kVendorType = 999;

// The settings' key names of the tab stops, in the order of the focus positions.
std::string TabStopKey(size_t index) {
  const size_t number = index < 32 ? index : index + 2;  // there are no keys 32 and 33
  char key[16];
  // Index 5 gives TABSTOP05, index 31 gives TABSTOP31 and index 32 gives TABSTOP34.
  std::snprintf(key, sizeof key, "TABSTOP%02zu", number);
  return key;
}

// The two kana blocks lie 0x60 apart, so か (U+304B) becomes カ (U+30AB). Units outside the range,
// such as the long vowel mark U+30FC or half of a surrogate pair, come back unchanged.
char16_t ToKatakana(char16_t c) {
  return c >= 0x3041 && c <= 0x3096 ? static_cast<char16_t>(c + 0x60) : c;
}
// The way back, over U+30A1 to U+30F6 only: the katakana from U+30F7 on have no counterpart 0x60
// below and are left alone.
char16_t ToHiragana(char16_t c) {
  return c >= 0x30A1 && c <= 0x30F6 ? static_cast<char16_t>(c - 0x60) : c;
}

// A reading in the company's reading mode: 0 half-width katakana, 1 full-width katakana, 2
// hiragana.
std::string ReadingIn(int16_t mode, const std::string& text) {
  // Text that is not valid UTF-8 is handed back untouched rather than sent through the UTF-16
  // conversions.
  if (!com::text::IsValidUtf8(text))
    return text;
  // Widening comes first because the two kana helpers know only full-width ranges. In mode 2 a
  // half-width ｶ goes to カ and then to か; in mode 0 a か goes to カ and is narrowed to ｶ at the end.
  std::u16string units = com::text::ToUtf16(com::text::KanaToFullWidth(text));
  for (char16_t& c : units)
    c = mode == 2 ? ToHiragana(c) : ToKatakana(c);
  const std::string full = com::text::FromUtf16(units);
  return mode == 0 ? com::text::KanaToHalfWidth(full) : full;
}

}  // namespace

// The handlers are bound to control ids, so they can be registered here although the controls are
// made later, in OnCreateControls. caption_ holds a default title until the opener calls
// SetCaption.
CInputChokDlg::CInputChokDlg(ui::CWnd* parent, const ui::ResourceModule* resources)
    : ui::CNUVODialog(kTemplateId, parent),
      resources_(resources),
      caption_("売上伝票"),
      computerName_(com::text::Left(win::ComputerName(), 15)) {
  OnEvent<ui::ButtonEvents::Click>(kRegisterId, [this] {
    focusPosition_ = chokfocus::kRegister;
    OnRegister();
    return true;
  });
  OnEventDo<ui::ButtonEvents::Click>(kCancelId, [this] { Cancel(); });
  OnEvent<ui::EditEvents::FocusGained>(chokid::kCode, [] { return true; });
  OnEvent<ui::EditEvents::FocusLost>(chokid::kCode, [] { return true; });
  OnControl(ui::CBN_SELCHANGE, kSelectorId, [this] { OnSelectorChanged(); });
  OnControl(ui::CBN_SETFOCUS, kSelectorId, [this] { OnSelectorFocus(); });
  OnControl(ui::TCN_SELCHANGE, kTabsId, [this] { OnTabChanged(); });
  OnMessage(NUVM_BUTTONFOCUS, [this](ui::WPARAM w, ui::LPARAM) {
    // Posted: the button may have lost the focus again by the time it arrives.
    const ui::HWND button = ui::HwndFromParam(w);
    ui::CWnd* focus = ui::CWnd::GetFocus();
    if (button == registerButton_.GetSafeHwnd() && focus == &registerButton_)
      focusPosition_ = chokfocus::kRegister;
    else if (button == cancelButton_.GetSafeHwnd() && focus == &cancelButton_)
      focusPosition_ = chokfocus::kCancel;
    return ui::LRESULT{0};
  });
}

// Defined here, where the page classes are complete: the header only forward-declares them, and
// the unique_ptr members need the full types to delete the pages.
CInputChokDlg::~CInputChokDlg() = default;

ui::CFont CInputChokDlg::DialogFont() const {
  return GetFont();
}

// The controls are created with empty rectangles and the buttons without text; StartPages sets the
// texts and calls LayOut for the positions.
void CInputChokDlg::OnCreateControls() {
  topLine_.Create("", ui::SS_LEFT, {}, this, 19237);
  bottomLine_.Create("", ui::SS_LEFT, {}, this, 19238);
  tabs_.Create(0, {}, this, kTabsId);
  selectorLabel_.Create("法人・個人(&P):", ui::SS_LEFT, {}, this, 19201);
  selector_.Create(ui::CBS_DROPDOWNLIST, {}, this, kSelectorId);
  cancelButton_.Create("", 0, {}, this, kCancelId);
  registerButton_.Create("", 0, {}, this, kRegisterId);
  codeLabel_.Create("コード:", ui::SS_LEFT, {}, this, 19200);
  codeField_.Create("", 0, {}, this, chokid::kCode);
  dateText_.Create("", ui::SS_LEFT | ui::SS_NOPREFIX, {}, this, kDateTextId);
  note_.Create("履歴管理しない", ui::SS_LEFT, {}, this, 19199);
}

bool CInputChokDlg::OnInitDialog() {
  ui::CDlgFontInfo info = GetDlgFontInfo();
  // Font information from the opener that already names a status control is kept; only a zero id
  // is filled in.
  if (info.statusId == 0) {
    info.statusId = kStatusId;
    SetDlgFontInfo(info);
  }
  // The program id also titles the message boxes of StartPages and is passed along with the stored
  // rows, so it must be set before either happens.
  if (GetProgramId().empty())
    SetProgramId("J6360");
  ui::CNUVODialog::OnInitDialog();
  SetWindowText(kTitle);
  ReadSettings();
  const ui::CSize cell = GetCharCell();
  SetDialogSize(58 * cell.cx, 48 * cell.cy);
  // The order of the two strings fixes the meaning of personalityIndex_: 0 an individual, 1 a
  // corporation. Personality() turns these into 1 and 2.
  selector_.AddString("0:個   人");
  selector_.AddString("1:法   人");
  selector_.SetCurSel(personalityIndex_);
  // The page objects must exist before StartPages, which creates their windows and shows the first
  // one.
  matchPage_ = std::make_unique<CMatchDlg>(*this);
  matchEmpPage_ = std::make_unique<CMatchEmpDlg>(*this);
  salesPage_ = std::make_unique<CSalesDlg>(*this);
  if (!StartPages()) {
    // Without its pages the dialog cannot register: it ends as cancelled.
    EndDialog(ui::IDCANCEL);
    return false;
  }
  SetFocusToItem(chokfocus::kSelector);
  // Set last: from here on MoveFocus and OnRegister may use the pages and basicInfo_ without
  // testing them.
  initialized_ = true;
  // The focus was placed on the selector above, so the dialog is told not to choose a control
  // itself.
  return false;
}

// A missing tab stop key counts as 1. The honorific falls back to the present default when its key
// is missing, and becomes empty when the stored text is not valid UTF-8.
void CInputChokDlg::ReadSettings() {
  const std::string file = AreaConfigFile(LastUsedAreaId());
  for (size_t i = 0; i < focus_.tabStops.size(); ++i)
    focus_.tabStops[i] = win::GetPrivateProfileInt(kSettingsSection, TabStopKey(i), 1, file);
  const std::string initial =
      win::GetPrivateProfileString(kSettingsSection, "INITVALUE00", honorificDefault_, file);
  honorificDefault_ =
      com::text::IsValidUtf8(initial) ? com::text::Left(initial, kHonorificChars) : std::string();
  showIcons_ = win::GetPrivateProfileInt("DESIGN", "ShowIcon", 0, "NUVO.CFG") != 0;
}

// Returns false after the failure has been shown, and OnInitDialog then ends the dialog. The Check
// calls here and in SetUpCodeField share one try block, so a failure in any of them stops the
// start at that point.
bool CInputChokDlg::StartPages() {
  const std::string caption = GetProgramId();
  if (const com::HRESULT hr = com::CreateInstance(components::kClsidBasicInfo, basicInfo_);
      com::FAILED(hr)) {
    if (comErrorHandler_) {
      comErrorHandler_(
          com::ComError(hr, "基本情報管理コンポーネントのインスタンス生成に失敗しました。"));
      return false;
    }
    MessageBox("基本情報管理コンポーネントのインスタンス生成に失敗しました。", caption,
               ui::MB_OK | ui::MB_ICONWARNING);
    return false;
  }
  try {
    Check(basicInfo_->Prepare(48));
    // Without the company's reading style the readings are kept in half-width katakana (style
    // 0); the pages still open, the failure told.
    if (const com::HRESULT hr = basicInfo_->GetReadingMode(&readingMode_); com::FAILED(hr)) {
      readingMode_ = 0;
      const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
      ShowComError(hr, info ? info->description : std::string());
    }
    tabs_.InsertItem(0, "相手先情報");
    tabs_.InsertItem(1, "先方担当者情報");
    tabs_.InsertItem(2, "販売情報");
    matchPage_->Create(CMatchDlg::kTemplateId, this);
    matchEmpPage_->Create(CMatchEmpDlg::kTemplateId, this);
    salesPage_->Create(CSalesDlg::kTemplateId, this);
    // Needs the three page windows created above: ShowPage passes over a page without a window,
    // and one created after this call would not be shown or hidden by it.
    ShowPage(0);
    registerButton_.put_Text("登録(&S)");
    cancelButton_.put_Text("キャンセル(&C)");
    registerButton_.SetIcon(showIcons_ ? ui::LoadResourceIcon(kRegisterIcon) : ui::HICON{});
    registerButton_.put_ShowIcon(showIcons_);
    cancelButton_.SetIcon(showIcons_ ? ui::LoadResourceIcon(kCancelIcon) : ui::HICON{});
    cancelButton_.put_ShowIcon(showIcons_);
    LayOut();
    // GatherRecord reads the code back from this field, so it has to be filled even though the
    // clerk cannot type in it.
    codeField_.put_Text(code_);
    codeField_.put_Enabled(false);
    SetUpCodeField();
    return true;
  } catch (const com::ComError& e) {
    // The component's own error text is preferred; the exception's text serves when the component
    // has none.
    std::string text;
    basicInfo_->GetLastErrorText(&text);
    if (comErrorHandler_) {
      comErrorHandler_(com::ComError(e.hr(), text.empty() ? std::string(e.what()) : text));
      return false;
    }
    MessageBox(text.empty() ? std::string(e.what()) : text, caption,
               ui::MB_OK | ui::MB_ICONWARNING);
    return false;
  }
}

// Called inside the try block of StartPages, which catches what Check throws. The code rules are
// asked for as of today, while the date shown is the reference date given by the opener.
void CInputChokDlg::SetUpCodeField() {
  const int32_t today = nuvtools::Today();
  int16_t numeric = 0;
  Check(basicInfo_->IsNumericCode(kPartnerCodes, kCustomerGroup, today, &numeric));
  codeField_.put_ReadOnly(numeric != 0);
  if (numeric != 0) {
    int16_t length = 0;
    Check(basicInfo_->GetCodeLength(kPartnerCodes, kCustomerGroup, today, &length));
    codeField_.put_CharKind(1, length);
  }
  int16_t era = 0;
  Check(basicInfo_->GetEraForm(&era));
  dateText_.SetWindowText("更新基準日：" + CUtility::FormatDateText(era, referenceDate_));
}

// Everything is measured in character cells, so the layout follows the dialog font. With a cell of
// 8 by 16 a button is 84 wide: the register button spans 112 to 196, the cancel button 204 to 288,
// and the date starts at 296, which leaves one cell width between neighbours. The divisions are
// whole-number ones, so the order of the factors matters for odd widths.
void CInputChokDlg::LayOut() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  const int32_t field = 5 * h / 3;
  const int32_t button = 21 * w / 2;
  registerButton_.MoveWindow(14 * w, h, button, field);
  cancelButton_.MoveWindow(button + 15 * w, h, button, field);
  dateText_.MoveWindow(16 * w + 2 * button, h + h / 3, 15 * w, field);
  note_.MoveWindow(16 * w + 2 * button, 2 * h + h / 3, 10 * w, field);
  topLine_.MoveWindow(2 * w, 4 * h, 54 * w, h / 2);
  codeLabel_.MoveWindow(2 * w, 5 * h + h / 3, 5 * w, field);
  codeField_.MoveWindow(8 * w, 5 * h, 22 * (w / 2), field);
  selectorLabel_.MoveWindow(22 * (w / 2) + 12 * w, 5 * h + h / 3, 7 * w, field);
  selector_.MoveWindow(22 * (w / 2) + 20 * w, 5 * h, 8 * w, field);  // its list opens below
  bottomLine_.MoveWindow(2 * w, 7 * h, 54 * w, h / 2);
  tabs_.MoveWindow(2 * w, 9 * h, 53 * w, 34 * h);
}

void CInputChokDlg::OnOK() {
  // Enter moves on as Tab does; the dialog ends only by its register command.
}

void CInputChokDlg::Cancel() {
  EndDialog(ui::IDCANCEL);
}

// Shows one page and hides the other two, then brings the tab control into line. It serves both a
// click on a tab, where the tab is already right, and MoveFocus, where it may not be.
void CInputChokDlg::ShowPage(int32_t page) {
  ui::CDialog* pages[] = {matchPage_.get(), matchEmpPage_.get(), salesPage_.get()};
  for (int32_t i = 0; i < 3; ++i) {
    if (pages[i] != nullptr && pages[i]->IsWindow())
      pages[i]->ShowWindow(i == page ? ui::SW_SHOW : ui::SW_HIDE);
  }
  if (tabs_.GetCurSel() != page)
    tabs_.SetCurSel(page);
}

void CInputChokDlg::ShowStatusText(int32_t textId) {
  // An id of 0 leaves the text shown so far in place.
  if (textId != 0)
    SetStatusWindowText(CUtility::LoadMessageText(textId));
}

// Called by a page when one of its fields gets the focus. It keeps focusPosition_ right when the
// clerk clicks into a field, so the next Tab moves on from there.
void CInputChokDlg::FocusReported(int32_t position, int32_t statusTextId) {
  focusPosition_ = position;
  ShowStatusText(statusTextId);
}

void CInputChokDlg::OnSelectorChanged() {
  // Whatever is not the corporation line, a missing selection included, counts as an individual.
  personalityIndex_ = selector_.GetCurSel() == 1 ? 1 : 0;
  focus_.personalityIndex = personalityIndex_;
  const int16_t personality = Personality();
  matchPage_->SetPersonality(personality);
  matchEmpPage_->SetPersonality(personality);
  CChokInfo scratch;
  // The names and phone numbers are copied before the partner page is cleared for the new
  // personality; in the other order the contact page would have nothing to take over.
  matchPage_->CopyNamesAndPhones(scratch);
  matchPage_->ClearForPersonality(personality);
  matchEmpPage_->TakeOverFromPartner(personality, scratch);
}

// Parks the grid that a position belongs to. The person range stops short of kPersonTel, a plain
// field, and the gap at 6 likewise stands outside the partner grids' ranges.
void CInputChokDlg::ParkGridOf(int32_t position) {
  if ((position >= 0 && position <= 5) || (position >= 7 && position <= 13)) {
    matchPage_->ParkGrids();
  } else if (position >= chokfocus::kPersonFirst && position < chokfocus::kPersonTel) {
    matchEmpPage_->ParkGrid();
  }
}

void CInputChokDlg::OnSelectorFocus() {
  // Uses the position being left, so it must run before focusPosition_ is overwritten.
  ParkGridOf(focusPosition_);
  focusPosition_ = chokfocus::kSelector;
  ShowStatusText(kSelectorText);
}

void CInputChokDlg::OnTabChanged() {
  const int32_t page = tabs_.GetCurSel();
  ShowPage(page);
  FocusFirstOfPage(page);
}

// Starts from the position just before the page and steps forward once, so the page's first field
// is chosen by the same rules as any Tab. For the contact page the focus moves only when a
// corporation is selected.
void CInputChokDlg::FocusFirstOfPage(int32_t page) {
  if (page == 0) {
    MoveFocus(chokfocus::kSelector, 1);
  } else if (page == 1) {
    if (personalityIndex_ == 1)
      MoveFocus(chokfocus::kPartnerLast, 1);
  } else if (page == 2) {
    MoveFocus(chokfocus::kPersonLast, 1);
  }
}

// Handles only the selector and the two buttons; other positions are ignored, since fields on a
// page are reached through MoveFocus.
void CInputChokDlg::SetFocusToItem(int32_t item) {
  if (item == chokfocus::kSelector) {
    selector_.SetFocus();
    // Set after SetFocus, because OnSelectorFocus looks at the old position to find the grid to
    // park.
    focusPosition_ = item;
  } else if (item == chokfocus::kRegister) {
    registerButton_.SetFocus();
    focusPosition_ = item;
  } else if (item == chokfocus::kCancel) {
    cancelButton_.SetFocus();
    focusPosition_ = item;
  }
}

bool CInputChokDlg::StepOnArrow(uint32_t key, bool shift) {
  if (key != ui::VK_RIGHT && key != ui::VK_LEFT)
    return false;
  // Shift reverses the direction: Right alone and Shift+Left give +1, Left alone and Shift+Right
  // give -1.
  MoveFocus(focusPosition_, (key == ui::VK_RIGHT) != shift ? 1 : -1);
  return true;
}

// NextFocusPosition picks the target from the focus settings, and PageOfPosition says which page
// has to be shown first; a negative page means the selector or a button. Only the sign of `step`
// counts for the move, so a step of 2 from the postal code goes one stop forward without the
// address lookup.
void CInputChokDlg::MoveFocus(int32_t from, int32_t step) {
  if (!initialized_)
    return;  // no pages to move through
  // Leaving the postal code completes the address; when it did, the focus is on the street.
  if (from == chokfocus::kPostalCode && (step == 1 || step == -1) &&
      matchPage_->LookupFromPostalCode())
    return;
  const int32_t target = NextFocusPosition(focus_, from, step > 0 ? 1 : -1);
  const int32_t page = PageOfPosition(target);
  if (page < 0) {
    // Leaving a grid moves through a field first, so the cell being edited is committed.
    if ((from >= 0 && from <= 5) || (from >= 7 && from <= 13))
      matchPage_->SetFocusItem(chokfocus::kPostalCode);
    else if (from >= chokfocus::kPersonFirst && from < chokfocus::kPersonTel)
      matchEmpPage_->SetFocusItem(chokfocus::kPersonTel);
    SetFocusToItem(target);
    return;
  }
  if (tabs_.GetCurSel() != page)
    ShowPage(page);
  focusPosition_ = target;
  if (page == 0)
    matchPage_->SetFocusItem(target);
  else if (page == 1)
    matchEmpPage_->SetFocusItem(target);
  else
    salesPage_->SetFocusItem(target);
  // Set again because the page may report a focus change through FocusReported while it moves the
  // focus; the target has to stand at the end.
  focusPosition_ = target;
}

// Keys are looked at before the base dialog sees them, so Tab and Enter follow this dialog's own
// order across the pages. What HandleKey does not take goes on to the base class.
bool CInputChokDlg::PreTranslateMessage(ui::MSG* msg) {
  if ((msg->message == ui::WM_KEYDOWN || msg->message == ui::WM_SYSKEYDOWN) && HandleKey(*msg))
    return true;
  return ui::CNUVODialog::PreTranslateMessage(msg);
}

// Returns true when the key is used up. Alt+C, Alt+P and Alt+S stand for cancel, selector and
// register, and F12 without Shift registers too. Tab and Enter move forward, with Shift backward.
bool CInputChokDlg::HandleKey(const ui::MSG& msg) {
  const auto key = static_cast<uint32_t>(msg.wParam);
  const bool shift = ui::GetKeyState(ui::VK_SHIFT) < 0;
  if (msg.message == ui::WM_SYSKEYDOWN) {
    if (key == 'C') {
      Cancel();
    } else if (key == 'P') {
      SetFocusToItem(chokfocus::kSelector);  // the selector's focus handler parks the grids
    } else if (key == 'S') {
      focusPosition_ = chokfocus::kRegister;
      OnRegister();
    } else {
      return false;
    }
    return true;
  }
  if (key == ui::VK_F1 + 11 && !shift) {
    focusPosition_ = chokfocus::kRegister;
    OnRegister();
    return true;
  }
  if (key == ui::VK_RETURN) {
    // Enter on a button presses it.
    ui::CWnd* focus = ui::CWnd::GetFocus();
    if (focus == &registerButton_ || focus == &cancelButton_)
      return false;
  } else if (key != ui::VK_TAB) {
    return false;
  }
  MoveFocus(focusPosition_, shift ? -1 : 1);
  return true;
}

// Fixes the personality for good: the selector is disabled and the partner page's inputs are
// closed. The index is read from the selector first, since Personality() is derived from it, and
// partnerTakenOver tells the focus order about the change.
void CInputChokDlg::LockPartner() {
  selector_.EnableWindow(false);
  personalityIndex_ = selector_.GetCurSel() == 1 ? 1 : 0;
  focus_.personalityIndex = personalityIndex_;
  focus_.partnerTakenOver = 1;
  matchPage_->EnableInputs(Personality(), false);
}

void CInputChokDlg::FillReading(CNuvTbl2& grid, std::string_view readingCell, bool close) {
  if (!ValueText(grid.GetCellValue(0, readingCell, 0)).empty())
    return;
  // The reading comes from what the grid recorded while the name was typed, converted to the
  // company's reading mode.
  SetCellText(grid, readingCell, ConvertReadingForDisplay(grid.get_InputReading()));
  if (close)
    grid.CancelEdit();
}

// A limit that cannot be read as a number, or is 0, means no cut, and so does text that is not
// valid UTF-8. With a limit of 20, a longer text keeps its first 20 characters.
void CInputChokDlg::SetCellText(CNuvTbl2& grid, std::string_view cell, const std::string& text) {
  com::Variant limit;
  int32_t chars = 0;
  if (com::SUCCEEDED(grid.GetCellAttr(0, cell, ui::kAttrLimit, 0).ChangeType(com::VT_I4, limit)))
    chars = limit.i4();
  const std::string cut = chars > 0 && com::text::IsValidUtf8(text)
                              ? com::text::Left(text, static_cast<size_t>(chars))
                              : text;
  grid.SetCellValue(0, cell, 0, com::Variant(cut));
}

void CInputChokDlg::SetCellEditable(CNuvTbl2& grid, std::string_view cell, bool editable) {
  com::Variant style;
  int32_t bits = 0;
  if (com::SUCCEEDED(grid.GetCellAttr(0, cell, ui::kAttrStyle, 0).ChangeType(com::VT_I4, style)))
    bits = style.i4();
  // Only the lowest style bit is switched and the other bits are kept. The background colour
  // changes along with it, so a closed cell also looks closed.
  bits = editable ? (bits | 1) : (bits & ~1);
  grid.SetCellAttr(0, cell, ui::kAttrStyle, 0, com::Variant(bits));
  grid.SetCellAttr(0, cell, ui::kAttrTextColor1, 0, com::Variant("COLOR_TEXT_SINGLE"));
  grid.SetCellAttr(0, cell, ui::kAttrBackColor1, 0,
                   com::Variant(editable ? "COLOR_BACK_SINGLE" : "COLOR_3DFACE"));
}

std::string CInputChokDlg::ConvertReadingForDisplay(const std::string& text) const {
  return ReadingIn(readingMode_, text);
}

// Unlike the display form, trailing blanks are removed before the conversion.
std::string CInputChokDlg::ConvertReadingForStorage(const std::string& text) const {
  return ReadingIn(readingMode_, com::text::TrimRightBlanks(text));
}

// Any `which` other than 0 means the honorifics. The partner master is loaded as of the reference
// date, the honorifics with both dates 0.
components::IMasterReader* CInputChokDlg::Reader(int32_t which) {
  components::MasterReaderPtr& reader = which == 0 ? partnerReader_ : honorificReader_;
  if (reader)
    return reader.get();
  try {
    components::MasterReaderPtr made;
    Check(com::CreateInstance(components::kClsidMasterReader, made));
    if (which == 0)
      Check(made->LoadMaster(kMasterPartner, referenceDate_, referenceDate_));
    else
      Check(made->LoadMaster(kMasterHonorific, 0, 0));
    // Kept only after the load succeeded: a failed load leaves the member empty, and the next call
    // tries again from the start.
    reader = std::move(made);
    return reader.get();
  } catch (const com::ComError& e) {
    ShowComError(e.hr(), e.what());
    return nullptr;
  }
}

bool CInputChokDlg::OpenReference(components::IMasterReader& reader, ui::CWnd& button,
                                  ui::CWnd& page, int32_t fieldKind, const std::string& keyText) {
  // Starts at 1, the value for nothing found, so the window counts as opened only when the reader
  // says so.
  int32_t result = 1;
  const com::HRESULT hr =
      reader.OpenRef(fieldKind, com::Variant(keyText), 0, ui::ToWParam(page.GetSafeHwnd()),
                     ui::ToWParam(button.GetSafeHwnd()), &result);
  if (com::FAILED(hr)) {
    const auto info = com::GetErrorInfo();
    ShowComError(hr, info ? info->description : std::string());
    return false;
  }
  if (result == 1) {
    MessageBox(CUtility::LoadMessageText(kNothingFound), kTitle,
               ui::MB_OK | ui::MB_ICONINFORMATION);
    return false;
  }
  return true;
}

void CInputChokDlg::ShowComError(com::HRESULT hr, const std::string& description) {
  if (comErrorHandler_) {
    comErrorHandler_(description.empty() ? com::ComError(hr) : com::ComError(hr, description));
    return;
  }
  MessageBox(description.empty() ? com::ComError::DescribeHResult(hr) : description, caption_,
             ui::MB_OK | ui::MB_ICONWARNING);
}

// Reads the selector again rather than relying on the last change event, so the record and the
// focus settings agree with what is on the screen.
CChokInfo CInputChokDlg::GatherRecord() {
  CChokInfo info;
  info.code = codeField_.get_Text();
  personalityIndex_ = selector_.GetCurSel() == 1 ? 1 : 0;
  focus_.personalityIndex = personalityIndex_;
  info.personality = Personality();
  // Must come before SaveToRecord: it takes over the cell still being edited, whose new text could
  // otherwise be missing from the record.
  matchPage_->CommitGridEdit();
  matchPage_->SaveToRecord(info);
  matchEmpPage_->SaveToRecord(info);
  salesPage_->SaveToRecord(info);
  return info;
}

void CInputChokDlg::Refuse(const std::string& message, int32_t controlId) {
  MessageBox(message, kTitle, ui::MB_OK | ui::MB_ICONWARNING);
  for (ui::CWnd* child : GetChildren()) {
    if (child->GetDlgCtrlID() == controlId && child->IsWindowEnabled()) {
      child->SetFocus();
      break;
    }
  }
  matchPage_->ParkGrids();
  matchEmpPage_->ParkGrid();
  SetFocusToItem(chokfocus::kSelector);
}

// Serves the button, Alt+S and F12 alike. The checks on the typed data run before any registration
// component is created, so a refused record never reaches it.
bool CInputChokDlg::OnRegister() {
  focusPosition_ = chokfocus::kRegister;
  // A dialog whose pages did not start has nothing to register.
  if (!initialized_)
    return false;
  const CChokInfo info = GatherRecord();
  try {
    info.Validate(referenceDate_);
  } catch (const CInvalidException& invalid) {
    Refuse(invalid.Message(), invalid.ControlId());
    return false;
  } catch (const com::ComError& e) {
    ShowComError(e.hr(), e.what());
    return false;
  }
  ui::CWaitCursor wait;
  try {
    com::ComPtr<components::IMasterRegistration> registration;
    Check(com::CreateInstance(components::kClsidMasterRegistration, registration));
    const std::optional<int32_t> start = SettleStartDate(*registration, info);
    // The clerk declined the question about the earlier period: nothing is stored and the dialog
    // stays open.
    if (!start)
      return false;
    return StoreRows(*registration, info, *start);
  } catch (const com::ComError& e) {
    ShowComError(e.hr(), e.what());
    return false;
  }
}

// A code that is free for the reference date takes the ordinary start date. Otherwise the clerk is
// asked whether to register from the period after the existing data, and that period's first day
// is returned.
std::optional<int32_t> CInputChokDlg::SettleStartDate(components::IMasterRegistration& registration,
                                                      const CChokInfo& info) {
  com::Variant next;
  int16_t free = 1;
  Check(registration.CheckCodePeriod(info.code, referenceDate_, &next, &free));
  if (free != 0)
    return NewCodeStartDate();
  int16_t era = 0;
  Check(basicInfo_->GetEraForm(&era));
  com::Variant date;
  const int32_t nextDate = com::SUCCEEDED(next.ChangeType(com::VT_I4, date)) ? date.i4() : 0;
  // The question names the last day of the existing period, one day before the next one starts:
  // 20240401 is shown as 31 March 2024. Without a valid next date this part of the sentence stays
  // empty.
  const std::string until = nuvtools::IsValidDate(nextDate)
                                ? CUtility::FormatDateText(era, nuvtools::AddDays(nextDate, -1))
                                : std::string();
  const std::string question = "指定したコードをもつデータが " + until +
                               " 以前の使用期間に登録されています。それ以降の期間から登録して"
                               "よろしいですか。";
  if (MessageBox(question, caption_, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
    return std::nullopt;
  // With no next date given, the clerk's consent leads to the same start date as for a new code.
  if (nextDate > 0)
    return nextDate;
  return NewCodeStartDate();
}

// The period depends on the code length valid at the reference date, so the length is asked for
// first. Of the two values returned, the first is the start date.
int32_t CInputChokDlg::NewCodeStartDate() {
  com::ComPtr<components::IBasicInfo> info;
  Check(com::CreateInstance(components::kClsidBasicInfo, info));
  int16_t length = 0;
  Check(info->GetCodeLength(kPartnerCodes, kCustomerGroup, referenceDate_, &length));
  int32_t first = 0;
  int32_t second = 0;
  Check(info->GetNewCodePeriod(kPartnerCodes, kCustomerGroup, length, &first, &second));
  return first;
}

bool CInputChokDlg::StoreRows(components::IMasterRegistration& registration, const CChokInfo& info,
                              int32_t startDate) {
  const ChokMasterRows rows = BuildMasterRows(info);
  com::Variant out;
  // Starts as not registered; only a 0 written by the component counts as success.
  int16_t result = 1;
  Check(registration.RegisterCustomer(rows.customer.get(), rows.partner.get(), rows.contact.get(),
                                      rows.personPartner.get(), rows.personExtension.get(),
                                      rows.personContact.get(), startDate, computerName_,
                                      GetProgramId(), kVendorType, &out, &result));
  if (result != 0) {
    // Nothing was registered: the code is taken for that period.
    int16_t era = 0;
    // Left unchecked on purpose of the message below: an exception here would replace the notice
    // that the code is taken.
    basicInfo_->GetEraForm(&era);
    MessageBox(CUtility::LoadMessageFormat(737, CUtility::FormatDateText(era, startDate)), caption_,
               ui::MB_OK | ui::MB_ICONWARNING);
    EndDialog(ui::IDCANCEL);
    return false;
  }
  // The rows are stored: the dialog ends with OK whatever the refresh says, so the code is
  // never registered twice.
  RefreshReferences();
  EndDialog(ui::IDOK);
  return true;
}

// Reloads the honorifics after a registration, creating the reader if no page has needed it yet.
// It catches its own errors: one that escaped would pass StoreRows before EndDialog, and the
// dialog would stay open with the rows already stored.
void CInputChokDlg::RefreshReferences() {
  try {
    if (!honorificReader_)
      Check(com::CreateInstance(components::kClsidMasterReader, honorificReader_));
    Check(honorificReader_->LoadMaster(kMasterHonorific, 0, 0));
  } catch (const com::ComError& e) {
    ShowComError(e.hr(), e.what());
  }
}

}  // namespace nuvclient
