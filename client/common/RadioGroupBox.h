// CRadioGroupBox: a group box that holds its radio buttons as its own children, so the radios of
// one box exclude each other and not those of another box on the same dialog. The buttons'
// notifications go on to the box's parent as if the buttons were the parent's own.
#pragma once

#include "platform/ui/Button.h"

namespace nuvclient {

class CRadioGroupBox : public ui::CButton {
 public:
  bool Create(std::string_view text, const ui::CRect& rect, ui::CWnd* parent, int32_t id);

 protected:
  bool OnCommandMessage(ui::WPARAM wParam, ui::LPARAM lParam) override;
};

}  // namespace nuvclient
