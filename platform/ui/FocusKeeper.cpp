#include "platform/ui/FocusKeeper.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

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

}  // namespace

void FocusKeeper::FollowFocus() {
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
    if (now != nullptr)
      HandedBack() = nullptr;
    if (now != nullptr && IsMenu(now) && old != nullptr && !IsMenu(old))
      BeforeMenus() = old;
  });
}

FocusKeeper::FocusKeeper() : focus_(QApplication::focusWidget()) {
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
  focus->setFocus(Qt::ActiveWindowFocusReason);
  if (QApplication::focusWidget() == nullptr)
    HandedBack() = focus;
}

}  // namespace ui::detail
