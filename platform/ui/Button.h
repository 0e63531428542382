// A button: a push button, a check box (of two or three states), a radio button or a group box
// by its style. A click tells the parent BN_CLICKED (WM_COMMAND code 0, like a menu command of
// the button's id); the focus BN_SETFOCUS and BN_KILLFOCUS. Radio buttons with one parent
// exclude each other. A group box is a titled frame around other controls: it takes no focus
// and no clicks ("&" in its title marks the access key of the control after it).
#pragma once

#include "platform/ui/Wnd.h"

namespace ui {

constexpr uint32_t BS_PUSHBUTTON = 0x0000;
constexpr uint32_t BS_DEFPUSHBUTTON = 0x0001;
constexpr uint32_t BS_CHECKBOX = 0x0002;
constexpr uint32_t BS_AUTOCHECKBOX = 0x0003;
constexpr uint32_t BS_RADIOBUTTON = 0x0004;
constexpr uint32_t BS_3STATE = 0x0005;
constexpr uint32_t BS_AUTO3STATE = 0x0006;
constexpr uint32_t BS_GROUPBOX = 0x0007;
constexpr uint32_t BS_AUTORADIOBUTTON = 0x0009;
constexpr uint32_t BS_TYPEMASK = 0x000F;

constexpr int32_t BST_UNCHECKED = 0;
constexpr int32_t BST_CHECKED = 1;
constexpr int32_t BST_INDETERMINATE = 2;  // the third state of a three-state check box

class CButton : public CWnd {
 public:
  bool Create(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // BST_UNCHECKED, BST_CHECKED, or BST_INDETERMINATE for a three-state check box.
  int32_t GetCheck() const;
  // BST_INDETERMINATE is taken by a three-state check box only (others stay as they are).
  void SetCheck(int32_t check);
  // The kind of button the style makes (BS_TYPEMASK bits).
  uint32_t GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
  // Presses the button as a click does (BN_CLICKED included).
  void Click();

 protected:
  int32_t FocusNotification(bool gained) const override;

 private:
  bool CreateGroupBox(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent,
                      int32_t id);
};

}  // namespace ui
