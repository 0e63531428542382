/*
 * Keeps the arrival date's check box and date control in step with the slip header. SetArrivalDate
 * fills the controls by mode without writing the header; CheckArrivalDate and OnArrivalCheck do
 * the writing. arrivalAtFocus carries the date last shown or accepted, so that an unchanged date
 * can be told from a new one on leaving. The focus and check box handlers also record the item the
 * input came from in the shared input order, and OnDateKey sends the input back there when the
 * clerk moves on from an accepted date.
 */
#include "client/sales/ArrivalDateField.h"

#include <string>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/FormCommands.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/tools/Dates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"

namespace j6360 {
namespace {

constexpr int32_t kRegisterButton = 19021;

}  // namespace

int32_t ArrivalDateField::ShownDate(int32_t id) const {
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(c_.form.GetDlgItem(id));
  return date != nullptr ? date->get_Date() : 0;
}

void ArrivalDateField::SetShownDate(int32_t id, int32_t date) {
  if (auto* control = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(c_.form.GetDlgItem(id)))
    control->put_Date(date);
}

void ArrivalDateField::Warn(int32_t message) const {
  s_.messages.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

bool ArrivalDateField::DirectDeliverySet() const {
  return !s_.slip.working().header.NDfhNTmsm3Tcd.empty();
}

// The box enabled and checked or not, the date control enabled or not and showing `date`
// (nothing shown for 0).
void ArrivalDateField::Put(bool boxEnabled, bool checked, bool dateEnabled, int32_t date) {
  if (auto* box = dynamic_cast<ui::CButton*>(c_.form.GetDlgItem(kArrivalCheck))) {
    box->EnableWindow(boxEnabled);
    box->SetCheck(checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  }
  if (ui::CWnd* control = c_.form.GetDlgItem(kArrivalDate))
    control->EnableWindow(dateEnabled);
  // A date of 0 leaves whatever the control last showed.
  if (date > 0)
    SetShownDate(kArrivalDate, date);
}

int32_t ArrivalDateField::SetArrivalDate(int mode, bool keepOld) {
  const int16_t denku = s_.slip.working().header.NDfhDenku;
  // Slip classes 5 and 6 have the field switched off, whatever mode the caller asked for.
  if (denku == 5 || denku == 6)
    mode = 10;
  switch (mode) {
    case 0:
    case 3:
    case 10:
      Put(false, false, false, 0);
      return 0;
    case 1:
      return ShowSlipDate();
    case 2:
      return ComputeDate(keepOld);
    case 11:
      ShowReadOnly();
      return 0;
    default:
      return 0;
  }
}

// The slip's own arrival date, kept before the destination's last day.
int32_t ArrivalDateField::ShowSlipDate() {
  const SalesSlipHeader& h = s_.slip.working().header;
  const int32_t sales = ShownDate(kSalesDate);
  // Without a stored arrival date the box can be ticked but starts unticked, and the disabled
  // control offers the sales date.
  if (h.NDfhYmd3 <= 0) {
    Put(true, false, false, sales);
    return 0;
  }
  int32_t date = h.NDfhYmd3;
  int32_t answer = 0;
  if (date < sales) {
    Warn(6539);
    date = sales;
  }
  // Checked after the sales date, so the destination's limit has the last word. The limit day
  // itself is already too late: a limit of 1 April gives 31 March. This correction is returned to
  // the caller, while a date merely raised to the sales date returns 0.
  if (DirectDeliverySet() && s_.arrivalLimit > 0 && date >= s_.arrivalLimit) {
    date = nuvtools::AddDays(s_.arrivalLimit, -1);
    Warn(6534);
    answer = date;
  }
  Put(true, true, true, date);
  arrivalAtFocus = date;
  return answer;
}

// The sales date and the delivery days of the destination, else of the customer, else of the
// company; within the company's last date and before the destination's last day.
int32_t ArrivalDateField::ComputeDate(bool keepOld) {
  const SalesSlipHeader& h = s_.slip.working().header;
  const int32_t sales = ShownDate(kSalesDate);
  // A negative number of days falls through to the next source, while 0 counts as a setting. With
  // -1 at the destination, 2 at the customer and 5 at the company, 2 applies. Without a direct
  // delivery the destination is not asked.
  int32_t days = s_.bounds.deliveryDays;
  if (DirectDeliverySet() && h.NDfhNTmsm3DeliveryDays >= 0)
    days = h.NDfhNTmsm3DeliveryDays;
  else if (h.NDfhNTmsmDeliveryDays >= 0)
    days = h.NDfhNTmsmDeliveryDays;
  int32_t date = h.NDfhYmd3 > 0 ? h.NDfhYmd3 : sales;
  // Only a date that is kept is held against the company's last date.
  if (keepOld) {
    date = nuvtools::AddDays(sales, days);
    if (s_.bounds.last > 0 && date > s_.bounds.last) {
      Warn(1823);
      date = s_.bounds.last;
    }
  }
  // Kept before the customer's trading limit too; the destination's limit, when it moves the
  // date again, is the one the clerk is told of.
  const int32_t customerLimit = s_.slip.CustomerLimitDate();
  const bool beforeCustomerLimit =
      customerLimit > 0 && !h.NDfhNTmsmTcd.empty() && date >= customerLimit;
  if (beforeCustomerLimit)
    date = nuvtools::AddDays(customerLimit, -1);
  if (DirectDeliverySet() && s_.arrivalLimit > 0 && date >= s_.arrivalLimit) {
    date = nuvtools::AddDays(s_.arrivalLimit, -1);
    Warn(6534);
  } else if (beforeCustomerLimit) {
    Warn(6533);
  }
  Put(true, true, true, date);
  // A copied slip, or one with an edit mode above 0, that has no arrival date of its own starts
  // with the box unticked. The computed date stays in the disabled control as a proposal and is
  // still returned.
  const bool shownSlip = s_.slip.GetEditMode() > 0 || c_.commands->copiedSlip;
  if (shownSlip && h.NDfhYmd3 == 0 && !keepOld)
    Put(true, false, false, 0);
  arrivalAtFocus = date;
  return date;
}

// An approved slip, or one whose arrival date alone may still be registered, keeps the box and
// the register button open when its customer's arrival-date kind asks for a date.
void ArrivalDateField::ShowReadOnly() {
  const SalesSlipHeader& h = s_.slip.working().header;
  Put(false, h.NDfhYmd3 > 0, false, h.NDfhYmd3);
  if (s_.slip.GetEditMode() != 9 || s_.slip.GetEditFlag() != 0 ||
      (h.NDfhKijun != 1 && h.NDfhKijun != 2))
    return;
  if (ui::CWnd* box = c_.form.GetDlgItem(kArrivalCheck))
    box->EnableWindow(true);
  if (ui::CWnd* control = c_.form.GetDlgItem(kArrivalDate))
    control->EnableWindow(h.NDfhYmd3 > 0);
  if (ui::CWnd* button = c_.form.GetDlgItem(kRegisterButton))
    button->EnableWindow(true);
}

int ArrivalDateField::CheckArrivalDate() {
  SalesSlipHeader& h = s_.slip.working().header;
  auto* box = dynamic_cast<ui::CButton*>(c_.form.GetDlgItem(kArrivalCheck));
  // A missing box counts as unticked: the slip gets no arrival date and the check passes.
  if (h.NDfhDenku == 5 || h.NDfhDenku == 6 || box == nullptr ||
      box->GetCheck() != ui::BST_CHECKED) {
    h.NDfhYmd3 = 0;
    return 1;
  }
  const SlipDateBounds& b = s_.bounds;
  const int32_t date = ShownDate(kArrivalDate);
  // A date not changed since it was last shown or accepted skips the bounds and the reload, but
  // only on a slip with NDfhLink1OldID set.
  if (date == arrivalAtFocus && h.NDfhLink1OldID != 0)
    return 1;
  // Puts the corrected date into the control and leaves the header alone, so the next check starts
  // from the corrected date.
  const auto refuse = [&](int32_t message, int32_t shown) {
    Warn(message);
    SetShownDate(kArrivalDate, shown);
    return 0;
  };
  // A bound of 0 is not applied. The closing day itself is refused too: closed on 31 March, the
  // date offered is 1 April.
  if (b.lowest != 0 && date < b.lowest)
    return refuse(1822, b.lowest);
  if (b.first != 0 && date < b.first && s_.slip.GetEditMode() == 0)
    return refuse(1846, b.first);
  if (b.last != 0 && date > b.last)
    return refuse(1823, b.last);
  if (b.closing != 0 && date <= b.closing)
    return refuse(4987, nuvtools::AddDays(b.closing, 1));
  // Unlike the refusals above, this one writes the corrected date to the header too.
  if (date < h.NDfhYmd1) {
    h.NDfhYmd3 = h.NDfhYmd1;
    return refuse(6539, h.NDfhYmd1);
  }
  h.NDfhYmd3 = date;
  // Recorded so that leaving the field again with the same date can take the early return above
  // instead of reloading.
  arrivalAtFocus = date;
  if (h.NDfhLink1OldID != 0)
    RefreshForArrivalDate();
  return 1;
}

void ArrivalDateField::RefreshForArrivalDate() {
  nuvclient::CNuvTbl2* grid = c_.grid;
  // Read before the reload and redraw, as it is the position to restore.
  const int32_t top = grid != nullptr ? grid->get_TopRow() : 0;
  const int answer = c_.loadLatestMasters();
  c_.commands->ShowLoadedSlip();
  if (answer == 1 && grid != nullptr)
    grid->put_TopRow(top);
}

void ArrivalDateField::OnArrivalCheck() {
  InputOrder& order = s_.order;
  const int32_t current = order.curItem;
  s_.editors.CommitHeaderEditor(current);
  // Left alone when the arrival date is already current, else the return would lead back to this
  // field itself.
  if (current != kItemArrivalDate)
    order.arrivalReturn = current;
  auto* box = dynamic_cast<ui::CButton*>(c_.form.GetDlgItem(kArrivalCheck));
  const bool checked = box != nullptr && box->GetCheck() == ui::BST_CHECKED;
  if (ui::CWnd* control = c_.form.GetDlgItem(kArrivalDate))
    control->EnableWindow(checked);
  // Written before the checks below; a failed check leaves the new date in the header.
  s_.slip.working().header.NDfhYmd3 = checked ? ShownDate(kArrivalDate) : 0;
  const bool customerTyped = s_.customerSet || !c_.form.GetDlgItemText(19099).empty();
  const bool passed = current == kItemCustomer && customerTyped ? nav_.CheckHeaderAndItem()
                                                                : nav_.CheckLeftItem(current) == 1;
  if (!passed)
    return;
  order.curItem = kItemArrivalDate;
  nav_.EnterHeaderField();
  const std::string hint = nuvclient::CUtility::LoadHintText(6308);
  s_.hint = hint;
  if (ui::CFrameWnd* frame = c_.form.GetTopLevelFrame())
    frame->SetPaneText(0, hint);
}

void ArrivalDateField::OnArrivalDateFocus() {
  InputOrder& order = s_.order;
  // Taken before the open editor is committed, as the date CheckArrivalDate later compares with.
  arrivalAtFocus = ShownDate(kArrivalDate);
  const std::string hint = nuvclient::CUtility::LoadHintText(6309);
  s_.hint = hint;
  if (ui::CFrameWnd* frame = c_.form.GetTopLevelFrame())
    frame->SetPaneText(0, hint);
  const int32_t current = order.curItem;
  s_.editors.CommitHeaderEditor(current);
  nav_.ShowHiddenField();
  // A pending previous item is taken over first, but the sales or billing date, when just left,
  // replaces it.
  if (order.pendingPrev >= 0)
    order.prevItem = order.pendingPrev;
  if (current == kItemSalesDate || current == kItemBillingDate)
    order.prevItem = current;
  if (current != kItemArrivalDate)
    order.arrivalReturn = current;
  order.curItem = kItemArrivalDate;
  order.pendingPrev = -1;
  // Posted, not called, so the recheck runs after this focus handler has returned.
  c_.form.PostMessage(kMsgRecheckItem);
}

int32_t ArrivalDateField::OnNavigateKey(uint32_t key, bool shift) {
  const bool ends = key == ui::VK_TAB || key == ui::VK_RETURN;
  // Shift turns Tab and Enter round but has no effect on the arrow keys.
  const bool back = (ends && shift) || key == ui::VK_LEFT || key == ui::VK_UP;
  const bool forward = (ends && !shift) || key == ui::VK_RIGHT || key == ui::VK_DOWN;
  if (!back && !forward)
    return 0;
  return OnDateKey(back);
}

int32_t ArrivalDateField::OnDateKey(bool back) {
  // The key is reported as handled on a refusal as well, and the focus is not moved on.
  if (CheckArrivalDate() != 1)
    return -1;
  if (back) {
    if (ui::CWnd* box = c_.form.GetDlgItem(kArrivalCheck))
      box->SetFocus();
    return -1;
  }
  ReturnToItem(s_.order.arrivalReturn);
  return -1;
}

void ArrivalDateField::ReturnToItem(int32_t item) {
  InputOrder& order = s_.order;
  order.curItem = item;
  if (item > kItemSlipKind) {
    nuvclient::CNuvTbl2* grid = c_.grid;
    if (grid == nullptr)
      return;
    // Starts at -1 so that a grid without a current cell falls back to row 0.
    int32_t row = -1;
    grid->GetCurCell(&row, nullptr);
    grid->SetFocus();
    grid->SetCurCell(0, std::string(ColumnKey(item)), row < 0 ? 0 : row);
    return;
  }
  if (item == kItemSalesDate || item == kItemBillingDate) {
    if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(
            c_.form.GetDlgItem(item == kItemSalesDate ? kSalesDate : 19009)))
      date->SetFocusPart(4);
    return;
  }
  nav_.ReturnTo(item);
}

}  // namespace j6360
