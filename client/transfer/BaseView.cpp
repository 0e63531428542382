/*
 * Runs the form that imports and exports general-purpose data files. The function number sets the
 * direction; OnInitialUpdate fills the controls from the document's settings and lays out those
 * the flags ask for. OnExecute gathers the fields back into the document and lets its slip type do
 * the work, with dialogs for an import. While runState_ is not 0, pane requests are held back and
 * close requests refused, and OnExecute deals with them when the run returns. lastFocus_ remembers
 * where the clerk was, for the return from dialogs and for the F8 reference.
 */
#include "client/transfer/BaseView.h"

#include <QAbstractButton>
#include <exception>
#include <filesystem>
#include <utility>

#include "client/common/ControlMessages.h"
#include "client/common/MessageBoxes.h"
#include "client/slipkit/ReferenceFilters.h"
#include "client/slipkit/ScreenFont.h"
#include "client/transfer/ButtonIcons.h"
#include "client/transfer/FileOpener.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/JX500Doc.h"
#include "client/transfer/PaneSwitch.h"
#include "client/transfer/ResultDlg.h"
#include "client/transfer/StatusDlg.h"
#include "client/transfer/TransDlg.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Static.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "platform/win/Registry.h"

namespace transfer {

namespace {

constexpr int32_t kFileNameId = 19000;
constexpr int32_t kExecuteId = 19001;
constexpr int32_t kLogId = 19002;
constexpr uint32_t kKeyF6 = ui::VK_F1 + 5;
constexpr ui::UINT kCmdHelp = 32775;
// The import's and the export's topics in the help, by the host module the screen was opened from.
constexpr int32_t kHelpTopics[2] = {13010001, 14010001};
constexpr int32_t kFormatGroupId = 19028;
constexpr int32_t kFormatIds[] = {19003, 19004, 19005, 19006};
constexpr int32_t kCharCodeGroupId = 19027;
constexpr int32_t kCharCodeIds[] = {19007, 19008, 19009, 19010};
constexpr const char* kFormats[] = {"CSV", "カンマ区切り", "TAB区切り", "スペース合わせ"};
constexpr const char* kCharCodes[] = {"実行時に自動で判定する", "Unicode(UTF8)", "Unicode(UTF16)",
                                      "Shift-JIS"};
// Labels and patterns alternate, separated by NUL characters, so the length has to travel with the
// text.
constexpr char kFilter[] =
    "汎用データファイル(*.txt, *.csv)\0*.txt;*.csv\0すべてのファイル(*.*)\0*.*\0";
constexpr char kImportCaption[] = "汎用データ受入";
constexpr char kLogCaption[] = "汎用データの受け入れ";
constexpr int32_t kMsgNoFileName = 651;
constexpr int32_t kMsgExecute = 1689;
constexpr int32_t kMsgLog = 1690;
constexpr int32_t kMsgFileName = 2650;
constexpr int32_t kMsgFormat = 2651;
constexpr int32_t kMsgCharCode = 2653;
constexpr int32_t kMsgExport = 6;
constexpr int32_t kMsgExportFile = 5588;
constexpr int32_t kMsgSlipNumbers = 5589;
constexpr int32_t kMsgDates = 5590;
constexpr int32_t kMsgCodes = 2985;
constexpr int32_t kMsgCloseDuringExport = 5177;
constexpr char kAskStopImportAndClose[] = "データの受入を実行中です。中止して画面を閉じますか？";
constexpr char kScreenCaption[] = "汎用データの受入・作成";
constexpr ui::UINT kCmdOpenRef = 32773;
constexpr ui::UINT kMsgPaneRequest = 33424;

constexpr int32_t kConditionsGroupId = 19025;
constexpr int32_t kDateFromId = 19023;
constexpr int32_t kDateToId = 19024;
constexpr int32_t kSlipNumbersId = 19058;
// Department, employee, partner, product: from and to fields, their lookup buttons, their
// labels, and the "～" between them.
constexpr int32_t kCodeIds[4][2] = {{19015, 19016}, {19021, 19022}, {19017, 19018}, {19019, 19020}};
constexpr int32_t kLookupIds[4][2] = {
    {19042, 19047}, {19043, 19048}, {19044, 19049}, {19045, 19050}};
// Date, slip number, department, employee, partner, product.
constexpr int32_t kLabelIds[6] = {19035, 19036, 19037, 19038, 19039, 19040};
constexpr const char* kLabels[6] = {"年月日(&D)",       "伝票番号(&N)",     "部門コード(&B)",
                                    "担当者コード(&T)", "相手先コード(&A)", "商品コード(&S)"};
// Date, department, employee, partner, product.
constexpr int32_t kTildeIds[5] = {19029, 19030, 19031, 19034, 19032};

// The labels of the date, slip number and partner rows of exports 51 to 59.
struct ExportLabels {
  const char* date;
  const char* number;
  const char* partner;
};
// The row order is fixed by the function number: f - 51 is the index, so 55 takes the fifth row.
constexpr ExportLabels kExportLabels[9] = {
    {"見積伝票日付(&D)", "見積番号(&N)", "得意先コード(&A)"},
    {"受注伝票日付(&D)", "受注番号(&N)", "得意先コード(&A)"},
    {"販売出荷伝票日付(&D)", "伝票番号(&N)", "得意先コード(&A)"},
    {"売上伝票日付(&D)", "伝票番号(&N)", "得意先コード(&A)"},
    {"入金伝票日付(&D)", "伝票番号(&N)", "得意先コード(&A)"},
    {"発注伝票日付(&D)", "注文番号(&N)", "仕入先コード(&A)"},
    {"仕入伝票日付(&D)", "伝票番号(&N)", "仕入先コード(&A)"},
    {"支払伝票日付(&D)", "伝票番号(&N)", "支払先コード(&A)"},
    {"出荷伝票日付(&D)", "伝票番号(&N)", "出荷先コード(&A)"},
};

constexpr int32_t kFirstSlip = 1;
constexpr int32_t kLastSlip = 99'999'999;
constexpr int32_t kDepartmentEditStyle = 16423;
constexpr size_t kDepartmentCharacters = 6;
constexpr int32_t kLookupIcon = 143;
constexpr uint32_t kCloseWaitMilliseconds = 500;
constexpr char kClientKey[] = "SOFTWARE\\Nuv\\NUVO\\CLIENT";
constexpr size_t kOutputFolderCharacters = 260;

// The index of the checked radio, 0 when none.
int32_t CheckedIndex(const nuvclient::CButtonEx (&radios)[4]) {
  for (int32_t i = 0; i < 4; ++i) {
    if (radios[i].GetCheck() != 0)
      return i;
  }
  return 0;
}

int32_t Scaled(com::Currency value) {
  // Gives whole units. The slip numbers read through it are limited to 99,999,999 and so fit in 32
  // bits.
  return static_cast<int32_t>(value.raw() / com::Currency::kScale);
}

com::Currency Unscaled(int32_t value) {
  return com::Currency::Int(value);
}

// The last component of a path, and whether a text could name more than one component or a
// parent folder.
bool IsPlainName(const std::string& name) {
  // Two dots are refused wherever they stand, so "a..b" is no plain name either.
  return !name.empty() && name != "." && name.find("..") == std::string::npos &&
         name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// Connects messages and control events to their handlers before the form's controls are made. The
// handlers therefore look up the document and the windows when they run, not here.
CBaseView::CBaseView() : ui::CFormView(kFormId), opener_(DesktopOpener()) {
  OnEventDo<ui::ButtonEvents::Click>(kExecuteId, [this] { OnExecute(); });
  OnEventDo<ui::ButtonEvents::Click>(kLogId, [this] { OnShowLogFolder(); });
  OnMessage(nuvclient::NUVM_BUTTONFOCUS, &CBaseView::OnButtonFocus);
  OnMessage(kMsgPaneRequest, &CBaseView::OnPaneRequest);
  OnMessage(components::kMsgReferenceChosen, &CBaseView::OnLookupResult);
  OnMessage(components::kMsgReferenceClosed, &CBaseView::OnLookupClosed);
  OnMessage(ui::kMsgCloseRequest, [this](ui::WPARAM, ui::LPARAM) { return OnQueryClose(); });
  OnMessage(ui::kMsgHostValue, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
    if (CJX500Doc* doc = GetDocument())
      doc->SetHostValue(static_cast<int32_t>(wParam));
    return 0;
  });
  OnCommand(kCmdHelp, [this] {
    const CJX500Doc* doc = GetDocument();
    ui::UserProfile::OpenHelp(GetSafeHwnd(), kHelpTopics[doc != nullptr ? doc->ModuleSlot() : 0]);
  });
  // The view itself never keeps the focus: it goes back to the control that had it last.
  OnMessage(ui::WM_SETFOCUS, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    // The remembered control may have lost its window, so the handle is checked before the focus
    // goes there.
    if (lastFocus_ != nullptr && lastFocus_->GetSafeHwnd() != ui::HWND{})
      lastFocus_->SetFocus();
    return 0;
  });
  OnCommand(kCmdOpenRef, [this] { OnOpenRef(); });
  OnUpdateCommandUI(kCmdOpenRef, [this](ui::CCmdUI& cmd) { cmd.Enable(OnUpdateOpenRef()); });
  // The subtraction turns the id into a radio index (19005 gives 2), so the ids of a group must
  // stay consecutive and in the order of its radios.
  OnCommandRange(kFormatIds[0], kFormatIds[3], [this](ui::UINT id) {
    CheckOnly(formats_, static_cast<int32_t>(id) - kFormatIds[0]);
  });
  OnCommandRange(kCharCodeIds[0], kCharCodeIds[3], [this](ui::UINT id) {
    CheckOnly(charCodes_, static_cast<int32_t>(id) - kCharCodeIds[0]);
  });
  for (const int32_t id : {kDateFromId, kDateToId}) {
    OnEventDo<ui::DateEvents::FocusGained>(id, [this, id] {
      ShowStatusText(kMsgDates);
      lastFocus_ = GetDlgItem(id);
    });
    OnEventDo<ui::DateEvents::FocusLost>(id, [this] { OnDateLostFocus(); });
  }
  OnEventDo<ui::NumSetEvents::FocusGained>(kSlipNumbersId, [this](int32_t) {
    ShowStatusText(kMsgSlipNumbers);
    lastFocus_ = &slipNumbers_;
  });
  OnEventDo<ui::NumSetEvents::ValueChanged>(kSlipNumbersId,
                                            [this](int32_t part) { OnSlipNumberLeft(part); });
  // The captured pair and side identify the field: pair picks the master, side 0 is the from field
  // and side 1 the to field. They are captured by value because the loop variables are gone when
  // the event comes.
  for (int32_t pair = 0; pair < 4; ++pair) {
    for (int32_t side = 0; side < 2; ++side) {
      OnEventDo<ui::EditEvents::FocusGained>(kCodeIds[pair][side], [this, pair, side] {
        ShowStatusText(kMsgCodes);
        lastFocus_ = &codes_[pair][side];
      });
      OnEventDo<ui::EditEvents::FocusLost>(kCodeIds[pair][side],
                                           [this, pair, side] { OnCodeLostFocus(pair, side); });
      OnEventDo<ui::ButtonEvents::Click>(kLookupIds[pair][side],
                                         [this, pair, side] { OnLookupClicked(pair, side); });
    }
  }
}

// The two radio groups lie on the same form, so each keeps its own choice rather than the
// toolkit making all eight one group.
void CBaseView::CheckOnly(nuvclient::CButtonEx (&radios)[4], int32_t index) {
  // An index outside 0 to 3 would clear the whole group; the callers pass an id's offset or a
  // value ShowSettings has limited.
  for (int32_t i = 0; i < 4; ++i)
    radios[i].SetCheck(i == index ? 1 : 0);
}

CBaseView::~CBaseView() {
  // Destroying a joinable std::thread ends the program, so the wait is joined here. That can block
  // until the output object has been let go.
  JoinCloseWait();
}

void CBaseView::JoinCloseWait() {
  if (closeWait_.joinable())
    closeWait_.join();
}

CJX500Doc* CBaseView::GetDocument() const {
  // Null when there is no document or it is of another type, which is why most callers test the
  // result.
  return dynamic_cast<CJX500Doc*>(ui::CView::GetDocument());
}

int32_t CBaseView::Direction() const {
  const int32_t f = GetFunctionNo();
  if (f >= 1 && f <= 9)
    return kDirectionImport;
  if (f >= 51 && f <= 59)
    return kDirectionExport;
  return 100000;
}

void CBaseView::OnCreateControls() {
  const ui::CRect none{};
  fileName_.Create("", 0, none, this, kFileNameId);
  execute_.Create("", 0, none, this, kExecuteId);
  log_.Create("", 0, none, this, kLogId);
  formatGroup_.Create("汎用データ形式(&F)", ui::BS_GROUPBOX, none, this, kFormatGroupId);
  for (int32_t i = 0; i < 4; ++i)
    formats_[i].Create(kFormats[i], ui::BS_AUTORADIOBUTTON, none, this, kFormatIds[i]);
  charCodeGroup_.Create("受入対象ファイルの文字コード(&C)", ui::BS_GROUPBOX, none, this,
                        kCharCodeGroupId);
  for (int32_t i = 0; i < 4; ++i)
    charCodes_[i].Create(kCharCodes[i], ui::BS_AUTORADIOBUTTON, none, this, kCharCodeIds[i]);
  conditionsGroup_.Create("作成条件", ui::BS_GROUPBOX, none, this, kConditionsGroupId);
  for (int32_t i = 0; i < 6; ++i)
    labels_[i].Create(kLabels[i], ui::SS_LEFT, none, this, kLabelIds[i]);
  dateFrom_.Create("", 0, none, this, kDateFromId);
  tildes_[0].Create("～", ui::SS_CENTER, none, this, kTildeIds[0]);
  dateTo_.Create("", 0, none, this, kDateToId);
  slipNumbers_.Create("", 0, none, this, kSlipNumbersId);
  for (int32_t pair = 0; pair < 4; ++pair) {
    codes_[pair][0].Create("", 0, none, this, kCodeIds[pair][0]);
    lookups_[pair][0].Create("", 0, none, this, kLookupIds[pair][0]);
    tildes_[pair + 1].Create("～", ui::SS_CENTER, none, this, kTildeIds[pair + 1]);
    codes_[pair][1].Create("", 0, none, this, kCodeIds[pair][1]);
    lookups_[pair][1].Create("", 0, none, this, kLookupIds[pair][1]);
  }
  // Every control starts hidden; the layout shows those the view's flags ask for.
  for (ui::CWnd* control : GetChildren())
    control->ShowWindow(ui::SW_HIDE);
  for (int32_t i = 0; i < 4; ++i) {
    for (nuvclient::CButtonEx* radio : {&formats_[i], &charCodes_[i]}) {
      // Qt treats sibling radio buttons as one exclusive group, so checking a format would clear
      // the character code. With that switched off, CheckOnly alone keeps one choice in each
      // group.
      if (auto* button = qobject_cast<QAbstractButton*>(radio->widget()))
        button->setAutoExclusive(false);
    }
  }
}

// The order matters: the document gets the function number before InitControls asks it for
// settings and slip type, and the font is measured before LayoutControls, which works in character
// cells. The focus is set last, when the file name has been filled and placed.
void CBaseView::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  CJX500Doc* doc = GetDocument();
  if (doc != nullptr) {
    doc->AttachView(GetFunctionNo());
    // The pane's requests reach whichever view the screen shows.
    doc->IndexPane().SetNotifyWnd(this);
  }
  font_ = ui::CFont(ui::UserProfile::ScreenFont());
  SetFont(font_, false);
  for (ui::CWnd* control : GetChildren())
    control->SetFont(font_, false);
  MeasureFont();
  InitControls();
  LayoutControls(GetLayoutFlags());
  fileName_.SetFocus();
  lastFocus_ = &fileName_;
}

