// CChokPage: what the pages of the direct-delivery destination dialog (CInputChokDlg) share: the
// dialog that drives them, its font on the page and its controls, the dialog's status text for
// the field that gains the focus, and the dialog's cancel for Escape (Enter is the dialog's).
#pragma once

#include <cstdint>
#include <span>

#include "platform/ui/Dialog.h"

namespace nuvclient {

class CInputChokDlg;

class CChokPage : public ui::CDialog {
 public:
  // A field of the page: the control, its position in the dialog's focus order and the status
  // text shown while it has the focus.
  struct FocusField {
    int32_t id;
    int32_t item;
    int32_t text;
  };

 protected:
  CChokPage(ui::UINT templateId, CInputChokDlg& owner);

  // Reports each field's position and status text to the dialog as it gains the focus.
  void ReportFocusOf(std::span<const FocusField> fields);
  // The dialog's font on the page and on each control.
  void UseDialogFont();

  void OnOK() override {}
  void OnCancel() override;

  CInputChokDlg& owner_;
};

}  // namespace nuvclient
