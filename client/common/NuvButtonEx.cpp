/*
 * The constructor registers the focus handler; the parent is looked up at each focus, and without
 * one nothing is posted.
 */
#include "client/common/NuvButtonEx.h"

#include "client/common/ControlMessages.h"

namespace nuvclient {

CNuvButtonEx::CNuvButtonEx() {
  OnMessage(ui::WM_SETFOCUS, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    if (GetParent() != nullptr)
      GetParent()->PostMessage(NUVM_BUTTONFOCUS, ui::ToWParam(GetSafeHwnd()), 0);
    return 0;
  });
}

}  // namespace nuvclient