void CBaseView::MeasureFont() {
  const slipkit::CharacterCell cell = slipkit::MeasureCell(*this, font_);
  cellW_ = cell.width;
  cellH_ = cell.height;
}

void CBaseView::InitControls() {
  fileName_.put_Caption("汎用データ・ファイル名(&Y)");
  fileName_.put_Mode(0);
  // The explicit length keeps the text whole: a view made from the bare pointer would end at the
  // first NUL. The - 1 leaves out just the literal's own terminator.
  fileName_.put_Filter(std::string_view(kFilter, sizeof kFilter - 1));
  execute_.put_Text("実行(&X)...");
  GiveButtonIcon(execute_, 150);
  log_.put_Text("ログ(&W)...");
  GiveButtonIcon(log_, 214);
  CJX500Doc* doc = GetDocument();
  const HanyoSettings settings = doc != nullptr ? doc->GetScreenSettings() : DefaultSettings();
  ShowSettings(settings);
  if (Direction() == kDirectionExport)
    InitExportControls(settings);
}

void CBaseView::InitExportControls(const HanyoSettings& settings) {
  const int32_t f = GetFunctionNo();
  // Called for exports alone, so f is 51 to 59 and the index stays within 0 to 8.
  const ExportLabels& labels = kExportLabels[f - 51];
  labels_[0].SetWindowText(labels.date);
  labels_[1].SetWindowText(labels.number);
  labels_[4].SetWindowText(labels.partner);
  for (auto& pair : lookups_) {
    for (nuvclient::CNuvButton& button : pair)
      GiveButtonIcon(button, kLookupIcon, true);
  }
  CJX500Doc* doc = GetDocument();
  CHanyoBase* slipType = doc != nullptr ? doc->SlipType() : nullptr;
  // With the service flag set the clerk gives no file name; GatherSettings then takes the path
  // from HostedExportPath.
  if (slipType != nullptr && slipType->ServiceFlag() != 0) {
    fileName_.put_Text("");
    fileName_.EnableWindow(false);
  }
  CodeAttributes* attributes = doc != nullptr ? doc->Attributes() : nullptr;
  int32_t firstDate = 0;
  bool western = false;
  // If a read fails, the screen still opens after the warning: firstDate 0 leaves the range unset,
  // and western stays false, which gives era dates.
  try {
    if (attributes != nullptr) {
      firstDate = attributes->FirstAllowedDate();
      western = attributes->IsWesternCalendar();
    }
  } catch (const std::exception& error) {
    ShowWarning(error.what(), kScreenCaption);
  }
  for (nuvclient::CNuvDateTimeCtrl* date : {&dateFrom_, &dateTo_}) {
    date->put_DateStyle(western ? ui::INuvDateControl::kWestern : ui::INuvDateControl::kEra);
    if (firstDate > 0)
      date->SetRange(firstDate, nuvclient::CNuvDateTimeCtrl::kHighestDate);
  }
  dateFrom_.SetPartner(1, dateTo_.GetSafeHwnd());
  dateTo_.SetPartner(2, dateFrom_.GetSafeHwnd());
  slipNumbers_.put_MinValue(Unscaled(kFirstSlip));
  slipNumbers_.put_MaxValue(Unscaled(kLastSlip));
  slipNumbers_.put_Setting5(1);
  slipNumbers_.put_Setting6(1);
  slipNumbers_.put_Digits(8);
  // The code lengths are set before the saved codes go in below, so the fields already have their
  // limits for the saved end date.
  UpdateCodeAttributes(settings.dateTo);
  codes_[kDepartment][0].put_InputKind(kDepartmentEditStyle);
  codes_[kDepartment][1].put_InputKind(kDepartmentEditStyle);
  // 0 stands for no date, and the field is then left as it was created.
  if (settings.dateFrom != 0)
    dateFrom_.put_Date(settings.dateFrom);
  if (settings.dateTo != 0)
    dateTo_.put_Date(settings.dateTo);
  slipNumbers_.put_Value(0, Unscaled(settings.slipFrom));
  slipNumbers_.put_Value(1, Unscaled(settings.slipTo));
  const std::pair<const std::string*, const std::string*> texts[4] = {
      {&settings.departmentFrom, &settings.departmentTo},
      {&settings.employeeFrom, &settings.employeeTo},
      {&settings.partnerFrom, &settings.partnerTo},
      {&settings.productFrom, &settings.productTo}};
  for (int32_t pair = 0; pair < 4; ++pair) {
    codes_[pair][0].put_Text(*texts[pair].first);
    codes_[pair][1].put_Text(*texts[pair].second);
  }
}

