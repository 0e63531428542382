/*
 * Gives a dialog its font, status line, F1 help and key navigation on top of CDialog. Opening runs
 * through OnInitDialog, which sets the font, makes the status line from it and then lets CDialog
 * go on. While the dialog runs, PreTranslateMessage sees key and mouse messages first: it hides
 * the help popup, answers F1, may turn Enter into Tab and reports focus moves before CDialog gets
 * the message. The font information must therefore be set before the window is made, as both paths
 * read it.
 */
#include "platform/ui/NuvoDialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

#include "platform/com/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/Static.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/MakerControls.h"

namespace ui {

// The context help: a plain popup with the text, below the control it is about. The popup is a
// child of the dialog's window and goes with it.
class ContextHelpPopup {
 public:
  explicit ContextHelpPopup(QWidget* parent) : label_(new QLabel(parent, Qt::ToolTip)) {
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(4);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(palette);
    label_->setAutoFillBackground(true);
  }
  bool Alive() const { return !label_.isNull(); }
  void Show(const QString& text, const QPoint& at) {
    if (label_.isNull())
      return;
    label_->setText(text);
    // The width limit comes before adjustSize, so that a long text wraps and the label grows
    // downwards.
    label_->setMaximumWidth(360);
    label_->adjustSize();
    label_->move(at);
    label_->show();
  }
  void Hide() {
    if (!label_.isNull())
      label_->hide();
  }
  QString Text() const {
    return !label_.isNull() && label_->isVisible() ? label_->text() : QString();
  }

