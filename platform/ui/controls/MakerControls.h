// The maker's controls: the push button, date field, edit field, number-range field, grid and
// file-name field that every screen draws its forms with. They stand in for outside controls
// made by CLSID: a screen places one with CWnd::CreateControl and talks to it through the
// system's wrapper class of that control, which calls the control's interface (ButtonControl.h,
// DateControl.h, EditControl.h, NumSetControl.h, GridControl.h, FileControl.h).
//
// What all of them share:
// - the stock properties below (text, font, colours, border, tab stop, appearance); enabled and
//   visible are the window's (CWnd::EnableWindow);
// - events to the window they lie on, by control id and event number (EventSink.h);
// - key navigation: the eight keys that end an input (Tab, Enter, Right, Down forward; Shift+Tab,
//   Shift+Enter, Left, Up backward) are first reported to the parent window with
//   NUVM_KEYNAVIGATE (wParam the control's window, lParam MAKELPARAM(1 when Shift is held else
//   0, the virtual key)). A non-zero answer means the parent moved the input itself and the key
//   is spent; 0 leaves the key to the control, which moves the focus on Tab and Enter (Shift:
//   back) and otherwise treats the key as its own. Left and Right are reported only when the
//   caret stands at the start or the end of the text.
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/ui/Types.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/FontDisp.h"

namespace ui {

// The controls' key-navigation report to their parent (see above).
constexpr UINT NUVM_KEYNAVIGATE = 0x0464;

constexpr com::GUID kClsidNuvButton = com::MakeGuid("{45560831-B386-4024-8CA9-9A9F81CD2E1B}");
constexpr com::GUID kClsidNuvDateTime = com::MakeGuid("{2E2EDB3B-169B-46A0-9805-03850C95B4A2}");
constexpr com::GUID kClsidNuvEdit = com::MakeGuid("{56415D0A-33CF-41C0-8EC6-AA3370E70B30}");
constexpr com::GUID kClsidNuvNumSet = com::MakeGuid("{6D4699BE-ADF6-44B1-8FCE-9CD2B1F67E42}");
constexpr com::GUID kClsidNuvTbl2 = com::MakeGuid("{39407772-307C-4E09-BBE7-73959F45A35B}");
// The file-name field has no CLSID of its own in the screens' records; this one is the layer's.
constexpr com::GUID kClsidNuvFileSet = com::MakeGuid("{0E6B8A52-3F4D-4C1E-9B7A-2D5C8E1F4A60}");

// Stock dispatch ids.
enum StockDispid : int32_t {
  DISPID_BACKCOLOR = -501,
  DISPID_BACKSTYLE = -502,
  DISPID_BORDERSTYLE = -504,
  DISPID_FONT = -512,
  DISPID_FORECOLOR = -513,
  DISPID_ENABLED = -514,
  DISPID_HWND = -515,
  DISPID_TABSTOP = -516,
  DISPID_TEXT = -517,
  DISPID_CAPTION = -518,
  DISPID_APPEARANCE = -520,
  DISPID_ABOUTBOX = -552,
};

// A colour as the controls take it (OLE_COLOR): an RGB value, or 0x80000000 | a system colour
// index (SysColors.h).
using OLE_COLOR = uint32_t;
constexpr OLE_COLOR kOleSystemColor = 0x80000000;

class IMakerControl {
 public:
  virtual ~IMakerControl() = default;

  // Text: a button's caption, an edit's text, the file-name field's file name.
  virtual std::string GetText() const = 0;
  virtual void SetText(std::string_view text) = 0;
  // The control's font object (a control made without one has the screen's default font).
  virtual com::ComPtr<IFontDisp> GetFont() = 0;
  virtual void SetFont(IFontDisp* font) = 0;
  virtual OLE_COLOR GetBackColor() const = 0;
  virtual void SetBackColor(OLE_COLOR color) = 0;
  virtual OLE_COLOR GetForeColor() const = 0;
  virtual void SetForeColor(OLE_COLOR color) = 0;
  // 0 transparent, 1 opaque.
  virtual int32_t GetBackStyle() const = 0;
  virtual void SetBackStyle(int32_t style) = 0;
  // 0 none, 1 a single line.
  virtual int32_t GetBorderStyle() const = 0;
  virtual void SetBorderStyle(int32_t style) = 0;
  virtual bool GetTabStop() const = 0;
  virtual void SetTabStop(bool on) = 0;
  // 0 flat, 1 three-dimensional.
  virtual int16_t GetAppearance() const = 0;
  virtual void SetAppearance(int16_t appearance) = 0;
};

// The failure of a call on a control: the control is missing (the wrapper's window was never
// made, or is gone) or refused the call. The wrappers raise it as the screens' dispatch calls
// raised theirs.
class COleDispatchException : public std::runtime_error {
 public:
  COleDispatchException(com::HRESULT scode, const std::string& description)
      : std::runtime_error(description), m_scode(scode) {}
  com::HRESULT m_scode;
};

// The interface `I` of the control behind `window`; throws COleDispatchException when the
// window is no such control.
template <class I>
I& ControlOf(const CWnd& window) {
  auto* control = dynamic_cast<I*>(window.GetControlUnknown());
  if (control == nullptr)
    throw COleDispatchException(com::E_NOINTERFACE, "the window is not the control the call needs");
  return *control;
}

}  // namespace ui
