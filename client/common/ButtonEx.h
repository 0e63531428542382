// CButtonEx: a check box or radio button (or push button) that tells the window it lies on when
// it gains and loses the keyboard focus: it sends NUVM_BUTTONFOCUS after it got the focus and
// NUVM_BUTTONBLUR after it lost it (wParam and lParam 0), so a dialog can show and clear the
// status-line help of the focused control.
#pragma once

#include "platform/ui/Button.h"

namespace nuvclient {

class CButtonEx : public ui::CButton {
 public:
  CButtonEx();
};

}  // namespace nuvclient
