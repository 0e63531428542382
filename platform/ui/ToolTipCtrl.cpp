/*
 * Keeps tip texts by window handle and tool id and shows them in two ways. Relayed mouse moves
 * look up a text and show it through QToolTip, with shown_ remembering it until Pop. The owner's
 * own tool with id 0 is also copied to its widget as a Qt tooltip, and adding, updating or
 * deleting a tool refreshes that copy.
 */
#include "platform/ui/ToolTipCtrl.h"

#include <QToolTip>
#include <QWidget>

#include "platform/ui/QtConvert.h"
#include "platform/ui/Wnd.h"

namespace ui {

bool CToolTipCtrl::Create(CWnd* owner, uint32_t style) {
  if (owner_ != nullptr || owner == nullptr)
    return false;
  owner_ = owner;
  style_ = style;
  return true;
}

bool CToolTipCtrl::AddTool(CWnd* window, std::string_view text, UINT id) {
  if (owner_ == nullptr || window == nullptr)
    return false;
  tools_[{window->GetSafeHwnd(), id}] = std::string(text);
  ShowBySelf(window, id);
  return true;
}

void CToolTipCtrl::ShowBySelf(CWnd* window, UINT id) const {
  if (window != owner_ || id != 0 || window->widget() == nullptr)
    return;
  window->widget()->setToolTip(detail::ToQString(GetText(window, id)));
}

std::string CToolTipCtrl::GetToolText(const CWnd* window) {
  if (window == nullptr || window->widget() == nullptr)
    return {};
  return window->widget()->toolTip().toStdString();
}

void CToolTipCtrl::DelTool(CWnd* window, UINT id) {
  if (window == nullptr)
    return;
  tools_.erase({window->GetSafeHwnd(), id});
  // The entry is gone by now, so GetText answers "" and the widget's own tip is cleared.
  ShowBySelf(window, id);
}

std::string CToolTipCtrl::GetText(CWnd* window, UINT id) const {
  if (window == nullptr)
    return {};
  const auto it = tools_.find({window->GetSafeHwnd(), id});
  return it == tools_.end() ? std::string() : it->second;
}

void CToolTipCtrl::UpdateTipText(std::string_view text, CWnd* window, UINT id) {
  if (window == nullptr)
    return;
  const auto it = tools_.find({window->GetSafeHwnd(), id});
  if (it == tools_.end())
    return;
  it->second = std::string(text);
  if (!shown_.empty())
    shown_ = it->second;
  ShowBySelf(window, id);
}

void CToolTipCtrl::RelayEvent(const MSG* msg) {
  if (owner_ == nullptr || msg == nullptr)
    return;
  if (msg->message != WM_MOUSEMOVE) {
    Pop();
    return;
  }
  // The tool of the window under the mouse, or of a window above it.
  for (CWnd* w = CWnd::FromHandle(msg->hwnd); w != nullptr; w = w->GetParent()) {
    // Only tools with id 0 are found by mouse moves.
    const auto it = tools_.find({w->GetSafeHwnd(), 0});
    if (it == tools_.end())
      continue;
    // An empty text ends the search, so a child can suppress the tip of a window above it.
    if (it->second.empty())
      break;
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    if (target == nullptr || target->widget() == nullptr)
      break;
    CPoint p{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
    // The position is relative to the window that got the message, not to the ancestor whose tool
    // matched.
    target->ClientToScreen(&p);
    shown_ = it->second;
    QToolTip::showText(QPoint(p.x, p.y + 16), detail::ToQString(shown_), target->widget());
    return;
  }
  Pop();
}

void CToolTipCtrl::Pop() {
  // QToolTip is shared by the whole application, so it is hidden only if this object has a tip
  // recorded as shown.
  if (!shown_.empty())
    QToolTip::hideText();
  shown_.clear();
}

}  // namespace ui
