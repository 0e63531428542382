// The dialog of the input settings: a check box for each switch the flag word offers, checked
// as NUVO.CFG [NInpConfig] holds it; OK writes the boxes back. User-interface thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/NuvoDialog.h"

namespace components {

class InputConfigDialog : public ui::CNUVODialog {
 public:
  explicit InputConfigDialog(int32_t flags);

  // The switches the dialog offers, as their keys.
  std::vector<std::string> OfferedKeys() const;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  int32_t flags_;
  std::vector<const char*> keys_;
  std::vector<std::unique_ptr<ui::CButton>> boxes_;
  ui::CButton ok_;
  ui::CButton cancel_;
};

}  // namespace components
