#include "platform/ui/Application.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTranslator>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/Frame.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/QtTranslation.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/WindowWidget.h"
#include "platform/ui/Wnd.h"

namespace ui {
namespace {

Application* theApplication = nullptr;

}  // namespace

namespace detail {

// Key and mouse input passes the windows' PreTranslateMessage, from the window it is for up
// through its parents, before Qt delivers it; notify() sees each event once, where an event
// filter would see it again for every parent it propagates to. A key the pre-translation
// rewrites (Enter made Tab) is delivered as the new key.
class NuvoApplication : public QApplication {
 public:
  NuvoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override {
    if (!receiver->isWidgetType())
      return QApplication::notify(receiver, event);
    auto* widget = static_cast<QWidget*>(receiver);
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return NotifyKey(widget, static_cast<QKeyEvent*>(event));
      case QEvent::ShortcutOverride: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // A frame's accelerator keeps its key from Qt's shortcuts: the key is then delivered
        // as a key press, which the frame's pre-translation turns into its command.
        if (IsAccelerator(widget, key)) {
          event->accept();
          return true;
        }
        // A mnemonic of the form that has the focus goes before the frame's menu of the same
        // letter, which Qt's shortcuts would open before any window saw the key. The form acts
        // on it here; the key press that follows is then spent.
        if (TakenBelowFrame(widget, key)) {
          spentPress_ = key.key();
          event->accept();
          return true;
        }
        return QApplication::notify(receiver, event);
      }
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return NotifyMouse(widget, static_cast<QMouseEvent*>(event));
      case QEvent::Polish:
        // Windows hear the mouse move over them without a button held (hover), as on Windows.
        if (WindowWidgetBase::OwnerOf(widget) != nullptr)
          widget->setMouseTracking(true);
        return QApplication::notify(receiver, event);
      default:
        return QApplication::notify(receiver, event);
    }
  }

 private:
  // Offers `msg` to the window of `target` and its parents; true when one ate it.
  static bool PreTranslate(CWnd* target, MSG& msg) {
    for (CWnd* w = target; w != nullptr; w = w->GetParent()) {
      if (w->PreTranslateMessage(&msg))
        return true;
    }
    return false;
  }

  // Whether a frame over `receiver` has an accelerator for `key`.
  static bool IsAccelerator(QWidget* receiver, const QKeyEvent& key) {
    const uint32_t vk = VirtualKeyOf(key.key());
    if (vk == 0)
      return false;
    uint32_t modifiers = 0;
    if (key.modifiers() & Qt::ShiftModifier)
      modifiers |= FSHIFT;
    if (key.modifiers() & Qt::ControlModifier)
      modifiers |= FCONTROL;
    if (key.modifiers() & Qt::AltModifier)
      modifiers |= FALT;
    for (CWnd* w = WindowWidgetBase::OwnerOf(receiver); w != nullptr; w = w->GetParent()) {
      if (const auto* frame = dynamic_cast<const CFrameWnd*>(w);
          frame != nullptr && frame->AcceleratorCommand(vk, modifiers) != 0)
        return true;
    }
    return false;
  }

  // Whether a window between `receiver` and its frame takes the Alt+letter `key` as a mnemonic
  // while the frame's menu bar would open a menu for it.
  bool TakenBelowFrame(QWidget* receiver, const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    const bool altLetter = (mods & Qt::AltModifier) != 0 && (mods & Qt::ControlModifier) == 0 &&
                           key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
    if (!altLetter || !MenuBarHasMnemonic(receiver->window(), key))
      return false;
    const uint32_t vk = VirtualKeyOf(key.key());
    CWnd* target = WindowWidgetBase::OwnerOf(receiver);
    if (target == nullptr || vk == 0)
      return false;
    const auto outer = KeyModifiersInFlight();
    SetKeyModifiersInFlight(static_cast<int>(key.modifiers()));
    MSG msg{target->GetSafeHwnd(), WM_SYSKEYDOWN, vk, 1};
    bool taken = false;
    for (CWnd* w = target; w != nullptr && !taken && dynamic_cast<CFrameWnd*>(w) == nullptr;
         w = w->GetParent())
      taken = w->PreTranslateMessage(&msg);
    SetKeyModifiersInFlight(outer);
    return taken;
  }