void CBaseView::ShowSettings(const HanyoSettings& settings) {
  const bool import = Direction() == kDirectionImport;
  fileName_.put_Text(import ? settings.importFile : settings.exportFile);
  fileName_.put_Mode(import ? 3 : 0);
  // A stored value outside 1 to 3 falls back to the first radio, so 7 selects CSV just as 0 does.
  const auto pick = [](int32_t value) { return value >= 1 && value <= 3 ? value : 0; };
  CheckOnly(formats_, pick(settings.separatorForm));
  CheckOnly(charCodes_, pick(settings.charCode));
}

// The flags pick the blocks: 1 the file name and the two buttons, 2 the formats, 4 an import's
// character codes, 16 or 32 an export's conditions. y carries the top of the next block down the
// form, so a block left out leaves no gap.
void CBaseView::LayoutControls(int32_t flags) {
  const int32_t cx = cellW_;
  const int32_t cy = cellH_;
  int32_t y = cy;
  if ((flags & 1) != 0) {
    fileName_.MoveWindow(cx, cy, 20 * cx, 4 * cy);
    execute_.MoveWindow(23 * cx, cy, 10 * cx, 5 * cy / 3);
    // The log button goes two thirds of a line below the execute button: with cy = 18 the button
    // is 30 high and y2 is 18 + 30 + 12 = 60.
    const auto y2 = static_cast<int32_t>(cy + 5 * cy / 3 + cy * 0.6666667);
    log_.MoveWindow(23 * cx, y2, 10 * cx, 5 * cy / 3);
    for (ui::CWnd* control : {static_cast<ui::CWnd*>(&fileName_), static_cast<ui::CWnd*>(&execute_),
                              static_cast<ui::CWnd*>(&log_)})
      control->ShowWindow(ui::SW_SHOW);
    y += 5 * cy;
  }
  if ((flags & 2) != 0)
    y = LayoutRadioGroup(formatGroup_, formats_, y);
  // This block and the conditions start at the same y; the direction lets at most one of them be
  // placed.
  if (Direction() == kDirectionImport && (flags & 4) != 0)
    LayoutRadioGroup(charCodeGroup_, charCodes_, y);
  if (Direction() == kDirectionExport && (flags & (16 | 32)) != 0)
    LayoutConditions(flags, y);
}

