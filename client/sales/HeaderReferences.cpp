#include "client/sales/HeaderReferences.h"

#include "client/common/NuvDateTimeCtrl.h"
#include "client/sales/CustomerEntry.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderFieldChecks.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/InputSwitches.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipReferences.h"
#include "platform/ui/Wnd.h"

namespace j6360 {
namespace {

constexpr int32_t kCustomerButton = 19014, kDepartmentButton = 19032, kRemarksButton = 19036;

// A reference button, its field and the field's item.
struct Target {
  int32_t button;
  int32_t field;
  int32_t item;
};
constexpr Target kButtonTargets[] = {
    {19014, 19099, kItemCustomer},   {19052, 19086, kItemDirect},  {19028, 19082, kItemEmployee},
    {19032, 19083, kItemDepartment}, {19036, 19088, kItemRemarks}, {19035, 19084, kItemProject2},
    {19039, 19094, kItemProject3},
};

const Target* TargetOf(int32_t button) {
  for (const Target& target : kButtonTargets)
    if (target.button == button)
      return &target;
  return nullptr;
}

}  // namespace

int32_t HeaderReferences::SalesDate() const {
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(s_.form.GetDlgItem(19007));
  return date != nullptr ? date->get_Date() : 0;
}

void HeaderReferences::Open(int32_t button) {
  const Target* target = TargetOf(button);
  if (target == nullptr)
    return;
  std::string shown = s_.form.GetDlgItemText(target->field);
  s_.editors.CommitHeaderEditor(s_.order.curItem);
  nav_.ShowHiddenField();
  if (button == kRemarksButton)
    shown = s_.form.GetDlgItemText(target->field);
  if (!CheckBefore(button, target->item))
    return;
  EnterWithoutReference(target->item);
  s_.refText = shown;
  ui::CWnd* window = s_.form.GetDlgItem(button);
  // A window with nothing to show gives the editor back the text it was opened with.
  if (window != nullptr && SlipReferences::KindOfButton(button) &&
      s_.references.OpenHeaderRef(button, s_.form.GetSafeHwnd(), window->GetSafeHwnd(), SalesDate(),
                                  s_.form.GetDlgItemText(kCodeEditor)) == 1)
    s_.form.SetDlgItemText(kCodeEditor, s_.refText);
  // The field under the editor keeps what it showed before the window was asked for.
  s_.form.SetDlgItemText(target->field, shown);
}

// The field is entered as usual, but its window is the one being opened: not a second one.
void HeaderReferences::EnterWithoutReference(int32_t item) {
  InputSwitches& switches = s_.flags.inputSwitches;
  const InputSwitches kept = switches;
  switches = kept.WithoutHeaderWindows();
  s_.order.curItem = item;
  nav_.EnterHeaderField();
  switches = kept;
}

bool HeaderReferences::CheckBefore(int32_t button, int32_t item) {
  if (button == kCustomerButton)
    return CheckBeforeCustomer();
  if (button == kDepartmentButton)
    return nav_.CheckHeaderBeforeGrid();
  if (!nav_.CheckHeaderBeforeGrid() || nav_.CheckLeftItem(s_.order.curItem) != 1)
    return false;
  if (item == kItemProject2 || item == kItemProject3) {
    const int32_t start = item == kItemProject2 ? s_.bounds.project2Start : s_.bounds.project3Start;
    if (SalesDate() < start) {
      nav_.EnterHeaderField();
      return false;
    }
  }
  return true;
}

// The customer decides the slip's prices and tax: the class, date and number come first.
bool HeaderReferences::CheckBeforeCustomer() {
  if (!nav_.LeaveSlipClass()) {
    nav_.ReturnTo(kItemSlipClass);
    return false;
  }
  const auto backTo = [this](int32_t item) {
    s_.order.curItem = item;
    nav_.EnterItem(item);
    return false;
  };
  if (!nav_.CheckSalesDate())
    return backTo(kItemSalesDate);
  if (s_.checkBillingDate && s_.checkBillingDate() != 1)
    return backTo(kItemBillingDate);
  if (s_.checkArrivalDate && s_.checkArrivalDate() != 1)
    return backTo(kItemArrivalDate);
  if (!nav_.LeaveSlipNumber() || nav_.CheckLeftItem(s_.order.curItem) != 1)
    return false;
  // A refused code brings the input back to the customer itself.
  if (!s_.form.GetDlgItemText(19099).empty() && customer_.CheckCustomerCode(0) != 1)
    return false;
  // The product and warehouse cells take input for the customer about to be chosen.
  if (s_.grid != nullptr && s_.setProductCellAttrs)
    s_.setProductCellAttrs(-1);
  return true;
}

bool HeaderReferences::TakeChecked(int32_t item, const std::string& code) {
  if (code == s_.editors.editText)
    return true;
  s_.form.SetDlgItemText(kCodeEditor, code);
  s_.order.curItem = item;
  s_.editors.CommitHeaderEditor(item);
  const bool taken = item == kItemCustomer ? customer_.CheckCustomerCode(0) == 1
                     : item == kItemDirect ? checks_.LeaveDirectDelivery()
                                           : checks_.LeaveProject(item);
  if (!taken) {
    nav_.ReturnTo(item);
    return false;
  }
  nav_.EnterHeaderField();
  return true;
}

ui::LRESULT HeaderReferences::OnChosen(int32_t button, const std::string& code,
                                       const std::string& name) {
  const Target* target = TargetOf(button);
  if (target == nullptr)
    return 0;
  const int32_t item = target->item;
  switch (item) {
    case kItemCustomer:
    case kItemDirect:
    case kItemProject2:
    case kItemProject3:
      if (!TakeChecked(item, code))
        return -1;
      break;
    default:
      // Employee, department and remarks are checked when the move commits them.
      s_.form.SetDlgItemText(kCodeEditor, code);
      if (button == kDepartmentButton)
        s_.form.SetDlgItemText(kDepartmentName, name);
      break;
  }
  s_.order.curItem = item;
  nav_.MoveHeaderItem(1);
  return 0;
}

}  // namespace j6360
