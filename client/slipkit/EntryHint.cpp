#include "client/slipkit/EntryHint.h"

#include <string>

#include "client/common/Utility.h"
#include "platform/ui/Frame.h"

namespace slipkit {

void EntryHint::Show(int32_t item, int32_t message) {
  shownFor_ = message == 0 ? -1 : item;
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->SetPaneText(0,
                       message == 0 ? std::string() : nuvclient::CUtility::LoadHintText(message));
}

void EntryHint::ShowOnEntry(int32_t item, int32_t current, int32_t message) {
  if (current == item && shownFor_ == item)
    return;
  Show(item, message);
}

}  // namespace slipkit
