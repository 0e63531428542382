/*
 * Lets a page of the destination dialog pass focus changes and Escape on to the dialog that owns
 * it.
 */
#include "client/common/ChokPage.h"

#include "client/common/InputChokDlg.h"
#include "platform/ui/controls/EditControl.h"

namespace nuvclient {

CChokPage::CChokPage(ui::UINT templateId, CInputChokDlg& owner)
    : ui::CDialog(templateId, nullptr), owner_(owner) {}

void CChokPage::ReportFocusOf(std::span<const FocusField> fields) {
  for (const FocusField& f : fields) {
    // The field is captured by value because the handler runs later, when the loop variable is
    // gone.
    OnEventDo<ui::EditEvents::FocusGained>(f.id,
                                           [this, f] { owner_.FocusReported(f.item, f.text); });
  }
}

void CChokPage::UseDialogFont() {
  SetFont(owner_.DialogFont(), false);
  for (ui::CWnd* child : GetChildren())
    child->SetFont(owner_.DialogFont(), false);
}

void CChokPage::OnCancel() {
  owner_.Cancel();
}

}  // namespace nuvclient
