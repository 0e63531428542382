#include "platform/ui/FocusReport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cxxabi.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ui/QtConvert.h"
#include "platform/ui/WindowWidget.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/GridWidget.h"

namespace ui {
namespace {

// A query settles after this many rounds in which nothing happened; it is answered anyway after
// kMaxRounds (the answer then says it did not settle).
constexpr int kQuietRounds = 2;
constexpr int kMaxRounds = 400;
// How long an asker may take to send its one line.
constexpr int kQueryReadMillis = 2000;

// The X server's key press, in the first byte of an xcb event (the high bit marks a sent event).
constexpr uint8_t kXcbKeyPress = 2;

const QEvent::Type kRoundEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Events after which what the screen shows may still change.
bool IsWork(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::MetaCall:
    case QEvent::WindowTitleChange:
    case QEvent::EnabledChange:
      return true;
    default:
      return type >= QEvent::User;
  }
}

std::string Escaped(const QString& text) {
  std::string out;
  for (const char c : detail::FromQString(text)) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\\')
      out += "\\\\";
    else if (c != '\r')
      out += c;
  }
  return out;
}

// The texts of the window's shown labels, top to bottom, left to right, joined by " | ".
std::string LabelTexts(const QWidget& window) {
  std::vector<const QLabel*> labels;
  for (const QLabel* label : window.findChildren<const QLabel*>()) {
    if (label->isVisibleTo(&window) && !label->text().isEmpty())
      labels.push_back(label);
  }
  const auto place = [&window](const QLabel* label) {
    const QPoint at = label->mapTo(&window, QPoint(0, 0));
    return std::pair(at.y(), at.x());
  };
  std::stable_sort(labels.begin(), labels.end(),
                   [&](const QLabel* a, const QLabel* b) { return place(a) < place(b); });
  std::string texts;
  for (const QLabel* label : labels)
    texts +=
        (texts.empty() ? "" : " | ") + Escaped(QString(label->text()).remove(QLatin1Char('&')));
  return texts;
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name != nullptr ? name : type.name();
  std::free(name);
  return out;
}

// A button's text without its access key mark.
QString ButtonText(const QAbstractButton& button) {
  QString text = button.text();
  text.remove(QLatin1Char('&'));
  return text;
}

// The caption a clerk reads for `widget`: its own text for a button; else the label that names
// it as its buddy; else the label just above it that starts where it starts (a form of captions
// over their fields); else the nearest caption of the same parent on its line to its left (a
// label, or a check box, which captions the field it switches on); else the nearest label just
// above it. A label above that does not line up with the field may be a value of the row above,
// and one beside it a value of the field before it, so the lined-up caption goes first.
QString CaptionOf(const QWidget& widget) {
  if (const auto* button = dynamic_cast<const QAbstractButton*>(&widget))
    return ButtonText(*button);
  const QWidget* parent = widget.parentWidget();
  if (parent == nullptr)
    return {};
  constexpr int kNear = 40;   // pixels
  constexpr int kInLine = 2;  // pixels a caption over its field may stand aside
  const QRect own = widget.geometry();
  QString over;
  QString left;
  QString above;
  int overGap = kNear;
  int leftGap = kNear;
  int aboveGap = kNear;
  for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* label = qobject_cast<const QLabel*>(child);
    const auto* check = qobject_cast<const QCheckBox*>(child);
    if ((label == nullptr && check == nullptr) || !child->isVisible())
      continue;
    // A label's access key mark is not what a clerk reads.
    const QString text =
        label != nullptr ? QString(label->text()).remove(QLatin1Char('&')) : ButtonText(*check);
    if (label != nullptr && label->buddy() == &widget)
      return text;
    const QRect at = child->geometry();
    if (text.trimmed().isEmpty() || at.intersects(own))
      continue;
    if (at.right() <= own.left() + 1 && at.top() <= own.center().y() &&
        at.bottom() >= own.center().y()) {
      if (own.left() - at.right() < leftGap) {
        leftGap = own.left() - at.right();
        left = text;
      }
    } else if (label != nullptr && at.bottom() <= own.top() + 1 && at.left() < own.right() &&
               at.right() > own.left()) {
      const int gap = own.top() - at.bottom();
      if (std::abs(at.left() - own.left()) <= kInLine && gap < overGap) {
        overGap = gap;
        over = text;
      } else if (gap < aboveGap) {
        aboveGap = gap;
        above = text;
      }
    }
  }
  if (!over.isEmpty())
    return over;
  return left.isEmpty() ? above : left;
}

struct ControlText {
  QString text;
  QString selection;
  int cursor = -1;
};

