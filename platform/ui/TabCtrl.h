// A tab control: a row of tabs over a page area, as dialogs with several pages use it. The
// pages are windows of their own that the dialog shows and hides when the selection changes;
// the tab control tells its parent TCN_SELCHANGE (a WM_COMMAND notification) when the user
// picks another tab.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Wnd.h"

namespace ui {

constexpr int32_t TCN_SELCHANGE = -551;

class CTabCtrl : public CWnd {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // Answers the new tab's index, -1 on failure.
  int32_t InsertItem(int32_t index, std::string_view text);
  bool DeleteAllItems();
  int32_t GetItemCount() const;
  // -1 when there are no tabs.
  int32_t GetCurSel() const;
  // Answers the tab selected before, -1 for an index out of range (nothing changes).
  int32_t SetCurSel(int32_t index);
  // larger false: `rect` (a window rectangle) becomes the page area inside it; true: the page
  // area `rect` becomes the window rectangle around it.
  void AdjustRect(bool larger, CRect* rect) const;

 protected:
  // Draws over the control after its own painting (OnPaint), for classes that fill its page.
  void PaintAfterDefault(bool on) { SetPaintsItself(on); }

 private:
  bool programChange_ = false;
};

}  // namespace ui
