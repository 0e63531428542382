// Steps a screen test takes on the modal dialogs of a run: the next one that comes up, and the
// dialog that holds the focus.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/ui/Wnd.h"
#include "tests/support/UiTestSupport.h"

namespace transfer_test {

// Runs `steps` on the next modal dialog other than `previous` once it is up (the check pass
// dispatches events before any dialog is modal); gives null after many tries.
inline void WhenModal(std::function<void(QWidget*)> steps, QWidget* previous = nullptr,
                      int tries = 5000) {
  QTimer::singleShot(0, [steps, previous, tries] {
    QWidget* modal = QApplication::activeModalWidget();
    if ((modal == nullptr || modal == previous) && tries > 0) {
      WhenModal(steps, previous, tries - 1);
      return;
    }
    nuvo_test::ProcessEvents();
    steps(modal == previous ? nullptr : modal);
  });
}

// The dialog of type T that holds the focus.
template <class T>
T* FocusedDialog() {
  for (ui::CWnd* w = ui::CWnd::GetFocus(); w != nullptr; w = w->GetParent()) {
    if (auto* dialog = dynamic_cast<T*>(w))
      return dialog;
  }
  return nullptr;
}

}  // namespace transfer_test
