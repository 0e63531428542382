#include "client/transfer/BaseView.h"

#include <QAbstractButton>
#include <exception>

#include "client/common/ControlMessages.h"
#include "client/transfer/ButtonIcons.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/JX500Doc.h"
#include "client/transfer/ResultDlg.h"
#include "client/transfer/StatusDlg.h"
#include "client/transfer/TransDlg.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/win/Folders.h"

namespace transfer {

namespace {

constexpr int32_t kFileNameId = 19000;
constexpr int32_t kExecuteId = 19001;
constexpr int32_t kLogId = 19002;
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
constexpr char kFilter[] =
    "汎用データファイル(*.txt, *.csv)\0*.txt;*.csv\0すべてのファイル(*.*)\0*.*\0";
constexpr char kImportCaption[] = "汎用データ受入";
constexpr char kLogCaption[] = "汎用データの受け入れ";
constexpr int32_t kMsgNoFileName = 651;
constexpr int32_t kMsgCannotOpenLog = 1633;
constexpr int32_t kMsgExecute = 1689;
constexpr int32_t kMsgLog = 1690;
constexpr int32_t kMsgFileName = 2650;
constexpr int32_t kMsgFormat = 2651;
constexpr int32_t kMsgCharCode = 2653;

// The index of the checked radio, 0 when none.
int32_t CheckedIndex(const nuvclient::CButtonEx (&radios)[4]) {
  for (int32_t i = 0; i < 4; ++i) {
    if (radios[i].GetCheck() != 0)
      return i;
  }
  return 0;
}

}  // namespace

CBaseView::CBaseView() : ui::CFormView(kFormId), opener_(DesktopOpener()) {
  OnEventDo<ui::ButtonEvents::Click>(kExecuteId, [this] { OnExecute(); });
  OnEventDo<ui::ButtonEvents::Click>(kLogId, [this] { OnShowLogFolder(); });
  OnMessage(nuvclient::NUVM_BUTTONFOCUS, &CBaseView::OnButtonFocus);
  OnCommand(kCmdHelp, [this] {
    const CJX500Doc* doc = GetDocument();
    ui::UserProfile::OpenHelp(GetSafeHwnd(), kHelpTopics[doc != nullptr ? doc->ModuleSlot() : 0]);
  });
  OnCommandRange(kFormatIds[0], kFormatIds[3], [this](ui::UINT id) {
    CheckOnly(formats_, static_cast<int32_t>(id) - kFormatIds[0]);
  });
  OnCommandRange(kCharCodeIds[0], kCharCodeIds[3], [this](ui::UINT id) {
    CheckOnly(charCodes_, static_cast<int32_t>(id) - kCharCodeIds[0]);
  });
}

// The two radio groups lie on the same form, so each keeps its own choice rather than the
// toolkit making all eight one group.
void CBaseView::CheckOnly(nuvclient::CButtonEx (&radios)[4], int32_t index) {
  for (int32_t i = 0; i < 4; ++i)
    radios[i].SetCheck(i == index ? 1 : 0);
}

CBaseView::~CBaseView() = default;

CJX500Doc* CBaseView::GetDocument() const {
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
  for (ui::CWnd* control : {static_cast<ui::CWnd*>(&fileName_), static_cast<ui::CWnd*>(&execute_),
                            static_cast<ui::CWnd*>(&log_), static_cast<ui::CWnd*>(&formatGroup_),
                            static_cast<ui::CWnd*>(&charCodeGroup_)})
    control->ShowWindow(ui::SW_HIDE);
  for (int32_t i = 0; i < 4; ++i) {
    for (nuvclient::CButtonEx* radio : {&formats_[i], &charCodes_[i]}) {
      if (auto* button = qobject_cast<QAbstractButton*>(radio->widget()))
        button->setAutoExclusive(false);
      radio->ShowWindow(ui::SW_HIDE);
    }
  }
}

void CBaseView::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  if (CJX500Doc* doc = GetDocument())
    doc->AttachView(GetFunctionNo());
  font_ = ui::CFont(ui::UserProfile::ScreenFont());
  SetFont(font_, false);
  for (ui::CWnd* control : GetChildren())
    control->SetFont(font_, false);
  MeasureFont();
  InitControls();
  LayoutControls(GetLayoutFlags());
  fileName_.SetFocus();
}

void CBaseView::MeasureFont() {
  ui::CClientDC dc(this);
  const ui::CFont old = dc.SelectObject(font_);
  const ui::CSize cell = dc.GetTextExtent("Ｗ");
  dc.SelectObject(old);
  cellW_ = cell.cx;
  cellH_ = cell.cy;
}

void CBaseView::InitControls() {
  fileName_.put_Caption("汎用データ・ファイル名(&Y)");
  fileName_.put_Mode(0);
  fileName_.put_Filter(std::string_view(kFilter, sizeof kFilter - 1));
  execute_.put_Text("実行(&X)...");
  GiveButtonIcon(execute_, 150);
  log_.put_Text("ログ(&W)...");
  GiveButtonIcon(log_, 214);
  CJX500Doc* doc = GetDocument();
  ShowSettings(doc != nullptr ? doc->GetScreenSettings() : DefaultSettings());
}

