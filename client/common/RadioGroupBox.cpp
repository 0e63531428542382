#include "client/common/RadioGroupBox.h"

#include "platform/ui/Messages.h"

namespace nuvclient {

bool CRadioGroupBox::Create(std::string_view text, const ui::CRect& rect, ui::CWnd* parent,
                            int32_t id) {
  return CButton::Create(text, ui::BS_GROUPBOX, rect, parent, id);
}

bool CRadioGroupBox::OnCommandMessage(ui::WPARAM wParam, ui::LPARAM lParam) {
  if (ui::CWnd* parent = GetParent()) {
    parent->SendMessage(ui::WM_COMMAND, wParam, lParam);
    return true;
  }
  return false;
}

}  // namespace nuvclient
