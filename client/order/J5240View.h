// The form of the order-received and purchase-order screen. Until its layout is built it is a
// plain form: the screen's caption and the slip kind, over the document it serves.
#pragma once

#include "platform/ui/FormView.h"
#include "platform/ui/Static.h"

namespace j5240 {

class CJ5240Doc;

class CJ5240View : public ui::CFormView {
 public:
  CJ5240View();

  void OnInitialUpdate() override;
  CJ5240Doc* GetDocument() const;
  // The approval right of the clerk as read at the initial update.
  bool approvalRight() const { return approvalRight_; }

 protected:
  void OnCreateControls() override;

 private:
  ui::CStatic title_;
  bool approvalRight_ = false;
};

}  // namespace j5240