  static bool MenuBarHasMnemonic(QWidget* window, const QKeyEvent& key) {
    const auto* bar = window != nullptr ? window->findChild<QMenuBar*>() : nullptr;
    if (bar == nullptr)
      return false;
    const QKeySequence pressed(key.key() | Qt::AltModifier);
    for (const QAction* action : bar->actions()) {
      if (action->isVisible() && action->isEnabled() &&
          QKeySequence::mnemonic(action->text()) == pressed)
        return true;
    }
    return false;
  }

  bool NotifyKey(QWidget* receiver, QKeyEvent* key) {
    if (key->type() == QEvent::KeyPress && std::exchange(spentPress_, 0) == key->key() &&
        key->key() != 0)
      return true;
    // GetKeyState answers from this event while it is delivered.
    const auto outer = KeyModifiersInFlight();
    SetKeyModifiersInFlight(static_cast<int>(key->modifiers()));
    bool eaten = false;
    std::unique_ptr<QKeyEvent> rewritten;
    CWnd* target = WindowWidgetBase::OwnerOf(receiver);
    const uint32_t vk = VirtualKeyOf(key->key());
    if (target != nullptr && vk != 0) {
      const bool down = key->type() == QEvent::KeyPress;
      // With Alt held a key is a system key, as accelerators and mnemonics see it.
      const bool system = (key->modifiers() & Qt::AltModifier) != 0 || vk == VK_MENU;
      MSG msg{target->GetSafeHwnd(),
              system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP), vk,
              1};
      eaten = PreTranslate(target, msg);
      if (!eaten && msg.wParam != vk)
        rewritten = RewrittenKey(*key, static_cast<uint32_t>(msg.wParam));
    }
    // Alt with a letter is a mnemonic: no window took it, so it does nothing, and is never
    // typed into the field that has the focus.
    if (!eaten && IsAltLetter(rewritten ? *rewritten : *key))
      rewritten = WithoutText(rewritten ? *rewritten : *key);
    bool result = eaten;
    if (!eaten)
      result = QApplication::notify(receiver, rewritten ? rewritten.get() : key);
    SetKeyModifiersInFlight(outer);
    return result;
  }

  static bool IsAltLetter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    return key.type() == QEvent::KeyPress && (mods & Qt::AltModifier) != 0 &&
           (mods & Qt::ControlModifier) == 0 && !key.text().isEmpty();
  }

  static std::unique_ptr<QKeyEvent> WithoutText(const QKeyEvent& key) {
    return std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), QString(),
                                       key.isAutoRepeat(), key.count());
  }

  // The key whose press a form already took at its shortcut override.
  int spentPress_ = 0;

  // `key` as the virtual key `vk` (Shift and the other modifiers kept).
  static std::unique_ptr<QKeyEvent> RewrittenKey(const QKeyEvent& key, uint32_t vk) {
    int qtKey = QtKeyOf(vk);
    if (qtKey == 0)
      return nullptr;
    const Qt::KeyboardModifiers mods = key.modifiers();
    QString text;
    if (vk == VK_TAB) {
      text = QStringLiteral("\t");
      if (mods & Qt::ShiftModifier)
        qtKey = Qt::Key_Backtab;  // Qt's Shift+Tab
    } else if (vk == VK_RETURN) {
      text = QStringLiteral("\r");
    } else if (vk == VK_SPACE || (vk >= '0' && vk <= '9')) {
      text = QChar(static_cast<char16_t>(vk));
    } else if (vk >= 'A' && vk <= 'Z') {
      text = QChar(static_cast<char16_t>((mods & Qt::ShiftModifier) ? vk : vk + ('a' - 'A')));
    }
    return std::make_unique<QKeyEvent>(key.type(), qtKey, mods, text, key.isAutoRepeat(),
                                       key.count());
  }

  bool NotifyMouse(QWidget* receiver, QMouseEvent* mouse) {
    CWnd* target = WindowWidgetBase::OwnerOf(receiver);
    if (target == nullptr || target->widget() == nullptr)
      return QApplication::notify(receiver, mouse);
    UINT message = WM_MOUSEMOVE;
    const bool right = mouse->button() == Qt::RightButton;
    switch (mouse->type()) {
      case QEvent::MouseButtonPress:
        message = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        break;
      case QEvent::MouseButtonRelease:
        message = right ? WM_RBUTTONUP : WM_LBUTTONUP;
        break;
      case QEvent::MouseButtonDblClick:
        message = right ? WM_RBUTTONDOWN : WM_LBUTTONDBLCLK;
        break;
      default:
        break;
    }
    if (message == WM_MOUSEMOVE) {
      const HWND hwnd = target->GetSafeHwnd();
      WindowEvents::AskCursor(*target);
      target = CWnd::FromHandle(hwnd);  // a handler may have closed the window
      if (target == nullptr || target->widget() == nullptr)
        return QApplication::notify(receiver, mouse);
    }
    // The point in the client coordinates of the window the message is for.
    const QPoint p = receiver->mapTo(receiver->window(), mouse->position().toPoint()) -
                     target->widget()->mapTo(target->widget()->window(), QPoint(0, 0));
    MSG msg{target->GetSafeHwnd(), message, MouseKeys(*mouse),
            MAKELPARAM(static_cast<uint16_t>(p.x()), static_cast<uint16_t>(p.y()))};
    if (PreTranslate(target, msg))
      return true;
    return QApplication::notify(receiver, mouse);
  }
};

}  // namespace detail

