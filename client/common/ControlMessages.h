// The messages the system's control classes send the window they lie on.
#pragma once

#include "platform/ui/Types.h"

namespace nuvclient {

// A button got the focus: CButtonEx sends it (wParam and lParam 0), CNuvButtonEx posts it
// (wParam the button's window).
constexpr ui::UINT NUVM_BUTTONFOCUS = 2027;
// A CButtonEx lost the focus (wParam and lParam 0).
constexpr ui::UINT NUVM_BUTTONBLUR = 2028;
// A read-only CStaticEx was clicked (wParam its window, lParam 0); the answer is the click's.
constexpr ui::UINT NUVM_FIELDCLICK = 2029;
// A read-only CStaticEx asks for its context menu (wParam and lParam 0).
constexpr ui::UINT NUVM_FIELDMENU = 2030;

}  // namespace nuvclient
