#include "platform/ui/Interaction.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/Frame.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PageSettings.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/Wnd.h"
#include "platform/win/Folders.h"
#include "platform/win/NewFile.h"

namespace ui {

using detail::FromQString;
using detail::ToQString;

namespace {

Interaction& DefaultInteraction() {
  static Interaction* defaults = new Interaction;  // used until the process ends
  return *defaults;
}

std::atomic<Interaction*> current{nullptr};

QWidget* OwnerWidget(HWND owner) {
  if (CWnd* w = CWnd::FromHandle(owner); w != nullptr && w->widget() != nullptr)
    return w->widget()->window();
  return QApplication::activeWindow();
}

// A box goes over the window the clerk works in: the active one, else the owner's window when
// it is shown (else it stands alone, raised to the front). A box under another window would
// keep the keyboard where the clerk cannot see the question.
QWidget* BoxOwner(HWND owner) {
  if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible())
    return active;
  if (QWidget* own = OwnerWidget(owner); own != nullptr && own->isVisible())
    return own;
  return nullptr;
}

// The caption of the screen a box belongs to: the title of the frame its owner (else the focus)
// is in; a screen in a sub-window of the main window is its child frame.
std::string ScreenCaption(HWND owner) {
  CWnd* from = CWnd::FromHandle(owner);
  if (from == nullptr)
    from = CWnd::GetFocus();
  CFrameWnd* frame = dynamic_cast<CFrameWnd*>(from);
  if (frame == nullptr && from != nullptr)
    frame = from->GetParentFrame();
  for (; frame != nullptr; frame = frame->GetParentFrame()) {
    CFrameWnd* shown = frame;
    if (auto* main = dynamic_cast<CMDIFrameWnd*>(frame); main && main->MDIGetActive())
      shown = main->MDIGetActive();
    if (std::string title = shown->GetWindowText(); !title.empty())
      return title;
  }
  return FromQString(QApplication::applicationDisplayName());
}

}  // namespace

Interaction& CurrentInteraction() {
  Interaction* installed = current.load();
  return installed ? *installed : DefaultInteraction();
}

ScopedInteraction::ScopedInteraction(Interaction& interaction)
    : previous_(current.exchange(&interaction)) {}

ScopedInteraction::~ScopedInteraction() {
  current.store(previous_);
}

