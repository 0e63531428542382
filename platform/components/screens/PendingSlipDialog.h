// The list of the pending-slip component: the slips found, one a line (number and date), shown
// modally below the button that asked. Enter, a double click or OK chooses the slip of the line;
// Escape or cancel chooses none.
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/components/screens/PendingSlipListComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

namespace components {

class PendingSlipDialog : public ui::CDialog {
 public:
  PendingSlipDialog(int32_t kind, std::vector<PendingSlipListComponent::Slip> slips, ui::HWND owner,
                    ui::HWND anchor);

  // Runs the list; the slip chosen, or nullopt.
  std::optional<PendingSlipListComponent::Slip> Choose();

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  int32_t kind_;
  std::vector<PendingSlipListComponent::Slip> slips_;
  ui::HWND anchor_;
  ui::CListBox list_;
  ui::CButton ok_;
  ui::CButton cancel_;
  int32_t chosen_ = -1;
};

}  // namespace components
