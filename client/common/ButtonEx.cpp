#include "client/common/ButtonEx.h"

#include "client/common/ControlMessages.h"

namespace nuvclient {

CButtonEx::CButtonEx() {
  // The focus handlers run after the widget has taken or given up the focus.
  OnMessage(ui::WM_SETFOCUS, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    if (GetParent() != nullptr)
      GetParent()->SendMessage(NUVM_BUTTONFOCUS, 0, 0);
    return 0;
  });
  OnMessage(ui::WM_KILLFOCUS, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    if (GetParent() != nullptr)
      GetParent()->SendMessage(NUVM_BUTTONBLUR, 0, 0);
    return 0;
  });
}

}  // namespace nuvclient
