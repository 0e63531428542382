/*
 * Connects the tax-rate box and the tax editor to SlipTotals: both focus handlers go through
 * Enter, and the other handlers carry texts between the controls and the totals.
 */
#include "client/sales/TaxBoxEntry.h"

#include <string>

#include "client/common/Utility.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/InputOrder.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipTotals.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"

namespace j6360 {
namespace {

constexpr int32_t kTaxTotal = 19091, kInclusiveTotal = 19060;

}  // namespace

int32_t TaxBoxEntry::Selected() const {
  auto* box = dynamic_cast<ui::CComboBox*>(c_.form.GetDlgItem(kTaxBox));
  // Without the box the first entry counts as selected; a box with no selection gives -1, which
  // SlipTotals handles itself.
  return box != nullptr ? box->GetCurSel() : 0;
}

void TaxBoxEntry::OnSelChange() {
  c_.form.SetDlgItemText(kTaxEditor, totals_.EntryTaxText(Selected()));
}

void TaxBoxEntry::OnBoxFocus() {
  Enter(kItemTaxBox, 2447);
}

void TaxBoxEntry::OnEditorFocus() {
  Enter(kItemTaxEditor, 2448);
}

void TaxBoxEntry::Enter(int32_t item, int32_t hint) {
  InputOrder& order = c_.order;
  // The item being left is committed while curItem still names it, so this must come before the
  // assignment below.
  c_.headerEditors->CommitHeaderEditor(order.curItem);
  c_.headerNavigation->ShowHiddenField();
  order.curItem = item;
  const std::string text = nuvclient::CUtility::LoadHintText(hint);
  if (ui::CFrameWnd* frame = c_.form.GetTopLevelFrame())
    frame->SetPaneText(0, text);
  // Posted, not sent, so the recheck runs after the current focus message has been handled.
  c_.form.PostMessage(kMsgRecheckItem);
}

void TaxBoxEntry::OnEditorCommit() {
  ui::CWnd* editor = c_.form.GetDlgItem(kTaxEditor);
  // A missing or disabled editor must not change the slip's tax.
  if (editor == nullptr || !editor->IsWindowEnabled())
    return;
  const auto [tax, inclusive] =
      totals_.CommitTaxEditor(c_.form.GetDlgItemText(kTaxEditor), Selected());
  c_.form.SetDlgItemText(kTaxTotal, tax);
  c_.form.SetDlgItemText(kInclusiveTotal, inclusive);
}

}  // namespace j6360