void CBaseView::ShowSettings(const HanyoSettings& settings) {
  const bool import = Direction() == kDirectionImport;
  fileName_.put_Text(import ? settings.importFile : settings.exportFile);
  fileName_.put_Mode(import ? 3 : 0);
  const auto pick = [](int32_t value) { return value >= 1 && value <= 3 ? value : 0; };
  CheckOnly(formats_, pick(settings.separatorForm));
  CheckOnly(charCodes_, pick(settings.charCode));
}

void CBaseView::LayoutControls(int32_t flags) {
  const int32_t cx = cellW_;
  const int32_t cy = cellH_;
  int32_t y = cy;
  if ((flags & 1) != 0) {
    fileName_.MoveWindow(cx, cy, 20 * cx, 4 * cy);
    execute_.MoveWindow(23 * cx, cy, 10 * cx, 5 * cy / 3);
    const auto y2 = static_cast<int32_t>(cy + 5 * cy / 3 + cy * 0.6666667);
    log_.MoveWindow(23 * cx, y2, 10 * cx, 5 * cy / 3);
    for (ui::CWnd* control : {static_cast<ui::CWnd*>(&fileName_), static_cast<ui::CWnd*>(&execute_),
                              static_cast<ui::CWnd*>(&log_)})
      control->ShowWindow(ui::SW_SHOW);
    y += 5 * cy;
  }
  if ((flags & 2) != 0)
    y = LayoutRadioGroup(formatGroup_, formats_, y);
  if (Direction() == kDirectionImport && (flags & 4) != 0)
    LayoutRadioGroup(charCodeGroup_, charCodes_, y);
}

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

HanyoSettings CBaseView::GatherSettings() {
  HanyoSettings settings = DefaultSettings();
  if (Direction() == kDirectionImport)
    settings.importFile = fileName_.get_Text();
  else
    settings.exportFile = fileName_.get_Text();
  settings.separatorForm = CheckedIndex(formats_);
  settings.charCode = CheckedIndex(charCodes_);
  if (CJX500Doc* doc = GetDocument())
    doc->PutScreenSettings(settings);
  return settings;
}

void CBaseView::OnExecute() {
  const HanyoSettings settings = GatherSettings();
  if (Direction() != kDirectionImport)
    return;
  CJX500Doc* doc = GetDocument();
  if (doc == nullptr || doc->SlipType() == nullptr)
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

void CBaseView::RunImport() {
  CJX500Doc& doc = *GetDocument();
  CHanyoBase& slipType = *doc.SlipType();
  doc.PrepareCheckPass();
  CheckCounts counts;
  {
    CStatusDlg status(slipType);
    status.CreateAndShow();
    const bool stop = status.RunCheckPass();
    counts = status.Counts();
    status.DestroyWindow();
    if (stop)
      return;
  }
  CResultDlg result(counts.read, counts.errors, counts.excluded, counts.acceptable,
                    slipType.ErrorListPath(), opener_);
  if (counts.errors != 0)
    slipType.EndRun();
  if (result.RunModal() != ui::IDOK) {
    slipType.EndRun();
    return;
  }
  slipType.ClearSlipKey();
  slipType.ResetSlip();
  CTransDlg transfer(slipType, counts.acceptable);
  transfer.RunModal();
}

void CBaseView::OnShowLogFolder() {
  const std::string folder = win::JoinPath(win::DocumentsFolder(), "Nuv/NUVO/Log/NHanyoImport");
  if (opener_ && opener_(folder))
    return;
  ShowWarning(nvoresource::MessageText(kMsgCannotOpenLog), kLogCaption);
}

void CBaseView::ShowWarning(const std::string& text, const char* caption) {
  ui::MessageBoxRequest request;
  request.owner = GetSafeHwnd();
  request.text = text;
  request.caption = caption;
  request.type = ui::MB_OK | ui::MB_ICONWARNING;
  ui::ShowMessageBox(request);
}

// The first line of a status text goes to the frame's message bar.
void CBaseView::ShowStatusText(int32_t message) {
  const std::string text = nvoresource::MessageText(message);
  statusText_ = text.substr(0, text.find('\n'));
  if (ui::CFrameWnd* frame = GetParentFrame())
    frame->SetMessageText(statusText_);
}

// The push buttons name themselves; the radios leave it to the focus.
ui::LRESULT CBaseView::OnButtonFocus(ui::WPARAM wParam, ui::LPARAM) {
  const ui::CWnd* from =
      wParam != 0 ? ui::CWnd::FromHandle(ui::HwndFromParam(wParam)) : ui::CWnd::GetFocus();
  const int32_t id = from != nullptr ? from->GetDlgCtrlID() : 0;
  if (id == kExecuteId)
    ShowStatusText(kMsgExecute);
  else if (id == kLogId)
    ShowStatusText(kMsgLog);
  else if (id == kFileNameId)
    ShowStatusText(kMsgFileName);
  else if (id >= kFormatIds[0] && id <= kFormatIds[3])
    ShowStatusText(kMsgFormat);
  else if (id >= kCharCodeIds[0] && id <= kCharCodeIds[3])
    ShowStatusText(kMsgCharCode);
  return 0;
}

}  // namespace transfer
