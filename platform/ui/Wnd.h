// The window: a CWnd stands over one Qt widget and gives screen code what the screens' windows
// have: a handle, a control id, text, enabled and visible state, focus, geometry, a font, timers,
// messages and commands.
//
// Ownership: a CWnd owns its widget. Destroying the CWnd destroys the widget and the widgets
// inside it; a widget destroyed by Qt (with its parent) leaves its CWnd without a window
// (GetSafeHwnd() is null, calls do nothing). Child windows are usually members of their parent's
// object, so C++ destroys them first.
//
// Threads: every call is for the user-interface thread, except PostMessage (any thread) and
// SendMessage (any thread; from another thread it waits until the window has answered).
//
// Messages: WindowProc answers a message from the window's message map (OnMessage), else from
// the standard handlers below (OnSize, OnTimer, OnClose, commands ...), else DefWindowProc.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/Guid.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/EventSink.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Types.h"

class QWidget;
class QEvent;

namespace ui {

class CDC;
class CDataExchange;
class CFrameWnd;
class IMakerControl;

constexpr int32_t IDC_ARROW = 32512;
constexpr int32_t IDC_IBEAM = 32513;
constexpr int32_t IDC_HAND = 32649;

// Window styles, as far as the layer keeps them (GetStyle/ModifyStyle): a control's own style
// bits (SS_, ES_, BS_) live in the low word.
constexpr uint32_t WS_TABSTOP = 0x00010000;
constexpr uint32_t WS_GROUP = 0x00020000;
constexpr uint32_t WS_BORDER = 0x00800000;
constexpr uint32_t WS_DISABLED = 0x08000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_CHILD = 0x40000000;

namespace detail {
struct WindowEvents;
}

class CWnd : public CCmdTarget {
 public:
  CWnd();
  ~CWnd() override;

  // A plain child window (a pane the screen draws itself); `rect` in the parent's client
  // coordinates, an empty rectangle leaves the size to a layout.
  bool Create(CWnd* parent, int32_t id, const CRect& rect = {});

  HWND GetSafeHwnd() const { return hwnd_; }
  // The window of a handle; null for a handle of no living window. User-interface thread only.
  static CWnd* FromHandle(HWND hwnd);
  bool IsWindow() const { return widget_ != nullptr; }

  int32_t GetDlgCtrlID() const { return id_; }
  void SetDlgCtrlID(int32_t id) { id_ = id; }
  // The child window with control id `id` (searched through the whole subtree, nearest first);
  // null when none.
  CWnd* GetDlgItem(int32_t id) const;
  CWnd* GetParent() const { return parent_; }
  const std::vector<CWnd*>& GetChildren() const { return children_; }
  // The nearest frame above this window, and the outermost one.
  CFrameWnd* GetParentFrame() const;
  CFrameWnd* GetTopLevelFrame() const;

  void SetWindowText(std::string_view text);
  std::string GetWindowText() const;
  // In UTF-16 units, as the screens count characters.
  int32_t GetWindowTextLength() const;
  void SetDlgItemText(int32_t id, std::string_view text);
  std::string GetDlgItemText(int32_t id) const;

  // Answers whether the window was disabled before.
  bool EnableWindow(bool enable = true);
  bool IsWindowEnabled() const;
  // SW_SHOW or SW_HIDE; answers whether it was visible before.
  bool ShowWindow(int32_t command);
  bool IsWindowVisible() const;

  // Answers the window that had the focus.
  CWnd* SetFocus();
  // Brings the window's top-level window to the front and makes it the active one (a window
  // opened beside the screen that the clerk goes on in).
  void SetActiveWindow();
  // Gives the keyboard back to this window's top-level window when a window opened over it
  // (a reference window, a dialog) goes: the top-level window is made active again and its
  // widget that last had the focus takes it, or this window when that widget is gone or
  // hidden, so that the clerk's next key lands on the form and never nowhere.
  void TakeFocusBack();
  // The window with the keyboard focus (the nearest CWnd over the focused widget), or null.
  static CWnd* GetFocus();

  void MoveWindow(int32_t x, int32_t y, int32_t width, int32_t height, bool repaint = true);
  void MoveWindow(const CRect& rect, bool repaint = true);
  // The client area: origin 0, 0.
  void GetClientRect(CRect* rect) const;
  // The window in screen coordinates.
  void GetWindowRect(CRect* rect) const;
  void ClientToScreen(CPoint* point) const;
  void ScreenToClient(CPoint* point) const;
  void ClientToScreen(CRect* rect) const;
  void ScreenToClient(CRect* rect) const;

