#include "platform/ui/FocusKeeper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <memory>

#include "platform/ui/MessageQueue.h"

namespace ui::detail {
namespace {

bool IsMenu(const QWidget* widget) {
  return qobject_cast<const QMenuBar*>(widget) != nullptr ||
         qobject_cast<const QMenu*>(widget) != nullptr;
}

// The widget that had the focus before the menus took it; user-interface thread.
QPointer<QWidget>& BeforeMenus() {
  static QPointer<QWidget> widget;
  return widget;
}

// The widget a keeper handed the focus back to while its window is still being activated (the
// window system does that later): a modal window opened before then knows where the clerk was.
QPointer<QWidget>& HandedBack() {
  static QPointer<QWidget> widget;
  return widget;
}

// Escape on the menu bar leaves the menus for the widget the clerk left for them. The menu bar
// hands the keyboard back only to a widget still in sight: a grid's cell editor closes as the
// grid lets the focus go, and the keyboard would stay on the menu bar, where no key but the
// menus' does anything. A keeper made before the menu bar takes the key hands it to the
// editor's owner once the menu bar is done with it, as the menu bar would (its reason), so that
// the grid opens the cell again where the clerk left it.
class MenuBarEscape : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        qobject_cast<QMenuBar*>(watched) != nullptr) {
      auto keeper = std::make_shared<FocusKeeper>(Qt::MenuBarFocusReason);
      PostTask([keeper]() mutable { keeper.reset(); });
    }
    return false;
  }
};

}  // namespace

void FocusKeeper::FollowFocus() {
  qApp->installEventFilter(new MenuBarEscape(qApp));
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
    if (now != nullptr)
      HandedBack() = nullptr;
    if (now != nullptr && IsMenu(now) && old != nullptr && !IsMenu(old))
      BeforeMenus() = old;
  });
}

FocusKeeper::FocusKeeper(Qt::FocusReason reason)
    : focus_(QApplication::focusWidget()), reason_(reason) {
  if (IsMenu(focus_.data()))
    focus_ = BeforeMenus();
  if (focus_ == nullptr)
    focus_ = HandedBack();
}

FocusKeeper::~FocusKeeper() {
  QWidget* focus = focus_.data();
  QWidget* now = QApplication::focusWidget();
  // A focus left on the menu bar is none for the clerk: the next key would work the menus.
  if (now != nullptr && !IsMenu(now))
    return;
  // A widget gone from sight meanwhile (a grid's cell editor closed as the grid let the focus
  // go) hands over to the nearest of its owners that takes the focus.
  while (focus != nullptr && !focus->isWindow() &&
         (!focus->isVisible() || !focus->isEnabled() || focus->focusPolicy() == Qt::NoFocus))
    focus = focus->parentWidget();
  if (focus == nullptr || !focus->isVisible() || !focus->isEnabled())
    return;
  QWidget* top = focus->window();
  top->activateWindow();
  focus->setFocus(reason_);
  if (QApplication::focusWidget() == nullptr)
    HandedBack() = focus;
}

}  // namespace ui::detail