// Returns the top for the next block. With cy = 18 a row is 27 high and the box 18 + 135 = 153;
// the radios start at y + 27 and the result is y + 162, which leaves 9 below the box.
int32_t CBaseView::LayoutRadioGroup(ui::CButton& group, nuvclient::CButtonEx (&radios)[4],
                                    int32_t y) {
  const int32_t cx = cellW_;
  const int32_t cy = cellH_;
  group.MoveWindow(cx, y, 20 * cx, cy + (3 * cy / 2) * 5);
  group.ShowWindow(ui::SW_SHOW);
  y += 3 * cy / 2;
  for (nuvclient::CButtonEx& radio : radios) {
    radio.MoveWindow(2 * cx, y, 18 * cx, 3 * cy / 2);
    radio.ShowWindow(ui::SW_SHOW);
    y += 3 * cy / 2;
  }
  return y + 3 * cy / 2;
}

// The condition block: a row for the dates, the slip numbers and each code pair (products only
// with bit 16), label, from field, lookup button, "～", to field, lookup button.
int32_t CBaseView::LayoutConditions(int32_t flags, int32_t y) {
  const int32_t cx = cellW_;
  const int32_t cy = cellH_;
  const bool products = (flags & 16) != 0;
  const int32_t rowHeight = 3 * cy / 2;
  const int32_t step = 3 * cy / 2 + cy / 2;
  // The box is sized for nine rows with products and eight without, so a new condition row needs
  // this count changed too.
  conditionsGroup_.MoveWindow(cx, y, 35 * cx, cy + rowHeight * (products ? 9 : 8));
  conditionsGroup_.ShowWindow(ui::SW_SHOW);
  // The columns build on each other: with cx = 8, h is 100, the first button 172, the "～" 192, the
  // second field 204 and its button 276. The 16 is the lookup button's width in pixels and does
  // not grow with the font.
  const int32_t h = cx + cx / 2 + 11 * cx;
  const int32_t firstButton = h + 9 * cx;
  const int32_t tilde = h + 9 * cx + 16 + cx / 2;
  const int32_t second = tilde + cx + cx / 2;
  const int32_t secondButton = second + 9 * cx;
  const auto place = [](ui::CWnd& control, int32_t x, int32_t top, int32_t w, int32_t ht) {
    control.MoveWindow(x, top, w, ht);
    control.ShowWindow(ui::SW_SHOW);
  };
  int32_t row = y + step;
  place(labels_[0], 2 * cx, row, 10 * cx, rowHeight);
  place(dateFrom_, h, row, 10 * cx, rowHeight);
  place(tildes_[0], tilde, row, cx, rowHeight);
  place(dateTo_, second, row, 10 * cx, rowHeight);
  row += step;
  place(labels_[1], 2 * cx, row, 8 * cx, rowHeight);
  // One control holds both slip numbers, so it spans the row and has no separate "～". It starts
  // half a line higher than its label and is that much taller.
  place(slipNumbers_, h - cx / 2, row - cy / 2, 35 * cx + cx / 2 - h - 1, cy / 2 + 3 * cy / 2);
  for (int32_t pair = 0; pair < (products ? 4 : 3); ++pair) {
    row += step;
    place(labels_[pair + 2], 2 * cx, row, 8 * cx, rowHeight);
    place(codes_[pair][0], h, row, 9 * cx, rowHeight);
    place(lookups_[pair][0], firstButton, row, 16, rowHeight);
    place(tildes_[pair + 1], tilde, row, cx, rowHeight);
    place(codes_[pair][1], second, row, 9 * cx, rowHeight);
    place(lookups_[pair][1], secondButton, row, 16, rowHeight);
  }
  return row + step;
}