  void SetFont(const CFont& font, bool redraw = true);
  CFont GetFont() const;

  // Text and background colour of the window (a control's text and face).
  void SetColors(COLORREF text, COLORREF background);

  // WM_CTLCOLOR: a standard control (static, button, check box, group box, edit, list, combo
  // box) asks the window it lies on for its colours before it first shows and whenever it is
  // invalidated (Invalidate on the control or on this window). The handler may set the text
  // colour and background mode on `dc` and answer the brush of the control's face; a hollow
  // brush leaves the face transparent, nullopt (the base's answer) the control's own colours.
  // `ctlColor` is CTLCOLOR_STATIC, CTLCOLOR_BTN, CTLCOLOR_EDIT or CTLCOLOR_LISTBOX.
  virtual std::optional<CBrush> OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);

  // The mouse cursor over the window: a system cursor by its IDC_ number (Cursor.h), or 0 for the
  // window's own; SetWindowCursor(HCURSOR) any cursor, the resource library's among them.
  void SetWindowCursor(int32_t cursorId);
  void SetWindowCursor(HCURSOR cursor);

  // Repaints the window; a standard control asks its parent for its colours again first, and a
  // window asks again for the controls on it (OnCtlColor).
  void Invalidate(bool erase = true);
  void UpdateWindow();

  // WM_TIMER with wParam `id` every `elapseMs` milliseconds; setting an id again restarts it.
  // Answers `id`, or 0 when the window does not exist.
  uintptr_t SetTimer(uintptr_t id, uint32_t elapseMs);
  bool KillTimer(uintptr_t id);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // A message box owned by this window (Interaction.h answers it).
  int32_t MessageBox(std::string_view text, std::string_view caption = {}, uint32_t type = MB_OK);

  // Sends WM_DESTROY and takes the window away; the widget is deleted once the events under way
  // have ended, so a window may destroy itself from its own handler.
  virtual bool DestroyWindow();

  // Data exchange (DataExchange.h): false (the controls show the members) or true (the members
  // take the controls' values, checked); false when a value was refused.
  bool UpdateData(bool saveAndValidate = true);

  // Lays the given windows out in rows (each row left to right), in the parent's order; for
  // forms whose controls and sizes are given but no positions.
  void LayoutRows(const std::vector<std::vector<CWnd*>>& rows);
  // The keyboard focus moves through `order` with Tab.
  static void SetTabOrder(const std::vector<CWnd*>& order);

  // The style bits the window was made with, changed by ModifyStyle. The layer keeps them for
  // the controls that read them (alignment, read-only, owner draw); WS_VISIBLE and WS_DISABLED
  // are not tracked here (IsWindowVisible, IsWindowEnabled).
  uint32_t GetStyle() const { return style_; }
  // Removes, then adds style bits; a control that draws by its style applies the change, and a
  // window given or losing WS_TABSTOP takes the focus by Tab or by click only.
  void ModifyStyle(uint32_t remove, uint32_t add);

  // One of the maker's controls (MakerControls.h) made as this window by its CLSID, as a
  // control placed on a dialog template; false for an unknown CLSID or when the window exists.
  bool CreateControl(const com::GUID& clsid, std::string_view text, uint32_t style,
                     const CRect& rect, CWnd* parent, int32_t id);
  // The control behind this window (null for other windows), through which its wrapper calls.
  IMakerControl* GetControlUnknown() const { return control_; }

  // The events of the controls on this window, by control id and event number.
  EventSinkMap& GetEventSinkMap() { return eventSinks_; }

