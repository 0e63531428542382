// CStaticEx: a read-only edit field that behaves as a clickable label. While it has the
// read-only style, a left click on it (when enabled) is sent to the window it lies on as
// NUVM_FIELDCLICK with the field's own window, and that answer is the click's; the keyboard
// reaching it (Tab) is sent the same way once the focus has settled on it; a context-menu
// request is sent as NUVM_FIELDMENU; the mouse shows the arrow, never the text cursor. Without
// the read-only style it is a plain edit field. In mode 1 it shows the window background.
#pragma once

#include "platform/ui/Edit.h"

namespace nuvclient {

class CStaticEx : public ui::CEdit {
 public:
  bool Create(uint32_t style, const ui::CRect& rect, ui::CWnd* parent, int32_t id);
  void SetMode(int32_t mode);
  int32_t mode() const { return mode_; }

 protected:
  void OnStyleChanged(uint32_t oldStyle) override;

 private:
  bool IsReadOnlyStyle() const { return (GetStyle() & ui::ES_READONLY) != 0; }
  void ApplyBehaviour();

  int32_t mode_ = 0;
  // The focus came by the keyboard, not by a click, and the field is yet to be entered.
  bool focusedByKey_ = false;
};

}  // namespace nuvclient
