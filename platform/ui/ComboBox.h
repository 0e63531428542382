// A combo box: a drop-down list (CBS_DROPDOWNLIST) or a list with an edit field (CBS_DROPDOWN).
// Tells its parent CBN_SELCHANGE when the user picks an item (not when the program selects one),
// CBN_EDITCHANGE when the user types, CBN_SETFOCUS and CBN_KILLFOCUS.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/ItemListWnd.h"

namespace ui {

constexpr uint32_t CBS_DROPDOWN = 0x0002;
constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;
constexpr int32_t CB_ERR = -1;

class CComboBox : public CItemListWnd<detail::ComboItems> {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // -1 clears the selection; CB_ERR for an index out of range.
  int32_t SetCurSel(int32_t index);
  std::string GetLBText(int32_t index) const { return ItemText(index); }

 protected:
  int32_t FocusNotification(bool gained) const override;
};

}  // namespace ui
