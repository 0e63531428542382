// A combo box: a drop-down list (CBS_DROPDOWNLIST) or a list with an edit field (CBS_DROPDOWN).
// Tells its parent CBN_SELCHANGE when the user picks an item (not when the program selects one),
// CBN_EDITCHANGE when the user types, CBN_SETFOCUS and CBN_KILLFOCUS.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Wnd.h"

namespace ui {

constexpr uint32_t CBS_DROPDOWN = 0x0002;
constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;
constexpr int32_t CB_ERR = -1;

class CComboBox : public CWnd {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // Answer the new item's index.
  int32_t AddString(std::string_view text);
  int32_t InsertString(int32_t index, std::string_view text);
  int32_t DeleteString(int32_t index);
  void ResetContent();
  int32_t GetCount() const;
  // CB_ERR when nothing is selected.
  int32_t GetCurSel() const;
  // -1 clears the selection; CB_ERR for an index out of range.
  int32_t SetCurSel(int32_t index);
  std::string GetLBText(int32_t index) const;
  int32_t FindStringExact(int32_t startAfter, std::string_view text) const;
  int32_t SetItemData(int32_t index, intptr_t data);
  intptr_t GetItemData(int32_t index) const;

 protected:
  int32_t FocusNotification(bool gained) const override;
};

}  // namespace ui
