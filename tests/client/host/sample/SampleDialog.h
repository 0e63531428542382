// The sample screen's modal dialog: a number and a check box exchanged with members.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"

namespace sample {

class SampleDialog : public ui::CDialog {
 public:
  explicit SampleDialog(ui::CWnd* parent) : ui::CDialog(19004, parent) {}

  int32_t quantity = 1;  // 1 to 999
  int32_t skipApproval = 0;

 protected:
  void OnCreateControls() override;
  void DoDataExchange(ui::CDataExchange* dx) override;

 private:
  ui::CStatic caption_;
  ui::CEdit quantity_;
  ui::CButton skip_;
  ui::CButton ok_;
  ui::CButton cancel_;
};

}  // namespace sample
