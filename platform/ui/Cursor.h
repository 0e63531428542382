// Mouse cursors: the system's (arrow, I-beam, wait, cross, hand, sizing) and the resource
// library's by number (172, the sticky-note cursor). A cursor handle is an opaque number, like
// a window handle; cursors live as long as the process.
//
// A window decides its cursor as on Windows: when the mouse moves over it, WM_SETCURSOR goes to
// the window and then up through its parents until one answers non-zero; the one that answers
// has set the cursor with SetCursor. When none answers, the window's own cursor shows
// (CWnd::SetWindowCursor, else the arrow or the control's).
//
// User-interface thread only.
#pragma once

#include <cstdint>

namespace ui {

enum class HCURSOR : uintptr_t {};

constexpr int32_t IDC_WAIT = 32514;
constexpr int32_t IDC_CROSS = 32515;
constexpr int32_t IDC_SIZEALL = 32646;
constexpr int32_t IDC_SIZEWE = 32644;
constexpr int32_t IDC_SIZENS = 32645;
constexpr int32_t IDC_NO = 32648;
// IDC_ARROW, IDC_IBEAM and IDC_HAND are in Wnd.h.

// A system cursor by its IDC_ number; HCURSOR{} for an unknown one.
HCURSOR LoadCursor(int32_t idc);
// The resource library's cursor of `number` (172); HCURSOR{} for a number it has no cursor for.
HCURSOR LoadResourceCursor(int32_t number);
// Shows `cursor` over the window WM_SETCURSOR was sent for (while it is answered), else over the
// window under the mouse; answers the cursor it replaced there (HCURSOR{}: none of ours).
HCURSOR SetCursor(HCURSOR cursor);

}  // namespace ui