// The hosted site's export file: <output folder>/<area id>/<login user id>/<file name> of the
// name the clerk gave; "" when any part would lead outside the output folder.
std::string CBaseView::HostedExportPath() const {
  namespace fs = std::filesystem;
  std::string folder = com::text::Left(
      win::Registry::GetString(win::RegistryRoot::CurrentUser, kClientKey, "OutputFolder")
          .value_or(""),
      kOutputFolderCharacters);
  nuvtools::NormalizeInPlace(folder, nuvtools::kNormalizeTrim);
  const std::string userId = ui::UserProfile::LoginUserId();
  const std::string area = GetAreaText();
  if (folder.empty() || !IsPlainName(userId) || !IsPlainName(area))
    return {};
  const fs::path base = fs::path(folder).lexically_normal();
  const fs::path path = (base / area / userId).lexically_normal();
  // The paths are compared component by component: the result is accepted when the whole base
  // folder is its beginning, so a neighbour such as "out2" does not count as lying in "out".
  const auto [end, rest] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
  if (end != base.end())
    return {};
  return path.string();
}

// Starts from the defaults, not from the earlier settings, so in an import the export conditions
// handed on are default ones. The result is also stored in the document, so a call changes state
// beyond its return value.
HanyoSettings CBaseView::GatherSettings() {
  HanyoSettings settings = DefaultSettings();
  CJX500Doc* doc = GetDocument();
  CHanyoBase* slipType = doc != nullptr ? doc->SlipType() : nullptr;
  const bool exporting = Direction() == kDirectionExport;
  if (exporting && slipType != nullptr && slipType->ServiceFlag() != 0)
    settings.exportFile = HostedExportPath();
  else if (exporting)
    settings.exportFile = fileName_.get_Text();
  else
    settings.importFile = fileName_.get_Text();
  settings.separatorForm = CheckedIndex(formats_);
  settings.charCode = CheckedIndex(charCodes_);
  if (exporting) {
    settings.exportSlipKind = static_cast<int16_t>(GetExportSlipKind());
    settings.dateFrom = dateFrom_.get_Date();
    settings.dateTo = dateTo_.get_Date();
    settings.slipFrom = Scaled(slipNumbers_.get_Value(0));
    settings.slipTo = Scaled(slipNumbers_.get_Value(1));
    settings.departmentFrom = codes_[kDepartment][0].get_Text();
    settings.departmentTo = codes_[kDepartment][1].get_Text();
    settings.employeeFrom = codes_[kEmployee][0].get_Text();
    settings.employeeTo = codes_[kEmployee][1].get_Text();
    settings.partnerFrom = codes_[kPartner][0].get_Text();
    settings.partnerTo = codes_[kPartner][1].get_Text();
    settings.productFrom = codes_[kProduct][0].get_Text();
    settings.productTo = codes_[kProduct][1].get_Text();
  }
  if (doc != nullptr)
    doc->PutScreenSettings(settings);
  return settings;
}

// Returning true ends the message here. The keys that move the focus out of the form or onto a
// field are taken before the base class sees them; the rest goes on to it.
bool CBaseView::PreTranslateMessage(ui::MSG* msg) {
  if (msg->message == ui::WM_KEYDOWN && msg->wParam == kKeyF6) {
    FocusIndexPane();
    return true;
  }
  if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_TAB &&
      ui::GetKeyState(ui::VK_SHIFT) < 0 && ui::CWnd::GetFocus() == &fileName_ &&
      !fileName_.BrowseHasFocus()) {
    // Back from the form's first field; from its browse button the walk goes back to the name.
    FocusIndexPane();
    return true;
  }
  // A system key is one pressed with Alt, and a negative key state means held down, so Ctrl+Alt
  // combinations are left alone.
  if (msg->message == ui::WM_SYSKEYDOWN && ui::GetKeyState(ui::VK_CONTROL) >= 0) {
    const auto key = static_cast<uint32_t>(msg->wParam);
    if (key == 'W') {
      // ログ(W): the view's button before the frame's ウィンドウ(W) menu, pressed as a button's
      // mnemonic presses it (the keyboard goes to the button).
      log_.SetFocus();
      OnShowLogFolder();
      return true;
    }
    if (ui::CWnd* field = MnemonicTarget(key)) {
      field->SetFocus();
      return true;
    }
  }
  return ui::CFormView::PreTranslateMessage(msg);
}

// Gives the control for an Alt letter, matching the letters shown in the labels. A hidden or
// disabled control gives null, so Alt+D in an import, where the dates are hidden, stays free for
// the base class.
ui::CWnd* CBaseView::MnemonicTarget(uint32_t letter) {
  const auto shown = [](ui::CWnd& control) -> ui::CWnd* {
    return control.GetSafeHwnd() != ui::HWND{} && control.IsWindowVisible() &&
                   control.IsWindowEnabled()
               ? &control
               : nullptr;
  };
  const auto checked = [&](nuvclient::CButtonEx(&radios)[4]) -> ui::CWnd* {
    // The group's letter leads to the radio already chosen, so the key moves the focus without
    // changing the choice.
    return shown(radios[std::max(0, CheckedIndex(radios))]);
  };
  switch (letter) {
    case 'Y':
      return shown(fileName_);
    case 'F':
      return checked(formats_);
    case 'C':
      return checked(charCodes_);
    case 'D':
      return shown(dateFrom_);
    case 'N':
      return shown(slipNumbers_);
    case 'B':
      return shown(codes_[kDepartment][0]);
    case 'T':
      return shown(codes_[kEmployee][0]);
    case 'A':
      return shown(codes_[kPartner][0]);
    case 'S':
      return shown(codes_[kProduct][0]);
    default:
      return nullptr;
  }
}

void CBaseView::FocusIndexPane() {
  if (CJX500Doc* doc = GetDocument())
    doc->IndexPane().SetFocus();
}

void CBaseView::OnExecute() {
  // One run at a time: a run's dialogs dispatch events, and the execute key would otherwise
  // start a second run inside the first. A pane request that came meanwhile is carried out when
  // the run returns (the last one only).
  if (runState_ != 0)
    return;
  // 0 is idle, 1 is running, and 2 is running with a pane request waiting; OnPaneRequest makes the
  // step from 1 to 2.
  runState_ = 1;
  ExecuteRun();
  const bool waiting = runState_ == 2;
  runState_ = 0;
  // Closing goes before a waiting pane request, which is then dropped.
  if (closeAfterRun_) {
    TellHostMayClose();
    return;
  }
  if (waiting) {
    // Posted and not called, so the switch starts from a message of its own after this handler has
    // returned.
    PostMessage(kMsgPaneRequest, static_cast<ui::WPARAM>(pendingKind_), pendingItem_);
    return;
  }
  // The run's dialogs and messages are gone: the clerk goes on where the run was started.
  if (lastFocus_ != nullptr && lastFocus_->GetSafeHwnd() != ui::HWND{})
    lastFocus_->SetFocus();
}

