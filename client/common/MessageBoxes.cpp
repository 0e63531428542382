#include "client/common/MessageBoxes.h"

#include <string>

#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"

namespace nuvclient {

int32_t ShowTextBox(ui::HWND owner, std::string_view caption, std::string_view text,
                    uint32_t type) {
  ui::MessageBoxRequest request;
  request.owner = owner;
  request.text = std::string(text);
  request.caption = std::string(caption);
  request.type = type;
  return ui::ShowMessageBox(request);
}

void ShowWarningBox(ui::HWND owner, std::string_view caption, std::string_view text) {
  ShowTextBox(owner, caption, text, ui::MB_OK | ui::MB_ICONWARNING);
}

bool AskYesNo(ui::HWND owner, std::string_view caption, std::string_view text) {
  return ShowTextBox(owner, caption, text, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
}

}  // namespace nuvclient
