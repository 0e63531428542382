/*
 * Runs a dialog in a Qt window and turns the ways it can end into commands. Qt's accept and reject
 * send WM_COMMAND to the CDialog; OnCommandMessage passes it to OnOK or OnCancel, and these reach
 * EndDialog, which closes the Qt window. DoModal waits in exec() meanwhile and answers result_,
 * kept apart from Qt's own result code.
 */
#include "platform/ui/Dialog.h"

#include <QDialog>

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

// Qt's ways of ending a dialog (Escape, the window's close, the default button) become the
// dialog's IDOK and IDCANCEL commands; only EndDialog ends it.
class DialogWidget : public detail::WindowWidget<QDialog> {
 public:
  DialogWidget(CWnd* owner, QWidget* parent) : WindowWidget<QDialog>(owner, parent) {}

  void accept() override { Command(IDOK); }
  void reject() override { Command(IDCANCEL); }
  void End(int result) { QDialog::done(result); }

 private:
  // The high word stays 0, which OnCommandMessage requires. Without an owner no handler could end
  // the dialog, so it closes directly.
  void Command(int32_t id) {
    if (owner_ != nullptr) {
      owner_->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<uint16_t>(id), 0), 0);
    } else {
      QDialog::done(id);
    }
  }
};

}  // namespace

CDialog::~CDialog() = default;

// The widget is attached before OnCreateControls, so the controls have a parent window to be made
// in. A false from OnInitDialog just leaves the focus alone; the window is still made.
bool CDialog::MakeWindow(QWidget* parentWidget, CWnd* parent, bool child) {
  auto* dialog = new DialogWidget(this, parentWidget);
  // A QDialog is a top-level window even with a parent; this flag embeds it as a page.
  if (child)
    dialog->setWindowFlags(Qt::Widget);
  AttachWidget(dialog, parent, child ? static_cast<int32_t>(templateId_) : 0);
  if (width_ > 0 && height_ > 0)
    dialog->resize(width_, height_);
  OnCreateControls();
  if (OnInitDialog()) {
    // The first control that takes the focus gets it.
    if (QWidget* first = dialog->nextInFocusChain(); first != nullptr && first != dialog)
      first->setFocus(Qt::TabFocusReason);
  }
  return true;
}

int32_t CDialog::DoModal() {
  if (widget() != nullptr)
    return -1;
  QWidget* ownerWidget = owner_ && owner_->widget() ? owner_->widget()->window() : nullptr;
  const detail::FocusKeeper keeper;
  modal_ = true;
  // Resets what an earlier run left, as the same object can be shown again.
  result_ = IDCANCEL;
  if (!MakeWindow(ownerWidget, nullptr, false)) {
    modal_ = false;
    return -1;
  }
  auto* dialog = static_cast<DialogWidget*>(widget());
  dialog->setModal(true);
  // exec() would clear the recorded result and show the window again.
  if (dialog->result() == 0)  // OnInitDialog may already have ended it
    dialog->exec();
  modal_ = false;
  // The window goes; the members keep what was read from it.
  DeleteWindowNow();
  return result_;
}

bool CDialog::Create(UINT templateId, CWnd* parent) {
  if (widget() != nullptr)
    return false;
  templateId_ = templateId;
  owner_ = parent;
  // A parent without a window cannot hold a page, so the dialog then becomes a top-level window.
  const bool child = parent != nullptr && parent->widget() != nullptr;
  if (!MakeWindow(child ? parent->widget() : nullptr, child ? parent : nullptr, child))
    return false;
  widget()->show();
  return true;
}

bool CDialog::CreateOwned(UINT templateId, CWnd* owner) {
  if (widget() != nullptr)
    return false;
  templateId_ = templateId;
  owner_ = owner;
  QWidget* ownerWidget = owner && owner->widget() ? owner->widget()->window() : nullptr;
  if (!MakeWindow(ownerWidget, nullptr, false))
    return false;
  widget()->show();
  return true;
}

// EndDialog(0) stores 0 in result_ but gives Qt -2, so DoModal skips exec() if this came from
// OnInitDialog, and still answers 0.
void CDialog::EndDialog(int32_t result) {
  result_ = result;
  if (auto* dialog = dynamic_cast<DialogWidget*>(widget())) {
    // done() records a result, which is never 0 here, so a dialog ended in OnInitDialog stays
    // shut.
    dialog->End(result == 0 ? -2 : result);
  }
}

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

// When UpdateData fails the dialog stays open.
void CDialog::OnOK() {
  if (!UpdateData(true))
    return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

void CDialog::SetDialogSize(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
  if (widget() != nullptr && width > 0 && height > 0)
    widget()->resize(width, height);
}

void CDialog::MapDialogRect(CRect* rect) const {
  DialogUnitsToPixels(GetFont(), rect);
}

void CDialog::OnCreateControls() {}

bool CDialog::OnCommandMessage(WPARAM wParam, LPARAM lParam) {
  // Handlers found by the base come first, so one for IDOK replaces the call to OnOK.
  if (CWnd::OnCommandMessage(wParam, lParam))
    return true;
  const UINT id = LOWORD(wParam);
  // A non-zero high word is a control's notification code, not a button click or a command.
  if (HIWORD(wParam) != 0)
    return false;
  if (id == IDOK) {
    OnOK();
    return true;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return true;
  }
  return false;
}

}  // namespace ui
