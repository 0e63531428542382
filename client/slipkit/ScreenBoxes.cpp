#include "client/slipkit/ScreenBoxes.h"

#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"

namespace slipkit {

int32_t ShowScreenText(ui::HWND owner, std::string_view caption, std::string_view text,
                       uint32_t type) {
  ui::MessageBoxRequest request;
  request.owner = owner;
  request.text = std::string(text);
  request.caption = std::string(caption);
  request.type = type;
  return ui::ShowMessageBox(request);
}

std::string ComErrorText(const com::ComError& error) {
  const std::string description = error.what();
  if (!description.empty())
    return description;
  return com::ComError::DescribeHResult(error.hr());
}

void ShowComErrorBox(ui::HWND owner, std::string_view caption, const com::ComError& error) {
  ShowScreenText(owner, caption, ComErrorText(error), ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

}  // namespace slipkit
