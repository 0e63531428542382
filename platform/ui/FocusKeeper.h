// Inside the layer only: the keyboard handed back when a modal window (a dialog, a message box,
// a page setup) goes. Qt gives the focus back to the window that was active before only when
// the window system activates it again, which does not always happen (offscreen, or when the
// owner was not the active window), and a clerk's next key then lands nowhere.
#pragma once

#include <QPointer>
#include <QWidget>

namespace ui::detail {

class FocusKeeper {
 public:
  // Follows the focus so that a modal window opened from a menu knows where the clerk was: the
  // menu bar holds the focus while its menus are worked by keys, and the keyboard goes back to
  // the widget the clerk left for it. Once, at the application's start.
  static void FollowFocus();

  // Remembers the widget that has the focus now (for the menu bar or a menu, the widget the
  // clerk left for them). `reason` is the one the focus is handed back with.
  explicit FocusKeeper(Qt::FocusReason reason = Qt::ActiveWindowFocusReason);
  // When no widget has the focus, the one remembered takes it again (its window made active),
  // if it is still there and can take it. A focus the window's code has set meanwhile stays.
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  QPointer<QWidget> focus_;
  Qt::FocusReason reason_;
};

}  // namespace ui::detail
