/*
 * Repaints the page area in the face colour and then invalidates the overlapping buttons, which
 * are siblings of the tab control and would otherwise stay hidden under the fill.
 */
#include "client/common/FillTabCtrl.h"

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Dc.h"
#include "platform/ui/SysColors.h"

namespace nuvclient {
namespace {

bool Meet(const ui::CRect& a, const ui::CRect& b) {
  // Rectangles that only share an edge do not meet: with a.right = 10 and b.left = 10, the first
  // test fails.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool CFillTabCtrl::Create(uint32_t style, const ui::CRect& rect, ui::CWnd* parent, int32_t id) {
  if (!CTabCtrl::Create(style, rect, parent, id))
    return false;
  PaintAfterDefault(true);
  return true;
}

void CFillTabCtrl::OnPaint(ui::CDC& dc) {
  ui::CRect page;
  GetClientRect(&page);
  AdjustRect(false, &page);
  dc.FillSolidRect(page, ui::GetSysColor(ui::COLOR_3DFACE));
  ui::CWnd* parent = GetParent();
  if (parent == nullptr)
    return;
  ui::CRect mine;
  GetWindowRect(&mine);
  std::vector<ui::CWnd*> over;
  for (ui::CWnd* child : parent->GetChildren()) {
    if (child == this || !child->IsWindowVisible() || dynamic_cast<ui::CButton*>(child) == nullptr)
      continue;
    ui::CRect theirs;
    child->GetWindowRect(&theirs);
    // Both rectangles come from GetWindowRect, so they compare in screen coordinates.
    if (Meet(mine, theirs))
      over.push_back(child);
  }
  for (ui::CWnd* button : over)
    button->Invalidate(false);
}

}  // namespace nuvclient
