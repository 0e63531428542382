// A check list box: a list box whose items carry check boxes (the screens' lists of print items
// and input items). A click on an item's box or Space on the current item turns its check; the
// parent hears CLBN_CHKCHANGE then (not when the program sets a check). Enter moves on as Tab
// does in the dialogs that ask for it (NuvoDialog.h).
#pragma once

#include "platform/ui/ListBox.h"

namespace ui {

constexpr int32_t CLBN_CHKCHANGE = 40;

class CCheckListBox : public CListBox {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // BST_CHECKED or BST_UNCHECKED (Button.h); LB_ERR for an index out of range.
  int32_t GetCheck(int32_t index) const;
  void SetCheck(int32_t index, int32_t check);
  // A disabled item shows grey and its check cannot be turned.
  void Enable(int32_t index, bool enabled = true);
  bool IsEnabled(int32_t index) const;
};

}  // namespace ui