ControlText TextOf(const QWidget& widget, const CWnd* owner) {
  ControlText out;
  if (const auto* edit = dynamic_cast<const QLineEdit*>(&widget)) {
    out.text = edit->text();
    out.selection = edit->selectedText();
    out.cursor = edit->cursorPosition();
  } else if (const auto* button = dynamic_cast<const QAbstractButton*>(&widget)) {
    out.text = ButtonText(*button);
  } else if (const auto* combo = dynamic_cast<const QComboBox*>(&widget)) {
    out.text = combo->currentText();
  } else if (const auto* plain = dynamic_cast<const QPlainTextEdit*>(&widget)) {
    out.text = plain->toPlainText();
  } else if (const auto* rich = dynamic_cast<const QTextEdit*>(&widget)) {
    out.text = rich->toPlainText();
  } else if (const auto* items = dynamic_cast<const QAbstractItemView*>(&widget)) {
    out.text = items->currentIndex().data().toString();
  } else if (owner != nullptr) {
    out.text = detail::ToQString(owner->GetWindowText());
  }
  return out;
}

const detail::GridWidget* GridAbove(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (const auto* grid = dynamic_cast<const detail::GridWidget*>(widget))
      return grid;
  }
  return nullptr;
}

// The grid that has the keyboard: its current cell, its rows, and where it shows from (its
// first row in sight, and how far it is scrolled sideways: 0 from its first column).
template <class Add>
void AddGrid(const detail::GridWidget& grid, const Add& add) {
  int32_t row = -1;
  int32_t area = 0;
  add("grid.key", grid.GetCurCell(&row, &area));
  add("grid.row", std::to_string(row));
  add("grid.area", std::to_string(area));
  add("grid.top", std::to_string(grid.GetTopRow()));
  add("grid.left", std::to_string(grid.ScrolledLeft()));
  add("grid.rows", std::to_string(grid.GetRowCount()));
  add("grid.heading", Escaped(detail::ToQString(grid.CurrentHeading())));
}

QMainWindow* MainWindow() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* main = dynamic_cast<QMainWindow*>(top); main != nullptr && main->isVisible())
      return main;
  }
  return nullptr;
}

}  // namespace

struct FocusReport::Impl final : QObject, QAbstractNativeEventFilter {
  struct Query {
    int fd;
    uint64_t presses;
    uint64_t workSeen = 0;
    int quiet = 0;
    int rounds = 0;
  };

  ScreenSource screens;
  std::string path;
  int listenFd = -1;
  std::unique_ptr<QSocketNotifier> notifier;
  uint64_t presses = 0;
  uint64_t work = 0;
  std::deque<Query> queries;
  bool roundPending = false;

  Impl(ScreenSource source, std::string socketPath)
      : screens(std::move(source)), path(std::move(socketPath)) {}

  ~Impl() override {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    QCoreApplication::instance()->removeEventFilter(this);
    for (const Query& q : queries)
      ::close(q.fd);
    notifier.reset();
    if (listenFd >= 0) {
      ::close(listenFd);
      ::unlink(path.c_str());
    }
  }

