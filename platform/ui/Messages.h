// The numbers of the window layer: the messages it sends by itself, control notifications,
// virtual-key codes, message-box styles and answers, and the framework's standard command ids.
// They keep the values the screens were written with, so a screen's numbers read the same.
// The screens' own messages (WM_USER and up) are the screens'.
#pragma once

#include <cstdint>

#include "platform/ui/Types.h"

namespace ui {

// Messages the layer delivers to a window's WindowProc.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;       // wParam SIZE_RESTORED, lParam MAKELPARAM(width, height)
constexpr UINT WM_SETFOCUS = 0x0007;   // wParam the window that lost the focus
constexpr UINT WM_KILLFOCUS = 0x0008;  // wParam the window that gains it
constexpr UINT WM_CLOSE = 0x0010;
// The mouse moved over the window (sent before WM_MOUSEMOVE): wParam the window under the
// mouse, lParam MAKELPARAM(HTCLIENT, WM_MOUSEMOVE). Answer non-zero after SetCursor (Cursor.h).
constexpr UINT WM_SETCURSOR = 0x0020;
// F1: lParam points to a HELPINFO of the window with the focus (CNUVODialog, NuvoDialog.h).
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_CONTEXTMENU = 0x007B;  // wParam the window, lParam the screen point
constexpr UINT WM_KEYDOWN = 0x0100;      // wParam the virtual key
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;        // wParam the UTF-16 unit typed
constexpr UINT WM_SYSKEYDOWN = 0x0104;  // a key with Alt held (or Alt itself); wParam the key
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;  // wParam MAKEWPARAM(id, code), lParam the control
constexpr UINT WM_TIMER = 0x0113;    // wParam the timer id
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;  // lParam the client point
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_USER = 0x0400;

constexpr WPARAM SIZE_RESTORED = 0;
constexpr uint16_t HTCLIENT = 1;

// WM_HELP's record. iContextType HELPINFO_WINDOW: the control of iCtrlId and hItemHandle.
constexpr int32_t HELPINFO_WINDOW = 1;
constexpr int32_t HELPINFO_MENUITEM = 2;
struct HELPINFO {
  uint32_t cbSize = sizeof(HELPINFO);
  int32_t iContextType = HELPINFO_WINDOW;
  int32_t iCtrlId = 0;
  HWND hItemHandle{};
  uintptr_t dwContextId = 0;
  CPoint MousePos;  // screen coordinates
};

// The kind of control that asks its parent for its colours (CWnd::OnCtlColor).
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_STATIC = 6;

// Key state flags of mouse messages (wParam).
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// WM_COMMAND codes (HIWORD of wParam). A menu command and a button click are both code 0.
constexpr int32_t CN_COMMAND = 0;
constexpr int32_t CN_UPDATE_COMMAND_UI = -1;
constexpr int32_t BN_CLICKED = 0;
constexpr int32_t BN_SETFOCUS = 6;
constexpr int32_t BN_KILLFOCUS = 7;
constexpr int32_t EN_SETFOCUS = 0x0100;
constexpr int32_t EN_KILLFOCUS = 0x0200;
constexpr int32_t EN_CHANGE = 0x0300;
constexpr int32_t CBN_SELCHANGE = 1;
constexpr int32_t CBN_SETFOCUS = 3;
constexpr int32_t CBN_KILLFOCUS = 4;
constexpr int32_t CBN_EDITCHANGE = 5;

// Virtual-key codes; letters and digits are their upper-case ASCII codes.
constexpr uint32_t VK_BACK = 0x08;
constexpr uint32_t VK_TAB = 0x09;
constexpr uint32_t VK_RETURN = 0x0D;
constexpr uint32_t VK_SHIFT = 0x10;
constexpr uint32_t VK_CONTROL = 0x11;
constexpr uint32_t VK_MENU = 0x12;
constexpr uint32_t VK_ESCAPE = 0x1B;
constexpr uint32_t VK_SPACE = 0x20;
constexpr uint32_t VK_PRIOR = 0x21;
constexpr uint32_t VK_NEXT = 0x22;
constexpr uint32_t VK_END = 0x23;
constexpr uint32_t VK_HOME = 0x24;
constexpr uint32_t VK_LEFT = 0x25;
constexpr uint32_t VK_UP = 0x26;
constexpr uint32_t VK_RIGHT = 0x27;
constexpr uint32_t VK_DOWN = 0x28;
constexpr uint32_t VK_INSERT = 0x2D;
constexpr uint32_t VK_DELETE = 0x2E;
constexpr uint32_t VK_F1 = 0x70;  // VK_F1 + n - 1 is Fn, up to F12

// Message-box styles (combine one button set, one icon and one default button) and answers.
constexpr uint32_t MB_OK = 0x00;
constexpr uint32_t MB_OKCANCEL = 0x01;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x02;
constexpr uint32_t MB_YESNOCANCEL = 0x03;
constexpr uint32_t MB_YESNO = 0x04;
constexpr uint32_t MB_RETRYCANCEL = 0x05;
constexpr uint32_t MB_TYPEMASK = 0x0F;
constexpr uint32_t MB_ICONHAND = 0x10;
constexpr uint32_t MB_ICONERROR = MB_ICONHAND;
constexpr uint32_t MB_ICONSTOP = MB_ICONHAND;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
constexpr uint32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr uint32_t MB_ICONASTERISK = 0x40;
constexpr uint32_t MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr uint32_t MB_ICONMASK = 0xF0;
constexpr uint32_t MB_DEFBUTTON1 = 0x000;
constexpr uint32_t MB_DEFBUTTON2 = 0x100;
constexpr uint32_t MB_DEFBUTTON3 = 0x200;
constexpr uint32_t MB_DEFMASK = 0xF00;

constexpr int32_t IDOK = 1;
constexpr int32_t IDCANCEL = 2;
constexpr int32_t IDABORT = 3;
constexpr int32_t IDRETRY = 4;
constexpr int32_t IDIGNORE = 5;
constexpr int32_t IDYES = 6;
constexpr int32_t IDNO = 7;

// ShowWindow.
constexpr int32_t SW_HIDE = 0;
constexpr int32_t SW_SHOW = 5;

// The framework's standard commands.
constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_CLOSE = 0xE102;          // 57602
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;    // 57606
constexpr UINT ID_FILE_PRINT = 0xE107;          // 57607
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;   // 57608
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;  // 57609
constexpr UINT ID_EDIT_COPY = 0xE122;           // 57634
constexpr UINT ID_EDIT_CUT = 0xE123;            // 57635
constexpr UINT ID_EDIT_PASTE = 0xE125;          // 57637
constexpr UINT ID_APP_EXIT = 0xE141;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;  // the first pane of a frame or splitter

}  // namespace ui
