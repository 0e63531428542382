#include "platform/ui/Application.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QWidget>

#include <cstdio>
#include <stdexcept>

#include "platform/ui/KeyMap.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/WindowWidget.h"
#include "platform/ui/Wnd.h"

namespace ui {
namespace {

Application* theApplication = nullptr;

}  // namespace

namespace detail {

// Key input passes the windows' PreTranslateMessage, from the window it is for up through its
// parents, before Qt delivers it; notify() sees each event once, where an event filter would see
// it again for every parent it propagates to.
class NuvoApplication : public QApplication {
 public:
  NuvoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !receiver->isWidgetType())
      return QApplication::notify(receiver, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // GetKeyState answers from this event while it is delivered.
    const auto outer = detail::KeyModifiersInFlight();
    detail::SetKeyModifiersInFlight(static_cast<int>(key->modifiers()));
    bool eaten = false;
    CWnd* target = detail::WindowWidgetBase::OwnerOf(static_cast<QWidget*>(receiver));
    const uint32_t vk = detail::VirtualKeyOf(key->key());
    if (target != nullptr && vk != 0) {
      MSG msg{target->GetSafeHwnd(), type == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP, vk, 1};
      for (CWnd* w = target; w != nullptr && !eaten; w = w->GetParent())
        eaten = w->PreTranslateMessage(&msg);
    }
    const bool result = eaten || QApplication::notify(receiver, event);
    detail::SetKeyModifiersInFlight(outer);
    return result;
  }
};

}  // namespace detail

struct Application::Impl {
  std::unique_ptr<detail::NuvoApplication> qt;
  std::unique_ptr<detail::MessagePump> pump;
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
  impl_->qt.reset();
}

int Application::Run() {
  return QApplication::exec();
}

void Application::Quit(int exitCode) {
  QApplication::exit(exitCode);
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
