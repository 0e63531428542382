#include "client/shipment/HeaderWalk.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "client/common/KeyNavigation.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/shipment/CodeFormats.h"
#include "client/shipment/CommandStates.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/HeaderChecks.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipItems.h"
#include "client/shipment/StartLoads.h"
#include "platform/com/Text.h"
#include "platform/ui/Wnd.h"

namespace j9460 {
namespace {

constexpr std::array<int32_t, 13> kFields = {1007, 1009, 1012, 1015, 1020, 1023, 1025,
                                             1032, 1036, 1040, 1044, 1047, 1049};
constexpr int32_t kDatePart = 4;
constexpr int32_t kShipDateHint = 2459;
constexpr int32_t kTaxAmountHint = 2448;
constexpr int32_t kTaxKindHint = 2447;

}  // namespace

HeaderWalk::HeaderWalk(HeaderContext& context, HeaderChecks& checks)
    : c_(context),
      checks_(checks),
      editors_(context.form, kNumberEditorId, kCodeEditorId),
      hint_(context.form, context.notice),
      walk_(Items(), kItemBackFromGrid) {}

// The TABSTOPnn of items 0 to 13.
constexpr int32_t kSettingKeys[] = {0, 1, -1, 2, 3, 4, 5, 6, 7, 29, 30, 8, 9, 10};

std::vector<slipkit::ItemWalk::Item> HeaderWalk::Items() {
  std::vector<slipkit::ItemWalk::Item> items;
  for (int32_t item = kItemShipDate; item < kItemBackFromGrid; ++item) {
    slipkit::ItemWalk::Item entry{item, FieldOf(item), kSettingKeys[item]};
    entry.check = [this, item](int) { return Check(item); };
    items.push_back(std::move(entry));
  }
  // The clerk's switch of each item whose reference opens as it is entered.
  using Switch = bool HeaderInputSwitches::*;
  static constexpr std::pair<HeaderItem, Switch> kSwitches[] = {
      {kItemCustomer, &HeaderInputSwitches::customer},
      {kItemEstimateNumber, &HeaderInputSwitches::estimate},
      {kItemOrderNumber, &HeaderInputSwitches::order},
      {kItemDirectDest, &HeaderInputSwitches::directDest},
      {kItemStaff, &HeaderInputSwitches::staff},
      {kItemDept, &HeaderInputSwitches::dept},
      {kItemProject2, &HeaderInputSwitches::project2},
      {kItemProject3, &HeaderInputSwitches::project3},
      {kItemMemo, &HeaderInputSwitches::memo}};
  for (const auto& [item, on] : kSwitches)
    items[item].opensReference = [this, on] { return c_.s.switches.*on; };
  // Leaving the date forward fills in the slip number; the number is checked as the walk passes
  // it; the customer and the slip's key when there is a customer to check (always forward).
  items[kItemShipDate].check = [this](int direction) {
    if (direction > 0)
      checks_.FillSlipNumber();
    return true;
  };
  items[kItemSlipNumber].check = [this](int) { return checks_.CheckSlipNumberOnMove(); };
  items[kItemSlipNumber].qualifies = [this] {
    return slipkit::ItemWalk::NumberTyped(c_.autoNumber());
  };
  items[kItemCustomer].check = [this](int direction) {
    const bool customer = c_.slip.working().header.NSykhLink1OldID != 0 ||
                          !c_.form.GetDlgItemText(FieldOf(kItemCustomer)).empty();
    return (direction < 0 && !customer) || checks_.CheckSlipKey();
  };
  const auto sourceFree = [this] { return !c_.flags.storedSlip && !c_.flags.calledMode; };
  items[kItemEstimateNumber].qualifies = [this, sourceFree] {
    return !c_.s.orderEntered && sourceFree();
  };
  items[kItemOrderNumber].qualifies = [this, sourceFree] {
    return !c_.s.estimateEntered && sourceFree();
  };
  items[kItemProject2].qualifies = [this] { return ProjectApplies(1); };
  items[kItemProject3].qualifies = [this] { return ProjectApplies(2); };
  return items;
}

int32_t HeaderWalk::FieldOf(int32_t item) {
  return item >= 1 && item <= 13 ? kFields[static_cast<size_t>(item - 1)] : 0;
}

bool HeaderWalk::Editable() const {
  return !c_.flags.frozen && c_.editMode() < 2 && !c_.slip.IsSlipApproved();
}

int32_t HeaderWalk::DateValue() const {
  return c_.controls.dateShip.get_Date();
}

// Project class 2 (index 1) or 3 (index 2) is in use and applies at the date in the control.
bool HeaderWalk::ProjectApplies(int index) const {
  const ProjectClassSetting& project = c_.loads.projectClasses()[static_cast<size_t>(index)];
  return slipkit::ItemWalk::ProjectApplies(project.CodeLen > 0, project.StartDate, DateValue());
}

void HeaderWalk::ShowHint(int32_t message) {
  hint_.Show(c_.s.curItem, message);
}

void HeaderWalk::FocusEditor(bool number) {
  if (ui::CWnd* editor = c_.form.GetDlgItem(number ? kNumberEditorId : kCodeEditorId))
    editor->SetFocus();
}

void HeaderWalk::FocusDate() {
  c_.controls.dateShip.SetFocus();
  c_.controls.dateShip.SetFocusPart(kDatePart);
}

void HeaderWalk::ReturnTo(int32_t item) {
  if (item == kItemShipDate) {
    c_.s.curItem = kItemShipDate;
    FocusDate();
    return;
  }
  FocusEditor(NumberItem(item));
  c_.s.curItem = item;
  EnterHeaderItem();
}

// How the editor of item `item` takes its text.
HeaderWalk::EditorSettings HeaderWalk::SettingsOf(int32_t item) const {
  const CodeFormats& f = c_.codes;
  const auto& classes = c_.loads.projectClasses();
  EditorSettings at;
  switch (item) {
    case kItemSlipNumber:
      at = {1, 8, false, 1, 2412};
      break;
    case kItemCustomer:
      at = {2048, f.custCodeLen, f.custZeroFill, 1, 2413};
      break;
    case kItemEstimateNumber:
      at = {1, 8, false, 1, 6518};
      break;
    case kItemOrderNumber:
      at = {1, 8, false, 1, 6519};
      break;
    case kItemDirectDest:
      at = {2048, f.custCodeLen, f.custZeroFill, 1, 2416};
      break;
    case kItemContact:
      at = {0, 28, false, 3, 2417};
      break;
    case kItemStaff:
      at = {2048, f.staffCodeLen, f.staffZeroFill, 1, 2418};
      break;
    case kItemDept:
      at = {16423, f.deptCodeLen, true, 1, 2419};
      break;
    case kItemProject2:
    case kItemProject3: {
      const ProjectClassSetting& p = classes[item == kItemProject2 ? 1 : 2];
      at = {2048, p.CodeLen, p.FillZero != 0, 1, 5634};
      break;
    }
    case kItemMemo:
      at = {0, 34, false, 3, 2420};
      break;
    case kItemClassCode:
      at = {2048, 4, false, 1, 2421};
      break;
    default:
      at = {2048, 2, false, 1, 2422};
      break;
  }
  return at;
}

void HeaderWalk::EnterHeaderItem() {
  // A field an editor still covers is shown again before another editor is laid anywhere.
  editors_.ShowField();
  editors_.Prepare();
  HeaderEntryState& s = c_.s;
  c_.flags.currentItem = s.curItem;
  if (!Editable())
    return;
  const int32_t item = s.curItem;
  if (item < 1 || item > 13)
    return;
  if (item == kItemProject2 || item == kItemProject3) {
    const int index = item == kItemProject2 ? 1 : 2;
    const ProjectClassSetting& project = c_.loads.projectClasses()[static_cast<size_t>(index)];
    const std::optional<int32_t> entered = slipkit::ItemWalk::ProjectEntry(
        item, s.prevItem, project.CodeLen > 0, project.StartDate, DateValue());
    if (entered != item) {
      if (entered) {
        s.curItem = *entered;
        EnterHeaderItem();
      }
      return;
    }
  }
  const EditorSettings at = SettingsOf(item);
  const bool number = NumberItem(item);
  nuvclient::CNuvEdit& editor = number ? c_.controls.editHelper1 : c_.controls.editHelper2;
  const int32_t field = FieldOf(item);
  const std::string text = c_.form.GetDlgItemText(field);
  editor.SetFocus();
  editor.SetWindowText(text);
  if (item != kItemContact && item != kItemClassCode && item != kItemSlipClass)
    s.prevText = text;
  editor.put_InputKind(at.kind);
  editor.put_FillZero(at.fill);
  editor.put_Limit(1, at.length);
  editor.put_ImeMode(at.ime);
  // The editor lies where the field lies, as wide, so a code is seen whole as it is typed.
  if (const std::optional<ui::CRect> place = editors_.FieldPlace(field))
    editors_.LayOver(field, number, *place);
  ShowHint(at.hint);
  if (walk_.OpensReference(item) && s.prevItem != item && openReference) {
    s.itemText = editor.GetWindowText();
    openReference(item);
    return;
  }
  editor.SetSel(0, -1);
}

// Estimate and order numbers exclude each other: a number in one hides the other.
void HeaderWalk::ShowSourceFields(int32_t item, bool entered) {
  FormControls& k = c_.controls;
  const bool estimate = item == kItemEstimateNumber;
  (estimate ? c_.s.estimateEntered : c_.s.orderEntered) = entered;
  nuvclient::CStaticEx& otherField = estimate ? k.editOrderNo : k.editEstimateNo;
  nuvclient::CNuvButton& otherButton = estimate ? k.btnOrderRef : k.btnEstimateRef;
  if (entered) {
    otherField.ShowWindow(ui::SW_HIDE);
    k.PutSpareOver(otherField);
    otherButton.EnableWindow(false);
  } else {
    c_.form.SetDlgItemText(FieldOf(item), "");
    otherField.ShowWindow(ui::SW_SHOW);
    k.ParkSpare();
    otherButton.EnableWindow(true);
  }
}

void HeaderWalk::LeaveHeaderItem(int32_t item) {
  HeaderEntryState& s = c_.s;
  c_.controls.autoNumber.SetWindowText("");
  c_.controls.autoNumber.ShowWindow(ui::SW_HIDE);
  if (s.curItem < kItemBackFromGrid)
    s.prevItem = s.curItem;
  // Only an item the editor lies over takes its text: an item left twice keeps what it took.
  if (item >= 1 && item <= 13 && Editable() && editors_.coveredField() == FieldOf(item)) {
    std::string text = NumberItem(item) ? editors_.NumberText() : editors_.CodeText();
    const CodeFormats& f = c_.codes;
    const auto fill = [](std::string code, int32_t length) {
      return static_cast<int32_t>(code.size()) < length
                 ? std::string(static_cast<size_t>(length) - code.size(), '0') + code
                 : code;
    };
    switch (item) {
      case kItemCustomer:
      case kItemDirectDest:
        if (f.custZeroFill && !text.empty())
          text = fill(text, f.custCodeLen);
        break;
      case kItemStaff:
        // An emptied staff code is the code of nobody: zeros of the code's length.
        if (text.empty() || f.staffZeroFill)
          text = fill(text.empty() ? "0" : text, f.staffCodeLen);
        break;
      case kItemDept:
        text = fill(com::text::Left(text.empty() ? "0" : text, 6), f.deptCodeLen);
        break;
      case kItemProject2:
      case kItemProject3: {
        const ProjectClassSetting& p = c_.loads.projectClasses()[item == kItemProject2 ? 1 : 2];
        if (p.FillZero != 0 && !text.empty())
          text = fill(text, p.CodeLen);
        break;
      }
      default:
        break;
    }
    if (item == kItemEstimateNumber || item == kItemOrderNumber) {
      const int64_t number = text.empty() ? 0 : std::stoll("0" + text);
      if (number != 0) {
        c_.form.SetDlgItemText(FieldOf(item), text);
        ShowSourceFields(item, true);
      } else {
        ShowSourceFields(item, false);
      }
    } else {
      c_.form.SetDlgItemText(FieldOf(item), text);
    }
    if (item == kItemContact || item == kItemMemo || item == kItemClassCode ||
        item == kItemSlipClass)
      SetSlipItem(c_.slip.working(), item, -1, com::Variant(text));
  }
  editors_.ShowField();
  editors_.PutAway();
  s.prevText.clear();
}

void HeaderWalk::DropEditor() {
  editors_.ShowField();
  editors_.PutAway();
  c_.s.prevText.clear();
}

// A refused item has the input back, whether its check put it there or only said No.
bool HeaderWalk::Check(int32_t item) {
  if (checks_.CheckHeaderItem(item))
    return true;
  // A check that registered the slip (an order shipped whole at once) emptied the form for the
  // next one: the input stays where the reset put it, on the new slip's ship date.
  if (item != kItemShipDate && c_.s.curItem == kItemShipDate)
    return false;
  ReturnTo(item);
  return false;
}

void HeaderWalk::Activate(int32_t item) {
  HeaderEntryState& s = c_.s;
  if (item >= kItemBackFromGrid) {
    EnterGrid();
  } else if (item == kItemShipDate) {
    s.restoreItem = s.prevItem;
    s.curItem = kItemShipDate;
    c_.flags.currentItem = kItemShipDate;
    s.loadedShipDate = DateValue();
    FocusDate();
    ShowHint(kShipDateHint);
  } else {
    s.curItem = item;
    EnterHeaderItem();
  }
}

void HeaderWalk::EnterGrid() {
  c_.s.curItem = kItemFirstCell;
  c_.flags.currentItem = kItemFirstCell;
  c_.controls.gridDetail.SetFocus();
  // A program's move is no key's: the grid's walk does not step over a cell that takes nothing,
  // so the first line is entered where it takes input (its instruction only while an order's
  // line is being shipped).
  const ShipmentSlipBlock& slip = c_.slip.working();
  const bool instructed = slip.header.NSykhNJuchID != 0 && slip.lines[0].NsykdSiji != 0;
  c_.controls.gridDetail.SetCurCell(0, instructed ? "SHUKKA" : "SCODE", 0);
}

void HeaderWalk::MoveHeaderItem(int32_t direction) {
  HeaderEntryState& s = c_.s;
  const int32_t from = s.curItem >= kItemBackFromGrid ? kItemBackFromGrid : s.curItem;
  LeaveHeaderItem(from);
  const int32_t target = direction > 0 ? walk_.Forward(from) : walk_.Backward(from);
  const bool refused = target == slipkit::ItemWalk::kRefused;
  // A refused item's check has put the input back where it belongs, but for the number's.
  if (refused && walk_.refused() != kItemSlipNumber)
    return;
  if (refused || target == from) {
    // The number refused (or nowhere to go): the input stays on the item left.
    Activate(from);
    return;
  }
  s.prevItem = from;
  Activate(target);
}

ui::LRESULT HeaderWalk::OnControlKey(const nuvclient::KeyNavigation& keys) {
  if (!keys.forward && !keys.backward)
    return 0;
  const int32_t direction = keys.backward ? -1 : 1;
  switch (keys.controlId) {
    case 1005:
      if (checks_.CheckShipDate())
        MoveHeaderItem(direction);
      else
        FocusDate();
      return -1;
    case kNumberEditorId:
    case kCodeEditorId:
      MoveHeaderItem(direction);
      return -1;
    case 1028:
      if (direction > 0) {
        ShowHint(0);
        c_.controls.btnRegister.SetFocus();
      } else {
        c_.controls.comboTax.SetFocus();
      }
      return -1;
    default:
      return 0;
  }
}

void HeaderWalk::OnFieldClick(int32_t field) {
  const int32_t item = walk_.ItemOfField(field);
  if (item < 0 || c_.flags.readOnly || c_.editMode() > 1 || c_.slip.IsSlipApproved())
    return;
  HeaderEntryState& s = c_.s;
  if (!walk_.Qualifies(item))
    return;
  if (item == kItemEstimateNumber && !c_.controls.editOrderNo.GetWindowText().empty())
    return;
  if (item == kItemOrderNumber && !c_.controls.editEstimateNo.GetWindowText().empty())
    return;
  const int32_t current = s.curItem;
  LeaveHeaderItem(current);
  bool passed = true;
  if (item == kItemSlipNumber) {
    if (current == kItemShipDate && !checks_.CheckShipDate()) {
      ReturnTo(kItemShipDate);
      return;
    }
    checks_.FillSlipNumber();
    passed = current == kItemCustomer ? checks_.CheckSlipKey() : Check(current);
  } else if (item == kItemCustomer) {
    if ((current == kItemShipDate || c_.slip.working().header.NSykhLink1OldID == 0) &&
        !checks_.CheckShipDate()) {
      ReturnTo(kItemShipDate);
      return;
    }
    if (!checks_.CheckSlipNumber()) {
      ReturnTo(kItemSlipNumber);
      return;
    }
    passed = Check(current);
  } else if (item == kItemEstimateNumber) {
    passed = checks_.CheckSlipKey() && Check(current);
  } else {
    passed = current <= kItemCustomer ? checks_.CheckSlipKey() : Check(current);
  }
  if (!passed)
    return;
  ReturnTo(item);
}

void HeaderWalk::OnShipDateEnter() {
  HeaderEntryState& s = c_.s;
  s.loadedShipDate = DateValue();
  hint_.ShowOnEntry(kItemShipDate, s.curItem, kShipDateHint);
  if (s.curItem == kItemShipDate)
    return;
  LeaveHeaderItem(s.curItem);
  if (s.restoreItem >= 0)
    s.prevItem = s.restoreItem;
  s.curItem = kItemShipDate;
  c_.flags.currentItem = kItemShipDate;
  s.restoreItem = -1;
  c_.form.PostMessage(kMsgRecheckItem);
}

void HeaderWalk::OnTaxAmountEnter() {
  EnterTaxControl(kItemTaxAmount, kTaxAmountHint);
}

void HeaderWalk::OnTaxKindEnter() {
  EnterTaxControl(kItemTaxKind, kTaxKindHint);
}

void HeaderWalk::EnterTaxControl(int32_t item, int32_t hint) {
  LeaveHeaderItem(c_.s.curItem);
  c_.s.curItem = item;
  c_.flags.currentItem = item;
  ShowHint(hint);
  c_.form.PostMessage(kMsgRecheckItem);
}

// The item left when the focus went to the date or the tax amount is checked now; a refusal
// gives the input back to it.
void HeaderWalk::OnRecheckItem() {
  const int32_t item = c_.s.prevItem;
  bool passed = true;
  switch (item) {
    case kItemShipDate:
      passed = checks_.CheckShipDate();
      break;
    case kItemSlipNumber:
      passed = checks_.CheckSlipNumberOnMove();
      break;
    case kItemCustomer:
      passed = (c_.slip.working().header.NSykhLink1OldID == 0 &&
                c_.form.GetDlgItemText(FieldOf(kItemCustomer)).empty()) ||
               checks_.CheckCustomer();
      break;
    case kItemEstimateNumber:
    case kItemOrderNumber:
    case kItemDirectDest:
    case kItemStaff:
    case kItemDept:
      passed = Check(item);
      break;
    default:
      break;
  }
  if (!passed && item < kItemCustomer)
    ReturnTo(item);
}

}  // namespace j9460