void CBaseView::ExecuteRun() {
  // Gathering comes first because it also puts the settings into the document, before the slip
  // type is asked to check or run.
  const HanyoSettings settings = GatherSettings();
  CJX500Doc* doc = GetDocument();
  if (doc == nullptr || doc->SlipType() == nullptr)
    return;
  if (Direction() == kDirectionExport) {
    RunExport();
    return;
  }
  if (Direction() != kDirectionImport)
    return;
  if (settings.importFile.empty()) {
    ShowWarning(nvoresource::MessageText(kMsgNoFileName), kImportCaption);
    return;
  }
  if (!doc->SlipType()->CheckImportFile()) {
    ShowWarning(doc->SlipType()->GetErrorText(), kImportCaption);
    return;
  }
  // Whatever an operation of the run raises, the screen stays and the run's files are closed.
  try {
    RunImport();
  } catch (const std::exception& error) {
    doc->SlipType()->EndRun();
    ShowWarning(error.what(), kImportCaption);
  }
}

// ExecuteRun has already made sure of the document and the slip type, so neither is tested here;
// RunImport relies on the same.
void CBaseView::RunExport() {
  CHanyoBase& slipType = *GetDocument()->SlipType();
  try {
    slipType.RunExport();
  } catch (const std::exception& error) {
    ShowWarning(error.what(), kScreenCaption);
  }
}

ui::LRESULT CBaseView::OnPaneRequest(ui::WPARAM wParam, ui::LPARAM lParam) {
  if (runState_ != 0) {
    // The two values are kept for OnExecute, which posts them back as the same request; a later
    // request overwrites them.
    runState_ = 2;
    pendingKind_ = static_cast<int32_t>(wParam);
    pendingItem_ = static_cast<int32_t>(lParam);
    return 0;
  }
  CJX500Doc* doc = GetDocument();
  if (doc == nullptr)
    return 0;
  return SwitchFunctionView(*doc, static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
}

// Answers 0 when the screen may go now and 1 when it must stay. After a yes the answer is still 1:
// the work is told to stop, and the host gets kMsgMayClose once it has ended.
ui::LRESULT CBaseView::OnQueryClose() {
  CJX500Doc* doc = GetDocument();
  CHanyoBase* slipType = doc != nullptr ? doc->SlipType() : nullptr;
  if (slipType != nullptr && slipType->HoldsOutputObject()) {
    // This test also keeps WaitPrintThread from assigning over a joinable thread, which would end
    // the program.
    if (closeWait_.joinable())
      return 1;  // already waiting for the output to end
    if (!nuvclient::AskYesNo(GetSafeHwnd(), kScreenCaption,
                             nvoresource::MessageText(kMsgCloseDuringExport)))
      return 1;
    // The abort is a request; the output object may still be held afterwards, so the wait begins
    // here and the host is told later.
    slipType->AbortOutput();
    WaitPrintThread();
    return 1;
  }
  if (runState_ == 0)
    return 0;
  // An import's pass is on the stack below this request: the screen goes only after it.
  if (!stopRun_ || closeAfterRun_)
    return 1;
  // stopRun_ is set for the check pass alone. During the result and transfer dialogs it is empty,
  // and the close is refused without a question.
  if (!nuvclient::AskYesNo(GetSafeHwnd(), kScreenCaption, kAskStopImportAndClose))
    return 1;
  // OnExecute reads this flag when the run has returned and then tells the host.
  closeAfterRun_ = true;
  stopRun_();
  return 1;
}

namespace {

// The screen's own program id, as the host's may-close message carries it.
const std::u16string& ProgramIdText(const CJX500Doc& doc) {
  // The strings are static because a posted message carries just their address: the host reads it
  // after the sender has returned, when a local string would be gone.
  static const std::u16string kSales = u"JX500";
  static const std::u16string kPurchase = u"PX500";
  return doc.ProgramId() == "PX500" ? kPurchase : kSales;
}

}  // namespace

// Tells the host, once the export has let its output object go, that this screen may close: by
// the screen's own program id and the value the host knows it by.
void CBaseView::WaitPrintThread() {
  CJX500Doc* doc = GetDocument();
  const CHanyoBase* slipType = doc->SlipType();
  const std::u16string& id = ProgramIdText(*doc);
  // What the thread needs is read here first, so it does not touch the view itself: it polls the
  // slip type and posts one message. The slip type and the target window must outlive the wait.
  ui::CWnd* target = closeTarget_ != nullptr ? closeTarget_ : GetTopLevelFrame();
  const auto hostValue = static_cast<ui::LPARAM>(doc->HostValue());
  closeWait_ = std::thread([slipType, target, hostValue, &id] {
    // The release is noticed at the next poll, up to about half a second late.
    while (slipType->HoldsOutputObject())
      win::Sleep(kCloseWaitMilliseconds);
    if (target != nullptr)
      target->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(id.c_str()), hostValue);
  });
}

void CBaseView::TellHostMayClose() {
  // Cleared before the early return too, so a later run does not end by closing the screen.
  closeAfterRun_ = false;
  CJX500Doc* doc = GetDocument();
  ui::CWnd* target = closeTarget_ != nullptr ? closeTarget_ : GetTopLevelFrame();
  if (doc == nullptr || target == nullptr)
    return;
  target->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(ProgramIdText(*doc).c_str()),
                      static_cast<ui::LPARAM>(doc->HostValue()));
}

// Works in three steps: a check pass that counts the lines, a dialog that shows the counts, and
// the transfer if the clerk accepts them. Exceptions go up to ExecuteRun, which ends the run and
// shows the text.
void CBaseView::RunImport() {
  CJX500Doc& doc = *GetDocument();
  CHanyoBase& slipType = *doc.SlipType();
  doc.PrepareCheckPass();
  doc.SetComputerName();
  CheckCounts counts;
  {
    CStatusDlg status(slipType);
    status.CreateAndShow();
    // The lambda refers to the local dialog and is of use only while that dialog lives; it gives
    // OnQueryClose a way to stop the pass.
    stopRun_ = [&status] { status.RequestStop(); };
    const bool stop = status.RunCheckPass();
    stopRun_ = nullptr;
    counts = status.Counts();
    status.DestroyWindow();
    if (stop)
      return;
  }
  CResultDlg result(counts.read, counts.errors, counts.excluded, counts.acceptable,
                    slipType.ErrorListPath(), opener_, this);
  // With errors the run ends before the dialog opens, so its files are closed by the time the
  // error list is offered.
  if (counts.errors != 0)
    slipType.EndRun();
  // With errors and no OK, EndRun is called a second time, so it has to bear being repeated.
  if (result.RunModal() != ui::IDOK) {
    slipType.EndRun();
    return;
  }
  // The transfer works on the same slip type object as the check pass, so the slip key and the
  // slip are reset in between.
  slipType.ClearSlipKey();
  slipType.ResetSlip();
  CTransDlg transfer(slipType, counts.acceptable, this);
  transfer.RunModal();
}