  void Listen() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
      throw std::runtime_error("report socket path too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd < 0)
      throw std::runtime_error("report socket: " + std::string(std::strerror(errno)));
    ::unlink(path.c_str());
    if (::bind(listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd, 4) != 0)
      throw std::runtime_error("report socket " + path + ": " + std::strerror(errno));
    notifier = std::make_unique<QSocketNotifier>(listenFd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType == "xcb_generic_event_t" &&
        (*static_cast<const uint8_t*>(message) & 0x7f) == kXcbKeyPress) {
      ++presses;
      Advance();
    }
    return false;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != this && IsWork(event->type()))
      ++work;
    return false;
  }

  bool event(QEvent* e) override {
    if (e->type() != kRoundEvent)
      return QObject::event(e);
    // A posted event of low priority comes after the events posted before it; the timer after
    // what the window system queued meanwhile.
    QTimer::singleShot(0, this, [this] { Round(); });
    return true;
  }

  void Accept() {
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      return;
    // The report shows what the clerk typed: it answers only the clerk's own account, and the
    // administrator, who may read the clerk's programs anyway (a test desk driving clerks of a
    // group's site).
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        (peer.uid != ::geteuid() && peer.uid != 0)) {
      ::close(fd);
      return;
    }
    std::string line;
    char c = 0;
    pollfd wait{fd, POLLIN, 0};
    while (::poll(&wait, 1, kQueryReadMillis) == 1 && ::read(fd, &c, 1) == 1 && c != '\n')
      line += c;
    char* end = nullptr;
    const unsigned long long wanted = std::strtoull(line.c_str(), &end, 10);
    if (line.empty() || end == nullptr || *end != '\0') {
      ::close(fd);
      return;
    }
    queries.push_back({fd, wanted});
    Advance();
  }

  void Advance() {
    if (queries.empty() || roundPending || presses < queries.front().presses)
      return;
    roundPending = true;
    QCoreApplication::postEvent(this, new QEvent(kRoundEvent), Qt::LowEventPriority);
  }

  void Round() {
    roundPending = false;
    if (queries.empty())
      return;
    Query& q = queries.front();
    if (presses < q.presses)
      return;  // the next press starts the rounds again
    if (q.rounds > 0 && work == q.workSeen) {
      ++q.quiet;
    } else {
      q.quiet = 0;
      q.workSeen = work;
    }
    ++q.rounds;
    if (q.quiet >= kQuietRounds || q.rounds >= kMaxRounds) {
      const Query done = q;
      queries.pop_front();
      Answer(done.fd, done.quiet >= kQuietRounds);
    }
    Advance();
  }

  void Answer(int fd, bool settled) {
    const std::string text = Report(settled);
    size_t sent = 0;
    while (sent < text.size()) {
      const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0)
        break;
      sent += static_cast<size_t>(n);
    }
    ::close(fd);
  }

  // The open box or dialog: its title, whether it blocks the active window, its text or labels
  // and its focused button.
  template <class Add>
  static void ReportModal(const Add& add, const QWidget& modal, const QWidget* active) {
    add("modal", Escaped(modal.windowTitle()));
    // The active window takes no key while the modal window blocks it: the modal window is
    // shown but not yet activated. A window opened from the modal one is not blocked.
    bool blocked = active != nullptr;
    for (const QWidget* w = active; w != nullptr && blocked; w = w->parentWidget())
      blocked = w != &modal;
    add("modal.blocks", blocked ? "yes" : "no");
    const auto* box = dynamic_cast<const QMessageBox*>(&modal);
    add("modal.kind", box ? "message" : "dialog");
    add("modal.text", box ? Escaped(box->text()) : "");
    // What a dialog says in its own labels (a progress or an end report), top to bottom.
    if (box == nullptr)
      add("modal.labels", LabelTexts(modal));
    const auto* button = dynamic_cast<const QAbstractButton*>(QApplication::focusWidget());
    add("modal.button", button && modal.isAncestorOf(button) ? Escaped(ButtonText(*button)) : "");
  }

  std::string Report(bool settled) const {
    std::string out;
    const auto add = [&out](const char* name, const std::string& value) {
      out += name;
      out += '=';
      out += value;
      out += '\n';
    };
    add("keys", std::to_string(presses));
    add("settled", settled ? "yes" : "no");
    const QWidget* active = QApplication::activeWindow();
    add("window", active ? Escaped(active->windowTitle()) : "");
    if (const QWidget* modal = QApplication::activeModalWidget())
      ReportModal(add, *modal, active);
    if (const auto* popup = dynamic_cast<const QMenu*>(QApplication::activePopupWidget())) {
      const QAction* at = popup->activeAction();
      add("popup", Escaped(popup->title()));
      add("popup.item", at ? Escaped(at->text()) : "");
    }
    const QMainWindow* main = MainWindow();
    if (const QMenuBar* bar = main ? main->findChild<QMenuBar*>() : nullptr;
        bar != nullptr && bar->activeAction() != nullptr)
      add("menubar", Escaped(bar->activeAction()->text()));
    if (const QWidget* focus = QApplication::focusWidget()) {
      const CWnd* owner = detail::WindowWidgetBase::OwnerOf(focus);
      add("focus.id", owner ? std::to_string(owner->GetDlgCtrlID()) : "");
      add("focus.qt", focus->metaObject()->className());
      add("focus.wnd", owner ? TypeName(typeid(*owner)) : "");
      add("focus.caption", Escaped(CaptionOf(*focus)));
      const ControlText text = TextOf(*focus, owner);
      add("focus.text", Escaped(text.text));
      add("focus.selection", Escaped(text.selection));
      add("focus.cursor", std::to_string(text.cursor));
      // Whether the control shows whole, nothing of it cut off by the windows that hold it (a
      // cell's editor beyond the grid's edge is typed into unseen).
      const QRect seen = focus->visibleRegion().boundingRect();
      add("focus.insight",
          seen.width() >= focus->width() && seen.height() >= focus->height() ? "yes" : "no");
      if (const detail::GridWidget* grid = GridAbove(focus))
        AddGrid(*grid, add);
    }
    if (screens) {
      const ScreenListing listing = screens();
      add("screen", listing.active);
      std::string open;
      for (const std::string& id : listing.open)
        open += (open.empty() ? "" : ",") + id;
      add("screens", open);
    }
    std::string status;
    if (const QStatusBar* bar = main ? main->statusBar() : nullptr) {
      if (!bar->currentMessage().isEmpty())
        status = Escaped(bar->currentMessage());
      for (const QLabel* pane : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (pane->text().isEmpty())
          continue;
        status += (status.empty() ? "" : " | ") + Escaped(pane->text());
      }
    }
    add("status", status);
    return out;
  }
};

std::unique_ptr<FocusReport> FocusReport::FromEnvironment(ScreenSource screens) {
  const char* path = std::getenv("NUVO_CLIENT_REPORT");
  if (path == nullptr || *path == '\0')
    return nullptr;
  auto impl = std::make_unique<Impl>(std::move(screens), path);
  impl->Listen();
  return std::unique_ptr<FocusReport>(new FocusReport(std::move(impl)));
}

FocusReport::FocusReport(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

FocusReport::~FocusReport() = default;

}  // namespace ui
