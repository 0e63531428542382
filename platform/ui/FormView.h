// A form view: a view laid out as a form of controls, which the screen makes in
// OnCreateControls (in place of the form's dialog template) and fills through data exchange.
#pragma once

#include "platform/ui/View.h"

namespace ui {

class CFormView : public CView {
 public:
  explicit CFormView(UINT templateId) : templateId_(templateId) {}

  bool Create(CWnd* parent, UINT id, CCreateContext* context) override;
  // The base shows the members in the controls (UpdateData(false)).
  void OnInitialUpdate() override;

  UINT templateId() const { return templateId_; }

  // Alt with a letter presses the form's button of that access key before the frame's menu of
  // the same letter opens, as a form's dialog manager does: the button the clerk sees (shown,
  // enabled and on the form, not parked out of sight) takes the keyboard and is pressed.
  bool PreTranslateMessage(MSG* msg) override;

 protected:
  // Makes the form's controls, once, right after the view's window.
  virtual void OnCreateControls();

 private:
  UINT templateId_;
};

}  // namespace ui