struct Application::Impl {
  std::unique_ptr<detail::NuvoApplication> qt;
  std::unique_ptr<detail::MessagePump> pump;
  std::unique_ptr<QTranslator> japanese;
  std::string fontFamily;
};

Application::Application(int& argc, char** argv, std::string_view name)
    : impl_(std::make_unique<Impl>()) {
  if (theApplication != nullptr || QCoreApplication::instance() != nullptr)
    throw std::logic_error("ui::Application: one per process");
  impl_->qt = std::make_unique<detail::NuvoApplication>(argc, argv);
  QApplication::setApplicationName(detail::ToQString(name));
  QApplication::setApplicationDisplayName(detail::ToQString(name));
  impl_->pump = std::make_unique<detail::MessagePump>();
  impl_->japanese = detail::InstallQtJapanese();
  detail::FocusKeeper::FollowFocus();
  impl_->fontFamily = UiFontFamily();
  if (impl_->fontFamily.empty()) {
    std::fprintf(stderr,
                 "warning: no font with Japanese glyphs is installed; Japanese text will show as "
                 "boxes and be missing from printed PDF files (install fonts-ipafont-gothic)\n");
  } else {
    QFont font(detail::ToQString(impl_->fontFamily));
    font.setPointSize(9);
    QApplication::setFont(font);
  }
  theApplication = this;
}

Application::~Application() {
  theApplication = nullptr;
  impl_->pump.reset();
  impl_->japanese.reset();
  impl_->qt.reset();
}

int Application::Run() {
  return QApplication::exec();
}

namespace {
std::atomic<bool> quitting{false};
}  // namespace

void Application::Quit(int exitCode) {
  quitting = true;
  QApplication::exit(exitCode);
}

bool Application::Quitting() {
  return quitting;
}

void Application::ProcessEvents() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

Application* Application::Instance() {
  return theApplication;
}

const std::string& Application::uiFontFamily() const {
  return impl_->fontFamily;
}

}  // namespace ui
