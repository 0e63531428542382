#include "client/common/StaticEx.h"

#include <utility>

#include "client/common/ControlMessages.h"
#include "platform/ui/SysColors.h"

namespace nuvclient {
namespace {

// Posted to itself when a read-only field took the keyboard: the field is entered once the focus
// change is over.
constexpr ui::UINT kMsgEnteredByKey = ui::WM_USER + 0x6E1;

}  // namespace

bool CStaticEx::Create(uint32_t style, const ui::CRect& rect, ui::CWnd* parent, int32_t id) {
  if (!CEdit::Create(style, rect, parent, id))
    return false;
  ApplyBehaviour();
  return true;
}

void CStaticEx::SetMode(int32_t mode) {
  mode_ = mode;
  ApplyBehaviour();
}

void CStaticEx::OnStyleChanged(uint32_t oldStyle) {
  CEdit::OnStyleChanged(oldStyle);
  ApplyBehaviour();
}

void CStaticEx::ApplyBehaviour() {
  if (GetSafeHwnd() == ui::HWND{})
    return;
  // Mode 1: the window background; otherwise a read-only field shows the face colour.
  const ui::COLORREF text = ui::GetSysColor(ui::COLOR_WINDOWTEXT);
  if (mode_ == 1) {
    SetColors(text, ui::GetSysColor(ui::COLOR_WINDOW));
  } else if (IsReadOnlyStyle()) {
    SetColors(text, ui::GetSysColor(ui::COLOR_3DFACE));
  } else {
    SetColors(text, ui::GetSysColor(ui::COLOR_WINDOW));
  }
  if (!IsReadOnlyStyle()) {
    RemoveMessageHandler(ui::WM_LBUTTONDOWN);
    RemoveMessageHandler(ui::WM_CONTEXTMENU);
    RemoveMessageHandler(ui::WM_SETFOCUS);
    RemoveMessageHandler(kMsgEnteredByKey);
    SetWindowCursor(ui::IDC_IBEAM);
    return;
  }
  SetWindowCursor(ui::IDC_ARROW);
  OnMessage(ui::WM_LBUTTONDOWN, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    // The click took the focus and enters the field itself.
    focusedByKey_ = false;
    if (!IsWindowEnabled() || GetParent() == nullptr)
      return 0;
    return GetParent()->SendMessage(NUVM_FIELDCLICK, ui::ToWParam(GetSafeHwnd()), 0);
  });
  OnMessage(ui::WM_CONTEXTMENU, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    if (GetParent() != nullptr)
      GetParent()->SendMessage(NUVM_FIELDMENU, 0, 0);
    return 0;
  });
  // Reached by Tab, the field is entered as a click enters it: nothing is typed into the field
  // itself. A click that gave it the focus enters it already (the press comes after the focus),
  // and the posted message then does nothing.
  OnMessage(ui::WM_SETFOCUS, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    focusedByKey_ = true;
    PostMessage(kMsgEnteredByKey);
    return 0;
  });
  OnMessage(kMsgEnteredByKey, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    if (!std::exchange(focusedByKey_, false) || GetFocus() != this || !IsWindowEnabled() ||
        GetParent() == nullptr)
      return 0;
    return GetParent()->SendMessage(NUVM_FIELDCLICK, ui::ToWParam(GetSafeHwnd()), 0);
  });
}

}  // namespace nuvclient