int32_t Interaction::MessageBox(const MessageBoxRequest& request) {
  // On the heap: the owner may go while the box is up (a screen closed by a message the box's
  // loop delivers), taking the box with it.
  QPointer<QMessageBox> box = new QMessageBox(BoxOwner(request.owner));
  const auto drop = qScopeGuard([&box] { delete box.data(); });
  box->setText(ToQString(request.text));
  box->setWindowTitle(
      ToQString(request.caption.empty() ? ScreenCaption(request.owner) : request.caption));
  switch (request.type & MB_ICONMASK) {
    case MB_ICONERROR:
      box->setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box->setIcon(QMessageBox::Question);
      break;
    case MB_ICONWARNING:
      box->setIcon(QMessageBox::Warning);
      break;
    case MB_ICONINFORMATION:
      box->setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  struct Button {
    QMessageBox::StandardButton qt;
    int32_t id;
  };
  std::vector<Button> buttons;
  switch (request.type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_ABORTRETRYIGNORE:
      buttons = {{QMessageBox::Abort, IDABORT},
                 {QMessageBox::Retry, IDRETRY},
                 {QMessageBox::Ignore, IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      buttons = {
          {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNO:
      buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
      break;
    case MB_RETRYCANCEL:
      buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    default:
      buttons = {{QMessageBox::Ok, IDOK}};
      break;
  }
  QMessageBox::StandardButtons set;
  for (const Button& b : buttons)
    set |= b.qt;
  box->setStandardButtons(set);
  const size_t defaultIndex = (request.type & MB_DEFMASK) >> 8;
  if (defaultIndex < buttons.size())
    box->setDefaultButton(buttons[defaultIndex].qt);
  const detail::FocusKeeper keeper;
  // In front, with the keyboard on the default button, before the clerk's next key.
  QTimer::singleShot(0, box, [box] {
    box->raise();
    box->activateWindow();
    if (QAbstractButton* button = box->defaultButton())
      button->setFocus(Qt::ActiveWindowFocusReason);
  });
  const int answer = box->exec();
  for (const Button& b : buttons) {
    if (b.qt == answer)
      return b.id;
  }
  return buttons.size() == 1 ? IDOK : IDCANCEL;
}

std::optional<std::string> Interaction::FileDialog(const FileDialogRequest& request) {
  const detail::FocusKeeper keeper;
  QWidget* owner = OwnerWidget(request.owner);
  const QString path =
      request.save
          ? QFileDialog::getSaveFileName(owner, ToQString(request.title),
                                         ToQString(request.initialPath), ToQString(request.filter))
          : QFileDialog::getOpenFileName(owner, ToQString(request.title),
                                         ToQString(request.initialPath), ToQString(request.filter));
  if (path.isEmpty())
    return std::nullopt;
  return FromQString(path);
}

std::optional<std::string> Interaction::FolderDialog(const FolderDialogRequest& request) {
  const detail::FocusKeeper keeper;
  const QString path = QFileDialog::getExistingDirectory(
      OwnerWidget(request.owner), ToQString(request.title), ToQString(request.initialFolder));
  if (path.isEmpty())
    return std::nullopt;
  return FromQString(path);
}

std::optional<PrintSettings> Interaction::PrintDialog(const PrintRequest& request) {
  PrintSettings settings = request.defaults;
  if (request.preview) {
    // A preview is the PDF written to the temporary folder and shown, under a name of its own:
    // the folder is shared by the site's clerks.
    try {
      settings.outputFile = win::ReserveNewFile(win::TempFolder(), "preview", ".pdf", 0600);
    } catch (const std::system_error&) {
      return std::nullopt;  // no file to show it in: the print then fails as any unwritable one
    }
    settings.openWhenDone = true;
    return settings;
  }
  FileDialogRequest file{request.owner, true, "印刷", settings.outputFile, "PDF (*.pdf)"};
  const auto chosen = FileDialog(file);
  if (!chosen)
    return std::nullopt;
  settings.outputFile = *chosen;
  return settings;
}

bool Interaction::PageSetupDialog(HWND owner, PrintSettings& settings) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  detail::ApplyPageSettings(printer, settings);
  const detail::FocusKeeper keeper;
  QPageSetupDialog dialog(&printer, OwnerWidget(owner));
  if (dialog.exec() != QDialog::Accepted)
    return false;
  detail::ReadPageSettings(printer, settings);
  return true;
}

UINT Interaction::TrackPopupMenu(const PopupMenuRequest& request) {
  const detail::FocusKeeper keeper;
  QMenu menu(OwnerWidget(request.owner));
  std::map<QAction*, UINT> ids;
  for (const PopupMenuItem& item : request.items) {
    if (item.separator) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(ToQString(item.text));
    action->setEnabled(item.enabled);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    ids[action] = item.id;
  }
  QAction* chosen = menu.exec(QPoint(request.screenPoint.x, request.screenPoint.y));
  const auto it = ids.find(chosen);
  return it == ids.end() ? 0 : it->second;
}

void Interaction::OpenDocument(const std::string& path) {
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path))))
    return;
  // No program of the desktop shows the file: the clerk is told where it is.
  MessageBoxRequest request;
  request.text =
      "ファイルを表示するプログラムがありません。ファイルは次の場所にあります。\n" + path;
  request.caption = "ファイルの表示";
  request.type = MB_OK | MB_ICONINFORMATION;
  MessageBox(request);
}

void Interaction::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string Interaction::GetClipboardText() {
  return FromQString(QGuiApplication::clipboard()->text());
}

void Interaction::BeginWaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Interaction::EndWaitCursor() {
  QApplication::restoreOverrideCursor();
}

int32_t ShowMessageBox(const MessageBoxRequest& request) {
  if (IsUiThread())
    return CurrentInteraction().MessageBox(request);
  struct Answer {
    std::mutex mutex;  // guards done and value
    std::condition_variable ready;
    bool done = false;
    int32_t value = IDCANCEL;
  };
  auto answer = std::make_shared<Answer>();
  const auto finish = [answer](int32_t value) {
    {
      std::lock_guard lock(answer->mutex);
      if (answer->done)
        return;
      answer->value = value;
      answer->done = true;
    }
    answer->ready.notify_all();
  };
  // A question the application drops unasked (it is shutting down) answers IDCANCEL, so the
  // asking thread never waits for ever.
  std::shared_ptr<void> unasked(nullptr, [finish](void*) { finish(IDCANCEL); });
  PostTask([finish, unasked, request] { finish(CurrentInteraction().MessageBox(request)); });
  unasked.reset();
  std::unique_lock lock(answer->mutex);
  answer->ready.wait(lock, [&] { return answer->done; });
  return answer->value;
}

int32_t AfxMessageBox(std::string_view text, uint32_t type) {
  CWnd* active = CWnd::GetFocus();
  return ShowMessageBox(
      MessageBoxRequest{active ? active->GetSafeHwnd() : HWND{}, std::string(text), {}, type});
}

CWaitCursor::CWaitCursor() {
  CurrentInteraction().BeginWaitCursor();
}

CWaitCursor::~CWaitCursor() {
  CurrentInteraction().EndWaitCursor();
}

void MessageBeep() {
  QApplication::beep();
}

}  // namespace ui
