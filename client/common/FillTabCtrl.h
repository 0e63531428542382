// CFillTabCtrl: a tab control whose page area is filled with the face colour after the control
// has painted itself; the buttons of its parent that lie over it (check boxes, radio buttons,
// group boxes on a page) are then repainted so they show over the filled area.
#pragma once

#include "platform/ui/TabCtrl.h"

namespace nuvclient {

class CFillTabCtrl : public ui::CTabCtrl {
 public:
  bool Create(uint32_t style, const ui::CRect& rect, ui::CWnd* parent, int32_t id);

 protected:
  void OnPaint(ui::CDC& dc) override;
};

}  // namespace nuvclient
