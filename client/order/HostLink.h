// What the order form tells its host frame: the context menu of the screen's registered
// commands, the slip registered for the screen that handed it over, and that the screen may be
// closed now.
#pragma once

#include <cstdint>
#include <string>

#include "client/slipkit/FormTypes.h"
#include "platform/ui/HostContract.h"

namespace j5240 {

struct ViewState;

class HostLink {
 public:
  HostLink(ui::CWnd& form, ViewState& state, std::u16string screenId)
      : form_(form), s_(state), screenId_(std::move(screenId)) {}

  // Message 1229 to the host at the cursor; the host's answer.
  ui::LRESULT ShowContextMenu();
  // A handed-over slip `slipId` was registered or deleted: the record of 1250 for the host,
  // then the close request. Nothing for a slip the clerk opened here.
  void ReportSlip(int32_t slipId);
  // Message 1225: the host may close the screen.
  void AskToClose();

 private:
  ui::CWnd& form_;
  ViewState& s_;
  std::u16string screenId_;
};

}  // namespace j5240
