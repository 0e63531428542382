#include "client/sales/SlipDisplay.h"

#include <string>

#include "client/common/NuvTbl2.h"
#include "client/sales/FormLock.h"
#include "client/sales/HeaderArrangement.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/SalesSlipStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"

namespace j6360 {

bool SlipDisplay::ReadOnly() const {
  const SalesSlipHeader& h = s_.slip.working().header;
  const bool approved = h.NDfhCheckDate > 0 && !h.NDfhCheckUserID.empty();
  return s_.slip.GetEditMode() >= 2 || h.NDfhPast == 1 || h.NDfhPast == 2 || h.NDfhPast == 3 ||
         approved;
}

void SlipDisplay::ShowSlip() {
  const SalesSlipHeader& h = s_.slip.working().header;
  c_.form.SetDlgItemText(19246, "");
  c_.headerArrangement->ArrangeLinkFields();
  const bool readOnly = ReadOnly();
  c_.formLock->SetFormLocked(readOnly,
                             readOnly ? SlipStatusText(h.NDfhPast, s_.slip.GetEditMode()) : "",
                             h.NDfhKijun == 1 || h.NDfhKijun == 2);
  nav_.ShowHeader();
  // The code settings of the slip's sales date shape the editors and the grid.
  if (s_.applyCodeFormats)
    s_.applyCodeFormats();
  // The clerk's right over this slip's approver, the approval of the slips it was made from and
  // its billing state.
  c_.headerArrangement->NoteShownSlip();
  if (s_.setArrivalDate) {
    s_.setArrivalDate(h.NDfhKijun, keepArrival);
    if (readOnly)
      s_.setArrivalDate(11, false);
  }
  c_.showRows(-1);
  if (nuvclient::CNuvTbl2* grid = c_.grid)
    grid->put_TopRow(0);
  s_.slip.SelectTaxPeriod(h.NDfhYmd1);
  if (auto* box = dynamic_cast<ui::CComboBox*>(c_.form.GetDlgItem(19108)))
    box->SetCurSel(s_.slip.taxPeriodIndex());
  c_.showTotals();
  c_.form.SetDlgItemText(19065, std::to_string(s_.slip.CountUsedRows()));
  s_.dateAtFocus = h.NDfhYmd1;
  EnableArrivalDate();
}

// An approved slip, or one whose arrival date alone may change, may still get its arrival date
// when its customer's revenue type asks for one.
void SlipDisplay::EnableArrivalDate() {
  const SalesSlipHeader& h = s_.slip.working().header;
  const bool revenueDated = h.NDfhKijun == 1 || h.NDfhKijun == 2;
  const bool locksHeld = c_.locksHeld();
  const int16_t state = s_.slip.GetEditMode();
  auto* box = dynamic_cast<ui::CButton*>(c_.form.GetDlgItem(19105));
  ui::CWnd* registerButton = c_.form.GetDlgItem(19021);
  if (box == nullptr || registerButton == nullptr || !revenueDated)
    return;
  if ((state == 9 && h.NDfhYmd3 == 0) || (state == 5 && locksHeld)) {
    box->EnableWindow(true);
    registerButton->EnableWindow(true);
    if (state == 5 && box->GetCheck() == ui::BST_CHECKED)
      if (ui::CWnd* date = c_.form.GetDlgItem(19013))
        date->EnableWindow(true);
  }
}

}  // namespace j6360