void CBaseView::OnShowLogFolder() {
  const std::string folder = win::JoinPath(win::DocumentsFolder(), "Nuv/NUVO/Log/NHanyoImport");
  // An empty opener counts as a failure, and the warning then names the folder so that the clerk
  // can find it by hand.
  if (opener_ && opener_(folder))
    return;
  ShowWarning(nvoresource::MessageText(kMsgCannotOpenLog) + "\n" + folder, kLogCaption);
}

void CBaseView::ShowWarning(const std::string& text, const char* caption) {
  nuvclient::ShowWarningBox(GetSafeHwnd(), caption, text);
}

// The first line of a status text goes to the frame's message bar.
void CBaseView::ShowStatusText(int32_t message) {
  const std::string text = nvoresource::MessageText(message);
  // Without a line break find gives npos, and substr keeps the whole text.
  statusText_ = text.substr(0, text.find('\n'));
  if (ui::CFrameWnd* frame = GetParentFrame())
    frame->SetMessageText(statusText_);
}

// The push buttons name themselves; the radios leave it to the focus.
ui::LRESULT CBaseView::OnButtonFocus(ui::WPARAM wParam, ui::LPARAM) {
  // A wParam of 0 names no window, and the window with the focus is taken instead.
  ui::CWnd* from =
      wParam != 0 ? ui::CWnd::FromHandle(ui::HwndFromParam(wParam)) : ui::CWnd::GetFocus();
  const int32_t id = from != nullptr ? from->GetDlgCtrlID() : 0;
  const bool exporting = Direction() == kDirectionExport;
  if (id == kExecuteId)
    ShowStatusText(exporting ? kMsgExport : kMsgExecute);
  else if (id == kLogId)
    ShowStatusText(kMsgLog);
  else if (id == kFileNameId)
    ShowStatusText(exporting ? kMsgExportFile : kMsgFileName);
  else if (id >= kFormatIds[0] && id <= kFormatIds[3])
    ShowStatusText(kMsgFormat);
  else if (id >= kCharCodeIds[0] && id <= kCharCodeIds[3])
    ShowStatusText(kMsgCharCode);
  // Only direct children of the form are remembered, so lastFocus_ does not point at the inner
  // window of a composite control.
  if (from != nullptr && from->GetParent() == this)
    lastFocus_ = from;
  return 0;
}

// --- condition fields and master references ------------------------------------------------

bool CBaseView::FindCodeWindow(const ui::CWnd* window, int32_t& pair, int32_t& side,
                               bool& button) const {
  // The loops run on the caller's variables: after false, pair is 4 and side is 2, which are no
  // valid indexes and must not be used.
  for (pair = 0; pair < 4; ++pair) {
    for (side = 0; side < 2; ++side) {
      if (window == &codes_[pair][side] || window == &lookups_[pair][side]) {
        button = window == &lookups_[pair][side];
        return true;
      }
    }
  }
  return false;
}

// Sets the code fields to the lengths in force at the date and tells whether a limit changed.
// OnDateLostFocus clears the codes on true. If a read fails midway, the fields already set keep
// their new limits and the answer covers them.
bool CBaseView::UpdateCodeAttributes(int32_t date) {
  CJX500Doc* doc = GetDocument();
  CodeAttributes* attributes = doc != nullptr ? doc->Attributes() : nullptr;
  if (attributes == nullptr)
    return false;
  bool changed = false;
  try {
    const int32_t department = attributes->DepartmentCodeLength(date);
    for (nuvclient::CNuvEdit& field : codes_[kDepartment]) {
      // Compared before the new value is written; afterwards the difference could no longer be
      // seen.
      changed = changed || field.get_MaxBytes() != department;
      field.put_MaxBytes(department);
    }
    const int32_t f = GetFunctionNo();
    // The employees, the partners (customers, or suppliers on the purchase side's slips) and the
    // products: code kind and master number.
    const std::pair<int32_t, int32_t> kinds[3] = {
        {1, 130}, {1, f >= 56 && f <= 58 ? 110 : 100}, {2, 100}};
    // The table is indexed from kEmployee, so its order must follow the pair numbers. Exports 56
    // to 58 take partner master 110; 59 takes 100 like the sales side.
    for (int32_t pair = kEmployee; pair <= kProduct; ++pair) {
      const auto [kind, group] = kinds[pair - kEmployee];
      const int32_t length = attributes->CodeLength(kind, group, date);
      const bool numeric = attributes->IsZeroFilled(kind, group, date);
      for (nuvclient::CNuvEdit& field : codes_[pair]) {
        changed = changed || field.get_MaxBytes() != length || field.get_FillZero() != numeric;
        field.put_MaxBytes(length);
        field.put_FillZero(numeric);
      }
    }
  } catch (const std::exception& error) {
    ShowWarning(error.what(), kScreenCaption);
  }
  return changed;
}

// The focus left to a window of the form outside the pair (not into a control's inner window,
// not nowhere).
bool CBaseView::IsFocusOutsidePair(std::initializer_list<const ui::CWnd*> pair) const {
  const ui::CWnd* focus = ui::CWnd::GetFocus();
  if (focus == nullptr || focus == this || focus->GetParent() != this)
    return false;
  for (const ui::CWnd* member : pair) {
    if (member == focus)
      return false;
  }
  return true;
}

void CBaseView::OnDateLostFocus() {
  if (!IsFocusOutsidePair({&dateFrom_, &dateTo_}))
    return;
  const int32_t from = dateFrom_.get_Date();
  const int32_t to = dateTo_.get_Date();
  // A date of 0 leaves that end open, so the two are swapped only when both are given.
  if (from != 0 && to != 0 && to < from) {
    dateFrom_.put_Date(to);
    dateTo_.put_Date(from);
  }
  // The end date decides the code lengths. When they change, codes typed under the old lengths may
  // no longer fit, and all eight fields are emptied.
  if (UpdateCodeAttributes(dateTo_.get_Date())) {
    for (auto& pair : codes_) {
      for (nuvclient::CNuvEdit& field : pair)
        field.put_Text("");
    }
  }
}

void CBaseView::OnCodeLostFocus(int32_t pair, int32_t side) {
  if (pair == kDepartment) {
    nuvclient::CNuvEdit& field = codes_[pair][side];
    // The cut comes before the conversion to half-width and the trim, so the six characters are
    // counted as typed, blanks included.
    std::string text = com::text::Left(field.get_Text(), kDepartmentCharacters);
    nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeHalfWidth);
    nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
    field.put_Text(text);
  }
  // The lookup buttons belong to the pair as well: going from a field to its own button does not
  // yet swap the codes.
  if (!codes_[pair][0].get_Text().empty() && !codes_[pair][1].get_Text().empty() &&
      IsFocusOutsidePair(
          {&codes_[pair][0], &codes_[pair][1], &lookups_[pair][0], &lookups_[pair][1]}))
    SwapIfReversed(pair);
}

