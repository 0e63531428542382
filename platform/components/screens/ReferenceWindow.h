// The reference window of a master: a window beside the screen that lists the master's rows
// (code and name) under a search field. The clerk types a code's start or a part of a name or
// reading, steps through the list with the arrow keys (in the search field too) and chooses
// with Enter, a double click or OK; Escape, cancel or closing the window chooses nothing.
//
// A choice goes to the owner window as kMsgReferenceChosen (wParam the requesting window,
// lParam a one-row recordset of the chosen row that the owner takes over); no choice as
// kMsgReferenceClosed. The window then closes and hands the keyboard back to the window that
// asked (CWnd::TakeFocusBack). It does not hold the clerk: the screen stays
// usable while it is open (modeless).
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/components/screens/MasterKinds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Static.h"

namespace components {

class ReferenceWindow : public ui::CDialog {
 public:
  // `rows`: the rows the window offers (the reader's filters and date applied).
  ReferenceWindow(const MasterKind& kind, ado::RecordsetPtr rows, std::string initialText,
                  ui::HWND owner, ui::HWND requester);

  // Shows the window next to the owner; false when it cannot be made.
  bool Open();
  // Closes it without a choice (the owner hears kMsgReferenceClosed).
  void Dismiss();

  // The rows listed now, as the list shows them (tests and the picture).
  int32_t ShownCount() const { return static_cast<int32_t>(shown_.size()); }

  bool PreTranslateMessage(ui::MSG* msg) override;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnSize(ui::UINT type, int32_t cx, int32_t cy) override;

 private:
  void Refill();
  void Choose();
  void Step(int32_t delta);
  void HandFocusBack();
  bool Matches(int32_t row, const std::u16string& wanted) const;

  const MasterKind& kind_;
  ado::RecordsetPtr rows_;
  std::string initialText_;
  ui::HWND owner_;
  ui::HWND requester_;
  std::vector<int32_t> shown_;  // positions (1-based) of the rows in the list
  ui::CStatic searchCaption_;
  ui::CEdit search_;
  ui::CListBox list_;
  ui::CButton ok_;
  ui::CButton cancel_;
  bool answered_ = false;
};

}  // namespace components