 private:
  // Turns null by itself when the parent widget deletes the label, so this object may outlive it;
  // the methods test for that.
  QPointer<QLabel> label_;
};

namespace {

constexpr size_t kProgramIdChars = 7;

bool IsNavigationKey(uint32_t vk) {
  return vk == VK_TAB || vk == VK_RETURN || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP ||
         vk == VK_DOWN;
}

}  // namespace

CNUVODialog::CNUVODialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

// Defined here, where ContextHelpPopup and CStatic are complete types; the unique_ptr members
// cannot delete them from the header's forward declarations.
CNUVODialog::~CNUVODialog() = default;

void CNUVODialog::SetDlgFontInfo(const CDlgFontInfo& info) {
  fontInfo_ = info;
  // An id of 0 leaves the template id given to the constructor in force.
  if (info.dialogId != 0)
    SetTemplateId(info.dialogId);
}

void CNUVODialog::SetProgramId(std::string_view programId) {
  try {
    programId_ = com::text::Left(programId, kProgramIdChars);
  } catch (const com::text::TextError&) {
    programId_.clear();  // not UTF-8: no program id
  }
}

// The font goes first because the status line copies it and takes its height from it. A control
// that a derived dialog makes before calling this gets the font too, and one with the status id
// keeps the base from making its own.
bool CNUVODialog::OnInitDialog() {
  ApplyFont();
  MakeStatusLine();
  return CDialog::OnInitDialog();
}

void CNUVODialog::ApplyFont() {
  const CFont font = fontInfo_.font.IsCreated() ? fontInfo_.font : GetDefaultGuiFont();
  // The dialog's own font is also what GetCharCell measures, so it is set along with the controls'
  // fonts.
  SetFont(font, false);
  // Every control of the dialog takes the dialog's font, as the template's controls do.
  std::vector<CWnd*> pending(GetChildren().begin(), GetChildren().end());
  // Walks the whole window tree with a stack instead of recursion, so controls nested inside other
  // controls are reached as well.
  while (!pending.empty()) {
    CWnd* w = pending.back();
    pending.pop_back();
    w->SetFont(font, false);
    pending.insert(pending.end(), w->GetChildren().begin(), w->GetChildren().end());
  }
}

void CNUVODialog::MakeStatusLine() {
  if (fontInfo_.statusId == 0 || GetDlgItem(fontInfo_.statusId) != nullptr)
    return;
  statusLine_ = std::make_unique<CStatic>();
  statusLine_->Create("", SS_LEFT | SS_SUNKEN | SS_NOPREFIX, {}, this, fontInfo_.statusId);
  statusLine_->SetFont(GetFont(), false);
  PlaceStatusLine();
}

// Does nothing until the base has made a line, so a status control of the dialog's own is never
// moved. With a font 20 high and a client area 300 high the line is 26 high and starts at 274; in
// an area lower than the line it starts at 0.
void CNUVODialog::PlaceStatusLine() {
  if (!statusLine_ || !statusLine_->IsWindow())
    return;
  CRect client;
  GetClientRect(&client);
  const int32_t height = GetCharCell().cy + 6;
  statusLine_->MoveWindow(0, std::max(0, client.bottom - height), client.Width(), height);
}

void CNUVODialog::OnSize(UINT type, int32_t cx, int32_t cy) {
  CDialog::OnSize(type, cx, cy);
  PlaceStatusLine();
}

void CNUVODialog::SetStatusWindowText(std::string_view text) {
  // Found by id, not through statusLine_, so a control the dialog made itself is served too.
  if (CWnd* line = GetDlgItem(fontInfo_.statusId); line != nullptr && fontInfo_.statusId != 0)
    line->SetWindowText(text);
}

std::string CNUVODialog::GetStatusWindowText() const {
  const CWnd* line = fontInfo_.statusId != 0 ? GetDlgItem(fontInfo_.statusId) : nullptr;
  return line ? line->GetWindowText() : std::string();
}

void CNUVODialog::ShowContextHelp(std::string_view text, CWnd* window) {
  if (widget() == nullptr)
    return;
  if (text.empty()) {
    if (help_)
      help_->Hide();
    return;
  }
  // The label goes with the dialog's window, so a dialog opened again needs a new popup.
  if (!help_ || !help_->Alive())
    help_ = std::make_unique<ContextHelpPopup>(widget());
  CWnd* anchor = window != nullptr && window->IsWindow() ? window : this;
  CRect rect;
  anchor->GetWindowRect(&rect);
  help_->Show(detail::ToQString(text), QPoint(rect.left, rect.bottom + 2));
}

std::string CNUVODialog::GetContextHelpText() const {
  return help_ ? detail::FromQString(help_->Text()) : std::string();
}

CSize CNUVODialog::GetCharCell() const {
  const QFontMetrics metrics(detail::MakeQFont(GetFont().logFont(), nullptr));
  const QString w = QStringLiteral("Ｗ");
  return CSize{metrics.horizontalAdvance(w), metrics.height()};
}

bool CNUVODialog::OnHelpInfo(HELPINFO*) {
  return false;
}

// The order matters. The popup is hidden before F1 is handled, so that F1 can show a new text.
// Enter is rewritten before the move is reported, so both the report and CDialog see Tab. True
// means the key is spent and goes no further.
bool CNUVODialog::PreTranslateMessage(MSG* msg) {
  const bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  const bool click = msg->message == WM_LBUTTONDOWN || msg->message == WM_RBUTTONDOWN;
  if ((key || click) && help_)
    help_->Hide();
  if (msg->message != WM_KEYDOWN)
    return CDialog::PreTranslateMessage(msg);
  if (msg->wParam == VK_F1)
    return AsksHelp(*msg);
  RewriteEnter(*msg);
  if (ReportFocusMove(*msg))
    return true;
  return CDialog::PreTranslateMessage(msg);
}

// F1 is spent whatever the handler answers. With no focus window the record names the dialog
// itself and id 0.
bool CNUVODialog::AsksHelp(const MSG& msg) {
  CWnd* focus = CWnd::FromHandle(msg.hwnd);
  HELPINFO info;
  info.iContextType = HELPINFO_WINDOW;
  info.iCtrlId = focus != nullptr ? focus->GetDlgCtrlID() : 0;
  info.hItemHandle = focus != nullptr ? focus->GetSafeHwnd() : GetSafeHwnd();
  GetCursorPos(&info.MousePos);
  // A message map handler takes the place of OnHelpInfo. The record lives on this stack, so the
  // pointer in lParam is valid only during the call.
  if (HasMessageHandler(WM_HELP)) {
    WindowProc(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  } else {
    OnHelpInfo(&info);
  }
  return true;
}

// Changes the message in place. Push buttons keep Enter, as do controls with a control unknown,
// and edit fields and combo boxes keep it unless enterAsTab is set.
void CNUVODialog::RewriteEnter(MSG& msg) const {
  if (msg.wParam != VK_RETURN)
    return;
  CWnd* target = CWnd::FromHandle(msg.hwnd);
  if (target == nullptr || target == this || target->GetControlUnknown() != nullptr)
    return;
  bool moves = dynamic_cast<CListBox*>(target) != nullptr;
  if (const auto* button = dynamic_cast<CButton*>(target)) {
    const uint32_t type = button->GetButtonStyle();
    // Of the buttons, this leaves the check and radio kinds; the two push button styles and group
    // boxes are excluded.
    moves = type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX;
  }
  if (fontInfo_.enterAsTab != 0 &&
      (dynamic_cast<CEdit*>(target) != nullptr || dynamic_cast<CComboBox*>(target) != nullptr))
    moves = true;
  if (moves)
    msg.wParam = VK_TAB;
}

bool CNUVODialog::ReportFocusMove(const MSG& msg) {
  const auto vk = static_cast<uint32_t>(msg.wParam);
  CWnd* target = CWnd::FromHandle(msg.hwnd);
  // The maker's controls report their own keys; a window other than a control has none to.
  if (!IsNavigationKey(vk) || target == nullptr || target == this ||
      target->GetControlUnknown() != nullptr)
    return false;
  const bool button = dynamic_cast<CButton*>(target) != nullptr;
  // Arrows count as a move only on buttons; in an edit field or list they stay with the control.
  // An Enter that RewriteEnter left alone is no move either.
  const bool moves = vk == VK_TAB || (button && vk != VK_RETURN);
  if (!moves)
    return false;
  // A negative key state means the key is down. Shift+Tab thus reports MAKELPARAM(1, 9), and plain
  // Tab MAKELPARAM(0, 9).
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  return SendMessage(NUVM_KEYNAVIGATE, ToWParam(target->GetSafeHwnd()),
                     MAKELPARAM(shift ? 1 : 0, static_cast<uint16_t>(vk))) != 0;
}

}  // namespace ui
