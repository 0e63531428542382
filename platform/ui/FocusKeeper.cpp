#include "platform/ui/FocusKeeper.h"

#include <QApplication>

namespace ui::detail {

FocusKeeper::FocusKeeper() : focus_(QApplication::focusWidget()) {}

FocusKeeper::~FocusKeeper() {
  QWidget* focus = focus_.data();
  if (QApplication::focusWidget() != nullptr || focus == nullptr || !focus->isVisible() ||
      !focus->isEnabled())
    return;
  QWidget* top = focus->window();
  top->activateWindow();
  focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace ui::detail
