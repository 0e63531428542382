#include "client/shipment/HeaderReferences.h"

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/shipment/CommandStates.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/HeaderChecks.h"
#include "client/shipment/HeaderWalk.h"
#include "client/shipment/MasterAccess.h"
#include "client/shipment/ScreenConstants.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/Snapshots.h"
#include "client/shipment/SourceSlipEntry.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/ReferenceFilters.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/components/interfaces/ScreenInterfaces.h"

namespace j9460 {
namespace {

using nuvclient::masters::kByCode;
constexpr int32_t kNothingToShow = 1795;
constexpr int32_t kAllByCustomer = 2;

constexpr struct {
  int32_t button, item;
} kButtons[] = {{1010, kItemCustomer},   {1013, kItemEstimateNumber}, {1016, kItemOrderNumber},
                {1021, kItemDirectDest}, {1026, kItemStaff},          {1033, kItemDept},
                {1037, kItemProject2},   {1041, kItemProject3},       {1045, kItemMemo}};

// The switch of `item` that opens its reference when the item is entered.
bool* SwitchOf(HeaderInputSwitches& s, int32_t item) {
  switch (item) {
    case kItemCustomer:
      return &s.customer;
    case kItemEstimateNumber:
      return &s.estimate;
    case kItemOrderNumber:
      return &s.order;
    case kItemDirectDest:
      return &s.directDest;
    case kItemStaff:
      return &s.staff;
    case kItemDept:
      return &s.dept;
    case kItemProject2:
      return &s.project2;
    case kItemProject3:
      return &s.project3;
    case kItemMemo:
      return &s.memo;
    default:
      return nullptr;
  }
}

}  // namespace

int32_t HeaderReferences::ButtonOf(int32_t item) {
  for (const auto& b : kButtons)
    if (b.item == item)
      return b.button;
  return 0;
}

int32_t HeaderReferences::ItemOfButton(int32_t button) {
  for (const auto& b : kButtons)
    if (b.button == button)
      return b.item;
  return -1;
}

int32_t HeaderReferences::Date() const {
  return c_.controls.dateShip.get_Date();
}

void HeaderReferences::OpenForCurrentItem() {
  if (const int32_t button = ButtonOf(c_.s.curItem); button != 0)
    OnButton(button);
}

// The header checked as far as the window of `button` needs it; false when a check kept the
// input elsewhere.
bool HeaderReferences::CheckBefore(int32_t button) {
  const int32_t current = c_.s.curItem;
  if (button == 1033)
    return checks_.CheckSlipKey();
  if (button != 1010)
    return checks_.CheckSlipKey() && checks_.CheckHeaderItem(current);
  if (!checks_.CheckShipDate()) {
    walk_.ReturnTo(kItemShipDate);
    return false;
  }
  if (!checks_.CheckSlipNumber()) {
    walk_.ReturnTo(kItemSlipNumber);
    return false;
  }
  if (!checks_.CheckHeaderItem(current))
    return false;
  if (!c_.controls.editCustomer.GetWindowText().empty() && !checks_.CheckCustomer()) {
    walk_.ReturnTo(kItemCustomer);
    return false;
  }
  checks_.SetCodeCellStyle(-1);
  return true;
}

void HeaderReferences::OnButton(int32_t button) {
  const int32_t item = ItemOfButton(button);
  if (item < 0 || !walk_.Editable())
    return;
  HeaderEntryState& s = c_.s;
  s.itemText = c_.form.GetDlgItemText(HeaderWalk::FieldOf(item));
  walk_.LeaveHeaderItem(s.curItem);
  if (!CheckBefore(button))
    return;
  if ((item == kItemProject2 && !walk_.ProjectApplies(1)) ||
      (item == kItemProject3 && !walk_.ProjectApplies(2))) {
    walk_.EnterHeaderItem();
    return;
  }
  // The item is entered with its switch off for the call, so that the window opens once.
  bool* on = SwitchOf(s.switches, item);
  const bool was = on != nullptr && *on;
  if (on != nullptr)
    *on = false;
  walk_.ReturnTo(item);
  if (on != nullptr)
    *on = was;
  if (item == kItemEstimateNumber || item == kItemOrderNumber)
    OpenPendingList(item, false);
  else
    OpenWindow(button, item);
}

void HeaderReferences::OpenOnEnter(int32_t item) {
  if (item == kItemEstimateNumber || item == kItemOrderNumber) {
    OpenPendingList(item, true);
    return;
  }
  OpenWindow(ButtonOf(item), item);
}

void HeaderReferences::OpenWindow(int32_t button, int32_t item) {
  MasterAccess& masters = c_.masters;
  nuvclient::CNUVOMaster2* master = nullptr;
  components::IMasterReader* reader = nullptr;
  switch (item) {
    case kItemCustomer:
    case kItemDirectDest:
      master = masters.master(1);
      break;
    case kItemStaff:
      master = masters.master(2);
      break;
    case kItemProject2:
    case kItemProject3:
      master = masters.master(4);
      break;
    case kItemDept:
      reader = masters.reader(1);
      break;
    case kItemMemo:
      reader = masters.reader(2);
      break;
    default:
      return;
  }
  const com::Variant text(c_.controls.editHelper2.GetWindowText());
  const ui::HWND owner = c_.form.GetSafeHwnd();
  ui::CWnd* requester = c_.form.GetDlgItem(button);
  const ui::HWND from = requester != nullptr ? requester->GetSafeHwnd() : owner;
  try {
    int32_t result = 0;
    if (master != nullptr) {
      master->ClearRefWndFilter();
      if (item == kItemCustomer)
        master->AddRefWndBetweenFilter("NTmsmMkbn", com::Variant(int16_t{0}),
                                       com::Variant(int16_t{1}));
      else if (item == kItemDirectDest)
        master->AddRefWndFilter("NTmsmMkbn", 0, com::Variant(int16_t{3}));
      else if (item == kItemProject2 || item == kItemProject3) {
        slipkit::FilterProjectsBegunBy(*master, item == kItemProject2 ? "200" : "300",
                                       c_.slip.working().header.NSykhYmd1);
      }
      result = master->OpenRefWnd(kByCode, text, Date(), owner, from);
    } else if (reader != nullptr) {
      com::ThrowIfFailedWithInfo(reader->ClearFilter());
      if (item == kItemDept)
        com::ThrowIfFailedWithInfo(reader->OpenRef(kByCode, text, Date(), ui::ToWParam(owner),
                                                   ui::ToWParam(from), &result));
      else
        com::ThrowIfFailedWithInfo(reader->OpenRefWithOptions(
            kByCode, text, 1, 0, 0, Date(), ui::ToWParam(owner), ui::ToWParam(from), &result));
    } else {
      walk_.FocusEditor(false);
      return;
    }
    if (result == 1) {
      c_.messages.ShowMessage(kNothingToShow, slipkit::kInformationBox);
      c_.controls.editHelper2.SetWindowText(c_.s.itemText);
      walk_.FocusEditor(false);
    }
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    walk_.FocusEditor(false);
  }
}

void HeaderReferences::OpenPendingList(int32_t item, bool automatic) {
  const bool estimate = item == kItemEstimateNumber;
  try {
    // A list that cannot be made is told as any COM error of it (the handler keeps the input).
    auto list =
        slipkit::CreateComponent<components::IPendingSlipList>(components::kClsidPendingSlipList);
    int32_t result = 0;
    com::ThrowIfFailedWithInfo(list->FindSlips(kProgramClass, estimate ? 1 : 2, kAllByCustomer,
                                               c_.slip.working().header.NSykhLink1OldID, 0,
                                               &result));
    if (result == 1) {
      c_.messages.ShowMessage(kNothingToShow, slipkit::kInformationBox);
      walk_.FocusEditor(true);
      return;
    }
    ui::CWnd* button = c_.form.GetDlgItem(ButtonOf(item));
    int32_t answer = 0;
    com::ThrowIfFailedWithInfo(list->ShowSlipList(
        ui::ToWParam(c_.form.GetSafeHwnd()),
        ui::ToWParam(button != nullptr ? button->GetSafeHwnd() : ui::HWND{}), &answer, &result));
    // The list had slips to show (an empty one was told above): no choice is a cancel, which
    // needs no word.
    if (result == 1 && answer == -1 && !estimate)
      c_.messages.ShowText(automatic
                               ? "この受注伝票はすべての明細が出荷済、もしくは受注残取消済みです。"
                               : SourceSlipEntry::kOrderShippedText,
                           ui::MB_OK | ui::MB_ICONEXCLAMATION);
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
  }
  // The keyboard back where the input is: the number field, or the item a pick taken over
  // moved on to.
  const int32_t now = c_.s.curItem;
  if (now >= 1 && now <= 13)
    walk_.FocusEditor(HeaderWalk::NumberItem(now));
}

void HeaderReferences::OnClosed() {
  const int32_t item = c_.s.curItem;
  if (item >= 1 && item <= 13)
    walk_.FocusEditor(HeaderWalk::NumberItem(item));
}

ui::LRESULT HeaderReferences::OnChosen(ui::HWND requester, ado::Recordset& row) {
  ui::CWnd* button = ui::CWnd::FromHandle(requester);
  const int32_t item = button != nullptr ? ItemOfButton(button->GetDlgCtrlID()) : -1;
  HeaderEntryState& s = c_.s;
  nuvclient::CNuvEdit& editor = c_.controls.editHelper2;
  try {
    row.MoveFirst();
    const auto checked = [&](const char* column, const std::function<bool()>& check) {
      const std::string code = slipkit::ColumnText(row, column);
      if (code == s.prevText)
        return true;
      editor.SetWindowText(code);
      walk_.LeaveHeaderItem(item);
      if (check())
        return true;
      walk_.ReturnTo(item);
      return false;
    };
    switch (item) {
      case kItemCustomer:
        if (!checked("NTmsmTcd", [&] { return checks_.CheckCustomer(); }))
          return -1;
        break;
      case kItemDirectDest: {
        const std::string code = slipkit::ColumnText(row, "NTmsmTcd");
        if (code != s.prevText) {
          editor.SetWindowText(code);
          walk_.LeaveHeaderItem(item);
          if (!checks_.CheckDirectDest())
            return -1;
        }
        break;
      }
      case kItemStaff:
        editor.SetWindowText(slipkit::ColumnText(row, "EmployeeCode"));
        break;
      case kItemDept:
        editor.SetWindowText(slipkit::ColumnText(row, "SoshikiCode"));
        c_.controls.capDeptName.SetWindowText(slipkit::ColumnText(row, "SoshikiName"));
        break;
      case kItemProject2:
      case kItemProject3:
        if (!checked("PjCode", [&] { return checks_.CheckProject(item); }))
          return -1;
        break;
      case kItemMemo:
        editor.SetWindowText(slipkit::ColumnText(row, "RemString"));
        break;
      default:
        return 0;
    }
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    return -1;
  }
  s.curItem = item;
  walk_.MoveHeaderItem(1);
  return 0;
}

}  // namespace j9460