  // The Qt widget (the layer, and tests that drive a screen); null without a window.
  QWidget* widget() const { return widget_; }

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Key and mouse input passes here first, from the window that receives it up through its
  // parents; true eats it.
  virtual bool PreTranslateMessage(MSG* msg);
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  void OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);
  template <class T>
  void OnMessage(UINT message, LRESULT (T::*fn)(WPARAM, LPARAM)) {
    OnMessage(message,
              [this, fn](WPARAM w, LPARAM l) { return (static_cast<T*>(this)->*fn)(w, l); });
  }
  bool HasMessageHandler(UINT message) const;
  void RemoveMessageHandler(UINT message) { messages_.erase(message); }

  // An entry of the event sink map: event `Event` of control `controlId` runs `fn`.
  template <class Event, class T, class... Args>
  void OnEvent(int32_t controlId, bool (T::*fn)(Args...)) {
    eventSinks_.Add<Event>(controlId, typename Event::Handler([this, fn](Args... args) {
                             return (static_cast<T*>(this)->*fn)(std::forward<Args>(args)...);
                           }));
  }
  template <class Event>
  void OnEvent(int32_t controlId, typename Event::Handler handler) {
    eventSinks_.Add<Event>(controlId, std::move(handler));
  }
  // An event whose handler has nothing to answer: `action` runs and the event counts as handled.
  template <class Event, class F>
  void OnEventDo(int32_t controlId, F action) {
    eventSinks_.Add<Event>(controlId, typename Event::Handler([action](auto&&... args) {
                             action(std::forward<decltype(args)>(args)...);
                             return true;
                           }));
  }
  // Called by ModifyStyle after the bits changed.
  virtual void OnStyleChanged(uint32_t oldStyle);
  void SetStyle(uint32_t style) { style_ = style; }

  // The member-control pairs of UpdateData; the base has none.
  virtual void DoDataExchange(CDataExchange* dx);

  // Standard handlers WindowProc calls when the message map has no entry.
  virtual void OnPaint(CDC& dc);
  virtual void OnSize(UINT type, int32_t cx, int32_t cy);
  virtual void OnTimer(uintptr_t id);
  virtual void OnClose();
  virtual void OnContextMenu(CWnd* window, CPoint screenPoint);
  // WM_COMMAND: routes through OnCmdMsg; true when handled.
  virtual bool OnCommandMessage(WPARAM wParam, LPARAM lParam);
  // The notification a control sends its parent when it gains or loses the focus; -1 for none.
  virtual int32_t FocusNotification(bool gained) const;

  // Makes `widget` (a detail::WindowWidget) this window's: registers its handle and links it
  // under `parent`.
  void AttachWidget(QWidget* widget, CWnd* parent, int32_t id);
  // The end of a Create: the attached widget moved to `rect` (an empty one leaves it where it
  // is) and shown when the window has a parent.
  void PlaceCreated(const CRect& rect, CWnd* parent);
  // Whether Qt's paint events reach OnPaint (windows that draw themselves).
  void SetPaintsItself(bool on) { paintsItself_ = on; }
  // Deletes the window at once, without WM_DESTROY (a modal dialog after its loop ended).
  void DeleteWindowNow();
  // Sends a control notification (WM_COMMAND with this window's id and `code`) to the parent.
  void NotifyParent(int32_t code);

 private:
  friend struct detail::WindowEvents;
  void WidgetGone();
  void Unlink();
  // Asks the parent for this control's colours (OnCtlColor) and applies its answer.
  void AskCtlColor();

  QWidget* widget_ = nullptr;  // owned, unless Qt deleted it first (then null)
  HWND hwnd_{};
  int32_t id_ = 0;
  CWnd* parent_ = nullptr;
  std::vector<CWnd*> children_;
  bool paintsItself_ = false;
  CFont font_;  // not created: the default UI font
  uint32_t style_ = 0;
  HCURSOR ownCursor_{};               // SetWindowCursor's; HCURSOR{}: the window's class cursor
  IMakerControl* control_ = nullptr;  // owned by the widget; null when it is not a control
  EventSinkMap eventSinks_;
  std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> messages_;
  std::map<uintptr_t, int> timers_;  // our id -> Qt's timer id
};

// Raises event `Event` of `control` to the window it lies on (its parent's event sink map):
// nullopt when nobody handles it, else the handler's answer.
template <class Event, class... A>
std::optional<bool> FireControlEvent(CWnd& control, A&&... args) {
  CWnd* parent = control.GetParent();
  if (parent == nullptr)
    return std::nullopt;
  return parent->GetEventSinkMap().Fire<Event>(control.GetDlgCtrlID(), std::forward<A>(args)...);
}

// Key state as GetKeyState answers it: negative while VK_SHIFT, VK_CONTROL or VK_MENU is down.
int16_t GetKeyState(uint32_t virtualKey);

}  // namespace ui
