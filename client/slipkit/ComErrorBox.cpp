/*
 * Turns a COM error into a warning box, preferring the error's own description.
 */
#include "client/slipkit/ComErrorBox.h"

#include "platform/ui/Interaction.h"

namespace slipkit {

std::string ComErrorText(const com::ComError& error) {
  const std::string description = error.what();
  // Without this fallback an error that carries only its HRESULT would show an empty box.
  if (!description.empty())
    return description;
  return com::ComError::DescribeHResult(error.hr());
}

void ShowComErrorBox(ui::HWND owner, std::string_view caption, const com::ComError& error) {
  ui::MessageBoxRequest request;
  request.owner = owner;
  request.text = ComErrorText(error);
  request.caption = std::string(caption);
  request.type = ui::MB_OK | ui::MB_ICONEXCLAMATION;
  ui::ShowMessageBox(request);
}

}  // namespace slipkit
