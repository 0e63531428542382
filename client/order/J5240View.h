// The form of the order-received and purchase-order screen. Until its layout is built it is a
// plain form: the screen's caption and the slip kind, over the document it serves.
#pragma once

#include <memory>

#include "platform/ui/FormView.h"
#include "platform/ui/Static.h"

namespace j5240 {

class CJ5240Doc;
class SlipBrowsing;

class CJ5240View : public ui::CFormView {
 public:
  CJ5240View();
  ~CJ5240View() override;

  void OnInitialUpdate() override;
  CJ5240Doc* GetDocument() const;
  // The approval right of the clerk as read at the initial update.
  bool approvalRight() const { return approvalRight_; }
  SlipBrowsing& browsing() { return *browsing_; }

 protected:
  void OnCreateControls() override;

 private:
  ui::CStatic title_;
  bool approvalRight_ = false;
  std::unique_ptr<SlipBrowsing> browsing_;
};

}  // namespace j5240