void CBaseView::SwapIfReversed(int32_t pair) {
  const std::string from = codes_[pair][0].get_Text();
  const std::string to = codes_[pair][1].get_Text();
  // The codes are compared as texts. Zero-filled codes of one length sort like numbers, so "0012"
  // and "0003" are swapped.
  if (from.empty() || to.empty() || from <= to)
    return;
  codes_[pair][0].put_Text(to);
  codes_[pair][1].put_Text(from);
}

void CBaseView::OnSlipNumberLeft(int32_t part) {
  if (part < 0 || part > 1)
    return;
  if (slipNumbers_.get_Value(part) > Unscaled(kLastSlip))
    slipNumbers_.put_Value(part, Unscaled(kLastSlip));
}

bool CBaseView::OnUpdateOpenRef() const {
  const ui::CWnd* focus = ui::CWnd::GetFocus();
  int32_t pair = 0, side = 0;
  bool button = false;
  // The focus may lie in an inner window of a field, so the walk goes up through the parents until
  // it meets a code field or the form.
  for (const ui::CWnd* w = focus; w != nullptr && w != this; w = w->GetParent()) {
    if (FindCodeWindow(w, pair, side, button))
      return true;
  }
  return lastFocus_ == &fileName_;
}

// F8: the reference of the code field (or its button) under the cursor, else the file name's
// browse.
void CBaseView::OnOpenRef() {
  int32_t pair = 0, side = 0;
  bool button = false;
  for (const ui::CWnd* w = ui::CWnd::GetFocus(); w != nullptr && w != this; w = w->GetParent()) {
    if (FindCodeWindow(w, pair, side, button)) {
      OnLookupClicked(pair, side);
      return;
    }
  }
  if (lastFocus_ == &fileName_)
    fileName_.Browse();
}

void CBaseView::OnLookupClicked(int32_t pair, int32_t side) {
  const int32_t dateFrom = dateFrom_.get_Date();
  const int32_t dateTo = dateTo_.get_Date();
  const int32_t f = GetFunctionNo();
  int32_t kind = 0;
  switch (pair) {
    case kDepartment:
      kind = 88;
      break;
    case kEmployee:
      kind = 63;
      break;
    case kPartner:
      // Receipts (55) and payments (58) open a different master kind from the other exports of
      // their side.
      if (GetPartnerKind() == 2)
        kind = f == 58 ? 70 : 68;
      else
        kind = f == 55 ? 69 : 67;
      break;
    default:
      kind = 62;
      break;
  }
  lastFocus_ = &lookups_[pair][side];
  try {
    // Made at the first click and kept for the pair, so later lookups use the same object.
    std::unique_ptr<nuvclient::CNUVOMaster2>& master = masters_[pair];
    if (!master)
      master = std::make_unique<nuvclient::CNUVOMaster2>("JX500");
    master->LoadMaster(kind, dateFrom, dateTo);
    // The object is reused, so the filters of its last opening must go before new ones are added.
    master->ClearRefWndFilter();
    const int32_t partner = GetPartnerKind();
    const auto i2 = [](int16_t v) { return com::Variant(v); };
    if (pair == kProduct) {
      // The window offers what the side's slips take: the reader's "one of" on the kinds a
      // side refuses would list exactly those.
      if (partner == 1) {
        slipkit::LeaveOutProductsOfOtherSide(*master, true);
      } else if (partner == 2) {
        slipkit::LeaveOutProductsOfOtherSide(*master, false);
        slipkit::LeaveOutProductsWith(*master, "NSmsmMkbn", slipkit::kPercentProduct);
      } else if (partner == 3) {
        // A shipment moves stock: products kept for sales only are not stocked.
        slipkit::LeaveOutProductsWith(*master, "NSmsmSyskbn", slipkit::kSalesOnlyProduct);
        master->AddRefWndFilter("NSmsmMkbn", 0, i2(0));
        master->AddRefWndFilter("NSmsmZkbn", 0, i2(0));
      }
    } else if (pair == kPartner) {
      if (partner == 1) {
        master->AddRefWndBetweenFilter("NTmsmMkbn", i2(0), i2(1));
      } else if (partner == 3) {
        master->AddRefWndFilter("NTmsmMkbn", 8, i2(0));
        master->AddRefWndFilter("NTmsmMkbn", 8, i2(2));
      }
    }
    // The result handlers find the pair again from a window handle, and FindCodeWindow accepts the
    // button given here as well as the field.
    master->OpenRefWnd(2, com::Variant(codes_[pair][side].get_Text()), dateTo, GetSafeHwnd(),
                       lookups_[pair][side].GetSafeHwnd());
  } catch (const std::exception& error) {
    ShowWarning(error.what(), kScreenCaption);
    codes_[pair][side].SetFocus();
  }
}

// The code column of a chosen master row, by the pair.
ui::LRESULT CBaseView::OnLookupResult(ui::WPARAM wParam, ui::LPARAM lParam) {
  // The row is attached before the first return, so it is released even when the sender is not one
  // of the code fields.
  const auto row = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  int32_t pair = 0, side = 0;
  bool button = false;
  if (!FindCodeWindow(ui::CWnd::FromHandle(ui::HwndFromParam(wParam)), pair, side, button))
    return 0;
  const char* columns[4] = {"SoshikiCode", "EmployeeCode",
                            GetPartnerKind() == 2 ? "NRmsmRcd" : "NTmsmTcd", "NSmsmScd"};
  try {
    // Without a row the field keeps its text, but the focus still moves on below.
    if (row && !row->IsEOF())
      codes_[pair][side].put_Text(
          com::text::TrimRightBlanks(row->GetValue(columns[pair]).ToText()));
  } catch (const std::exception& error) {
    ShowWarning(error.what(), kScreenCaption);
  }
  if (side == 0) {
    codes_[pair][1].SetFocus();
    return 0;
  }
  SwapIfReversed(pair);
  const bool products = (GetLayoutFlags() & 16) != 0;
  // After a to field the focus goes to the next pair's from field. The partner pair leads on to
  // the products only when their row is shown; otherwise the walk ends at the file name.
  if (pair < kPartner || (pair == kPartner && products))
    codes_[pair + 1][0].SetFocus();
  else
    fileName_.SetFocus();
  return 0;
}

// A reference closed without a choice: the focus back to the field it was opened for.
ui::LRESULT CBaseView::OnLookupClosed(ui::WPARAM wParam, ui::LPARAM) {
  int32_t pair = 0, side = 0;
  bool button = false;
  if (!FindCodeWindow(ui::CWnd::FromHandle(ui::HwndFromParam(wParam)), pair, side, button))
    return 0;
  codes_[pair][side].SetFocus();
  return 0;
}

}  // namespace transfer
