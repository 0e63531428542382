/*
 * Moves the input through the items of a sales slip's header and checks what the clerk leaves
 * behind. Two floating editors, one for numbers and one for codes, serve the header's text fields
 * in turn. Leaving an item commits the editor to its field, shows that field again, runs the
 * checks and then enters the next item, so the checks read the fields and not the editor. The
 * place of the input is shared through s_.order: curItem is the item being entered, prevItem the
 * one left, pendingPrev the one left when the focus goes to a date. Date controls take the focus
 * themselves, and their check follows in a posted message, OnRecheckItem.
 */
#include "client/sales/HeaderNavigation.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/TypedFigures.h"
#include "client/common/Utility.h"
#include "client/sales/CellMoves.h"
#include "client/sales/CustomerEntry.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderFieldChecks.h"
#include "client/sales/HeaderState.h"
#include "client/sales/HeaderValues.h"
#include "client/sales/InputOrder.h"
#include "client/sales/InputSwitches.h"
#include "client/sales/MasterLists.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipReferences.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/tools/Dates.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j6360 {
namespace {

// How the editor of a header item is set: its field, which editor, alignment, input kind,
// length (-1: the code format's), format.
struct EditorSetting {
  int32_t item;
  int32_t field;
  // True lays kNumberEditor over the field, false kCodeEditor; ReturnTo and OnRecheckItem use the
  // same flag to find the window that gets the focus.
  bool number;
  int32_t alignment;
  int32_t inputKind;
  int32_t length;
  const char* format;
};
// The three date items have no row here, because they are entered in their own date controls. Both
// lookups below search this table, so a field without a row can be neither edited nor clicked
// into.
constexpr EditorSetting kEditorSettings[] = {
    {kItemSlipClass, 19100, true, 1, 1, 1, "7"},
    {kItemSlipNumber, 19101, true, 1, 1, 8, ""},
    {kItemCustomer, 19099, false, 1, 2048, -1, ""},
    {kItemEstimate, 19092, true, 1, 1, 8, ""},
    {kItemOrder, 19093, true, 1, 1, 8, ""},
    {kItemShipment, 19252, true, 1, 1, 8, ""},
    {kItemDirect, 19086, false, 1, 2048, -1, ""},
    {kItemContact, 19087, false, 3, 0, 28, ""},
    {kItemEmployee, 19082, false, 1, 2048, -1, ""},
    {kItemDepartment, 19083, false, 1, 16423, -1, ""},
    {kItemProject2, 19084, false, 1, 2048, -1, ""},
    {kItemProject3, 19094, false, 1, 2048, -1, ""},
    {kItemRemarks, 19088, false, 3, 0, 34, ""},
    {kItemClassCode, 19089, false, 1, 2048, 4, ""},
    {kItemSlipKind, 19090, false, 1, 2048, 2, ""},
};

// Null for an item without an editor; EnterHeaderField then stops, and the two places that only
// need a window to focus fall back to the code editor.
const EditorSetting* SettingOf(int32_t item) {
  for (const EditorSetting& setting : kEditorSettings)
    if (setting.item == item)
      return &setting;
  return nullptr;
}

// The reverse lookup, for clicks: -1 for a field that has no editor, which ClickField ignores.
int32_t ItemOfField(int32_t field) {
  for (const EditorSetting& setting : kEditorSettings)
    if (setting.field == field)
      return setting.item;
  return -1;
}

}  // namespace

// Approval counts only with both a check date and a user; a date alone does not freeze the slip.
// The busy flag freezes it too, which CheckHeaderBeforeGrid leaves out of its own, otherwise
// similar, test.
bool HeaderNavigation::Frozen() const {
  const SalesSlipHeader& h = s_.slip.working().header;
  const bool approved = h.NDfhCheckDate != 0 && !h.NDfhCheckUserID.empty();
  return s_.editors.busy || s_.slip.GetEditMode() >= 2 || h.NDfhPast == 1 || h.NDfhPast == 2 ||
         h.NDfhPast == 3 || approved;
}

// Answers 0 when the control is missing or is no date control, the same value that stands for "no
// date" in the header.
int32_t HeaderNavigation::ShownDate(int32_t id) const {
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(s_.form.GetDlgItem(id));
  return date != nullptr ? date->get_Date() : 0;
}

void HeaderNavigation::SetShownDate(int32_t id, int32_t value) {
  if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(s_.form.GetDlgItem(id)))
    date->put_Date(value);
}

void HeaderNavigation::ShowHiddenField() {
  s_.editors.floating().ShowField();
}

// Enters whatever s_.order.curItem names, so callers set curItem first, and prevItem too where the
// item left matters: the project rule and the reference window both read it.
void HeaderNavigation::EnterHeaderField() {
  s_.editors.PrepareEditors();
  ShowHiddenField();
  // Tested only after the hidden field is shown again, so a frozen slip ends with its fields
  // visible and no editor over them.
  if (Frozen())
    return;
  const int32_t item = s_.order.curItem;
  const EditorSetting* setting = SettingOf(item);
  if (setting == nullptr)
    return;
  // ProjectEntry may name another item than the one asked for, judging by the item left, the
  // project's use, its start date and the sales date. Another item becomes curItem and is entered
  // from the top, so a second project item meets this test too. No item at all means that nothing
  // is entered.
  if (item == kItemProject2 || item == kItemProject3) {
    const bool second = item == kItemProject2;
    const std::optional<int32_t> entered = slipkit::ItemWalk::ProjectEntry(
        item, s_.order.prevItem, second ? s_.project2Used : s_.project3Used,
        second ? s_.bounds.project2Start : s_.bounds.project3Start, ShownDate(kSalesDate));
    if (entered != item) {
      if (entered) {
        s_.order.curItem = *entered;
        EnterHeaderField();
      }
      return;
    }
  }
  auto* editor = dynamic_cast<nuvclient::CNuvEdit*>(
      s_.form.GetDlgItem(setting->number ? kNumberEditor : kCodeEditor));
  if (editor == nullptr)
    return;
  const std::string text = s_.form.GetDlgItemText(setting->field);
  editor->SetWindowText(text);
  // The text at entry is remembered here and in the customer entry. The contact, class code and
  // slip kind leave the text remembered for an earlier item standing.
  if (item != kItemContact && item != kItemClassCode && item != kItemSlipKind) {
    s_.editors.editText = text;
    customer_.editText = text;
  }
  const CodeFormats& f = s_.editors.formats;
  int32_t length = setting->length;
  bool fill = false;
  // Only the customer, direct delivery, employee, department and project items have length -1.
  // Direct delivery shares the customer's format: with custCodeLen 6 both fields take 6
  // characters. The department is zero-filled whatever the settings say, the others by their own
  // switch; items with a fixed length are never filled.
  if (length < 0) {
    const bool customer = item == kItemCustomer || item == kItemDirect;
    length = customer                  ? f.custCodeLen
             : item == kItemEmployee   ? f.empCodeLen
             : item == kItemDepartment ? f.deptCodeLen
             : item == kItemProject2   ? f.project2Len
                                       : f.project3Len;
    fill = customer                  ? f.custCodeFill
           : item == kItemEmployee   ? f.empCodeFill
           : item == kItemDepartment ? true
           : item == kItemProject2   ? f.project2Fill
                                     : f.project3Fill;
  }
  // The same control serves many fields, so each property is set at every entry; one left out
  // would keep the value of the field edited before.
  editor->put_Alignment(setting->alignment);
  editor->put_InputKind(setting->inputKind);
  editor->put_Limit(1, length);
  editor->put_FillZero(fill);
  editor->put_Format(setting->format);
  PlaceEditor(item, setting->field, setting->number);
  editor->SetFocus();
  ShowHint(item);
  OpenReferenceAtEntry(item, setting->field);
  // The selection comes last because OpenReferenceAtEntry may have put a chosen code into the
  // editor; that text is then selected and the next key types over it.
  editor->SetSel(0, -1);
}

// The first line of the field's message in the status bar's first pane.
HeaderNavigation::HeaderNavigation(HeaderState& state, CustomerEntry& customer,
                                   HeaderFieldChecks& checks, const slipkit::PaneNotice& notice)
    : s_(state), customer_(customer), checks_(checks), hint_(state.form, notice) {
  // The rules registered here capture this object, so it has to stay at its address and outlive
  // every walk made through s_.order.
  SetWalkItems();
}

void HeaderNavigation::ShowHint(int32_t item) {
  static constexpr struct {
    int32_t item, message;
  } kHints[] = {{kItemSlipNumber, 2412}, {kItemCustomer, 2413}, {kItemEstimate, 2414},
                {kItemOrder, 2415},      {kItemShipment, 6307}, {kItemDirect, 2416},
                {kItemContact, 2417},    {kItemEmployee, 2418}, {kItemDepartment, 2419},
                {kItemProject2, 5634},   {kItemProject3, 5634}, {kItemRemarks, 2420},
                {kItemClassCode, 2421},  {kItemSlipKind, 2422}};
  s_.hint.clear();
  for (const auto& h : kHints)
    if (h.item == item)
      s_.hint = nuvclient::CUtility::LoadHintText(h.message);
  // The slip class has no message in the table: its hint is the text of the slip division list. An
  // item found in neither place shows an empty hint.
  if (item == kItemSlipClass)
    s_.hint = s_.lists.slipDivisions.Text();
  hint_.ShowText(item, s_.hint);
}

// A field whose switch is on opens its reference window, or its list of the customer's pending
// slips, at once, unless the input comes back into it from that window.
void HeaderNavigation::OpenReferenceAtEntry(int32_t item, int32_t field) {
  const InputSwitches& in = s_.flags.inputSwitches;
  if (s_.order.prevItem == item)
    return;
  static constexpr struct {
    int32_t item;
    InputSwitches::Switch which;
    int32_t button;
    int16_t listKind;  // the pending-slip list instead of a window
  } kReferences[] = {{kItemCustomer, InputSwitches::kCustomer, 19014, 0},
                     {kItemEstimate, InputSwitches::kEstimate, 19067, 90},
                     {kItemOrder, InputSwitches::kOrder, 19070, 80},
                     {kItemShipment, InputSwitches::kShipment, 19073, 25},
                     {kItemDirect, InputSwitches::kDirect, 19052, 0},
                     {kItemEmployee, InputSwitches::kEmployee, 19028, 0},
                     {kItemDepartment, InputSwitches::kDepartment, 19032, 0},
                     {kItemProject2, InputSwitches::kProject2, 19035, 0},
                     {kItemProject3, InputSwitches::kProject3, 19039, 0},
                     {kItemRemarks, InputSwitches::kRemarks, 19036, 0}};
  for (const auto& ref : kReferences) {
    if (ref.item != item || !in.On(ref.which))
      continue;
    // The reference window starts from the field's present text. Only the answer 1 writes refText
    // to the code editor; it goes to the editor and not to the field because the editor is what
    // gets committed when the item is left.
    s_.refText = s_.form.GetDlgItemText(field);
    // The linked number items end here: their list is opened through the form's hook, and this
    // method writes no text for them. Without the hook nothing opens.
    if (ref.listKind != 0) {
      if (s_.openSlipList)
        s_.openSlipList(ref.listKind);
      return;
    }
    ui::CWnd* button = s_.form.GetDlgItem(ref.button);
    if (button == nullptr)
      return;
    if (s_.references.OpenHeaderRef(ref.button, s_.form.GetSafeHwnd(), button->GetSafeHwnd(),
                                    ShownDate(kSalesDate), s_.refText) == 1)
      s_.form.SetDlgItemText(kCodeEditor, s_.refText);
  }
}

// The editor exactly over the field, the field hidden, the other editor out of sight.
void HeaderNavigation::PlaceEditor(int32_t, int32_t fieldId, bool number) {
  slipkit::FloatingEditors& editors = s_.editors.floating();
  const std::optional<ui::CRect> place = editors.FieldPlace(fieldId);
  // Nothing is laid out when the field has no place or the editor window is missing; the field
  // then stays visible.
  if (place && s_.form.GetDlgItem(number ? kNumberEditor : kCodeEditor) != nullptr)
    editors.LayOver(fieldId, number, *place);
}

// The focus is set first because EnterHeaderField returns early in several cases and would leave
// it on another control. prevItem is not touched here.
void HeaderNavigation::ReturnTo(int32_t item) {
  const EditorSetting* setting = SettingOf(item);
  if (ui::CWnd* editor =
          s_.form.GetDlgItem(setting != nullptr && setting->number ? kNumberEditor : kCodeEditor))
    editor->SetFocus();
  s_.order.curItem = item;
  EnterHeaderField();
}

// Covers the items with a check of their own on leaving; the slip class, number, customer and
// dates answer 1 here because their callers check them separately. For the linked numbers the
// hook's own answer is passed on, and a missing hook accepts.
int HeaderNavigation::CheckLeftItem(int32_t item) {
  switch (item) {
    case kItemDirect:
      return checks_.LeaveDirectDelivery() ? 1 : 0;
    case kItemEmployee:
      return checks_.LeaveEmployee() ? 1 : 0;
    case kItemDepartment:
      return checks_.LeaveDepartment() ? 1 : 0;
    case kItemProject2:
    case kItemProject3:
      return checks_.LeaveProject(item) ? 1 : 0;
    case kItemEstimate:
    case kItemOrder:
    case kItemShipment: {
      // The same kinds that OpenReferenceAtEntry uses for the lists: 90 for the estimate, 80 for
      // the order, 25 for the shipment.
      const int16_t kind = item == kItemEstimate ? 90 : item == kItemOrder ? 80 : 25;
      return s_.checkLinkedNumber ? s_.checkLinkedNumber(kind) : 1;
    }
    default:
      return 1;
  }
}

bool HeaderNavigation::CheckHeaderAndItem() {
  // The item being left is checked only once the whole header holds, so one refusal is not
  // followed by a second message from the item.
  return CheckHeaderBeforeGrid() && CheckLeftItem(s_.order.curItem) == 1;
}

// The gate to everything behind the customer. The checks run in a fixed order, dates, slip class,
// number, customer, and stop at the first refusal, so later ones can rely on the earlier: the
// number's message, for instance, depends on the class just read.
bool HeaderNavigation::CheckHeaderBeforeGrid() {
  const SalesSlipHeader& h = s_.slip.working().header;
  // A slip that can't be edited passes unchecked; otherwise an old slip outside today's date
  // bounds could not be walked through.
  if (s_.slip.GetEditMode() >= 2 || (h.NDfhPast >= 1 && h.NDfhPast <= 3) || s_.slip.IsApproved())
    return true;
  if (!CheckHeaderDates())
    return false;
  // A refused class or number takes the input, so the clerk can mend it at once.
  if (!LeaveSlipClass()) {
    ReturnTo(kItemSlipClass);
    return false;
  }
  if (!CheckSlipNumber()) {
    ReturnTo(kItemSlipNumber);
    return false;
  }
  if (customer_.CheckCustomerCode(0) != 1)
    return false;
  if (s_.grid != nullptr && s_.setProductCellAttrs)
    s_.setProductCellAttrs(-1);
  return true;
}

// The dates come before the slip class: each refusal puts the input on its date control.
bool HeaderNavigation::CheckHeaderDates() {
  const auto refuse = [this](int32_t item) {
    s_.order.curItem = item;
    EnterItem(item);
    return false;
  };
  if (CheckSalesDate() != 1)
    return refuse(kItemSalesDate);
  if (s_.checkBillingDate && s_.checkBillingDate() != 1)
    return refuse(kItemBillingDate);
  // While the customer is the current item the arrival date is passed over here; it is checked
  // when it is left itself, in OnRecheckItem or CheckDateLeft.
  if (s_.order.curItem != kItemCustomer && s_.checkArrivalDate && s_.checkArrivalDate() != 1)
    return refuse(kItemArrivalDate);
  return true;
}

// A linked number item is a stop when no other slip is linked and the clerk enters it.
bool HeaderNavigation::LinkQualifies(int32_t item) const {
  const HeaderEditors& e = s_.editors;
  // Only the other two links are looked at, so a linked item does not shut itself out: with an
  // order linked, the estimate and the shipment are no stops but the order still can be.
  const bool linked = item == kItemEstimate ? e.orderLinked || e.shipmentLinked
                      : item == kItemOrder  ? e.estimateLinked || e.shipmentLinked
                                            : e.estimateLinked || e.orderLinked;
  return !linked && s_.denku != 6 && !s_.flags.savedSlip && !s_.flags.fromShipment;
}

bool HeaderNavigation::ProjectQualifies(int32_t item) const {
  const bool second = item == kItemProject2;
  const bool kept = second ? s_.project2Kept : s_.project3Kept;
  const bool used = second ? s_.project2Used : s_.project3Used;
  const int32_t start = second ? s_.bounds.project2Start : s_.bounds.project3Start;
  // The sales date is read from the control at each walk, so changing it can make a project item a
  // stop or take it away without building the items again.
  return kept && slipkit::ItemWalk::ProjectApplies(used, start, ShownDate(kSalesDate));
}

// The header's items in walk order with their settings, rules and checks. The slip class, the
// billing date's number proposal, the number and the customer are checked whenever the walk
// passes them; the other items only as the clerk leaves them.
void HeaderNavigation::SetWalkItems() {
  // Indexed by the item's own value, and so is the vector below: the items must count up from
  // kItemSlipClass at 0 without gaps. A new header item needs its entry here at the same position,
  // or every later item gets its neighbour's setting.
  static constexpr int32_t kSettings[] = {0, 1, 2, 3, -1, 4, 5, 41, 6, 7, 8, 9, 32, 33, 10, 11, 12};
  std::vector<slipkit::ItemWalk::Item> items;
  for (int32_t item = kItemSlipClass; item < kItemFirstGrid; ++item) {
    const EditorSetting* setting = SettingOf(item);
    items.push_back({item, setting != nullptr ? setting->field : 0, kSettings[item]});
  }
  const auto left = [this](int32_t item) {
    // The item is captured by value because the check is called long after the loop that made it
    // has ended. The direction is ignored: these items are checked both ways.
    return [this, item](int) { return CheckLeftItem(item) == 1; };
  };
  for (int32_t item : {kItemEstimate, kItemOrder, kItemShipment, kItemDirect, kItemEmployee,
                       kItemDepartment, kItemProject2, kItemProject3}) {
    items[static_cast<size_t>(item)].check = left(item);
    items[static_cast<size_t>(item)].checkPassed = false;
  }
  for (int32_t item : {kItemEstimate, kItemOrder, kItemShipment})
    items[static_cast<size_t>(item)].qualifies = [this, item] { return LinkQualifies(item); };
  for (int32_t item : {kItemProject2, kItemProject3})
    items[static_cast<size_t>(item)].qualifies = [this, item] { return ProjectQualifies(item); };
  items[kItemSlipClass].check = [this](int) { return LeaveSlipClass(); };
  // The stop matches the control, which LeaveSlipClass enables for class 0 only.
  items[kItemBillingDate].qualifies = [this] { return s_.denku == 0; };
  // Never refuses. Going forward with numbers typed by hand, it has a number proposed before the
  // walk reaches the number item, so the field is filled when its editor opens.
  items[kItemBillingDate].check = [this](int direction) {
    if (direction > 0 && !s_.autoNumber && s_.proposeSlipNumber)
      s_.proposeSlipNumber(false);
    return true;
  };
  items[kItemSlipNumber].qualifies = [this] {
    return slipkit::ItemWalk::NumberTyped(s_.autoNumber);
  };
  items[kItemSlipNumber].check = [this](int) { return CheckSlipNumber(); };
  // Going back from a customer not yet typed is free, or the clerk could not return to the class
  // or number. Going forward, or back with a customer present, takes the full header check.
  items[kItemCustomer].check = [this](int direction) {
    const bool typed = s_.customerSet || !s_.form.GetDlgItemText(19099).empty();
    return (direction < 0 && !typed) || CheckHeaderBeforeGrid();
  };
  s_.order.SetItems(std::move(items), kItemFirstGrid);
}

void HeaderNavigation::MoveHeaderItem(int step) {
  const int32_t current = s_.order.curItem;
  // The commit must come before the walk: the checks called by Forward and Backward read the texts
  // of the fields, and would otherwise judge the value from before the edit.
  s_.editors.CommitHeaderEditor(current);
  ShowHiddenField();
  const int32_t next = step > 0 ? s_.order.Forward(current) : s_.order.Backward(current);
  // A refused item keeps the input.
  int32_t target = next == slipkit::ItemWalk::kRefused ? current : next;
  // Going forward, a project item whose field is not kept on the form is replaced by the remarks,
  // so the input never lands on it.
  if (step > 0 && ((target == kItemProject2 && !s_.project2Kept) ||
                   (target == kItemProject3 && !s_.project3Kept)))
    target = kItemRemarks;
  // After a refusal both are set to the same item. OpenReferenceAtEntry sees that and does not
  // open the reference window over the clerk's correction.
  s_.order.prevItem = current;
  s_.order.curItem = target;
  EnterItem(target);
}

void HeaderNavigation::EnterItem(int32_t item) {
  if (item == kItemArrivalDate) {
    if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(s_.form.GetDlgItem(19013)))
      date->SetFocusPart(4);
    return;
  }
  if (item == kItemSalesDate || item == kItemBillingDate) {
    // Giving a date control the focus leads to OnDateFocus, which works out prevItem anew. The
    // item left is parked here so that it is the one rechecked; OnDateFocus takes it and resets it
    // to -1.
    s_.order.pendingPrev = s_.order.prevItem;
    if (item == kItemSalesDate)
      s_.dateAtFocus = ShownDate(kSalesDate);
    if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(
            s_.form.GetDlgItem(item == kItemSalesDate ? kSalesDate : kBillingDate)))
      date->SetFocusPart(4);
    return;
  }
  if (item <= kItemSlipKind) {
    EnterHeaderField();
    return;
  }
  // Anything behind the slip kind means the grid, and the input starts in its first row whichever
  // item was passed.
  s_.order.curItem = kItemFirstColumn + 1;
  if (nuvclient::CNuvTbl2* grid = s_.grid) {
    grid->SetFocus();
    grid->SetCurCell(0, "SHUKKA", 0);
    // The cell made current goes through the rules of a move into it, coming from the header:
    // a line that takes no instruction sends the input on to its first column that it takes.
    if (s_.moveIntoGrid)
      s_.moveIntoGrid("SHUKKA");
  }
}

// Answers 1 when the date may stand and 0 when it is refused. An accepted date is written to the
// header and everything that depends on it is brought up to date.
int HeaderNavigation::CheckSalesDate() {
  const SlipDateBounds& b = s_.bounds;
  const int32_t a = ShownDate(kSalesDate);
  // The earliest day still open, offered in place of a date that is too early. With first on the
  // 1st, closing on the 10th and the second closing on the 20th it moves from the 1st to the 11th
  // and then to the 21st. A closing before the day reached so far changes nothing.
  int32_t fallback = b.first;
  if (b.closing != 0 && b.closing >= fallback)
    fallback = nuvtools::AddDays(b.closing, 1);
  if (b.secondClosing != 0 && b.secondClosing >= fallback)
    fallback = nuvtools::AddDays(b.secondClosing, 1);
  SalesSlipHeader& header = s_.slip.working().header;
  // An untouched date on a slip with this id is accepted without testing the bounds or refreshing
  // anything. Without the id the full way is taken even for the same date, which is how the header
  // first gets its dates.
  if (a == s_.dateAtFocus && header.NDfhLink1OldID != 0)
    return 1;
  // Only the control gets the replacement date; the header and dateAtFocus keep their values, so
  // the replacement is itself judged at the next check.
  const auto refuse = [&](int32_t message, int32_t shown) {
    s_.messages.ShowMessage(message, slipkit::kWarningBox);
    SetShownDate(kSalesDate, shown);
    return 0;
  };
  // A bound of 0 means no bound. The last day itself is accepted, while a closing day is refused:
  // with closing on the 10th, the 10th fails and the 11th passes. The test against first holds for
  // edit mode 0 only.
  if (b.lowest != 0 && a < b.lowest)
    return refuse(1822, fallback);
  if (b.first != 0 && a < b.first && s_.slip.GetEditMode() == 0)
    return refuse(1846, fallback);
  if (b.last != 0 && a > b.last)
    return refuse(1823, b.last);
  if (b.closing != 0 && a <= b.closing)
    return refuse(4987, fallback);
  if (s_.dropProjectsBeforeStart)
    s_.dropProjectsBeforeStart();
  if (b.secondClosing != 0 && a <= b.secondClosing)
    return refuse(6384, fallback);
  // The billing date follows only while it still equals the sales date as it was at focus. Both on
  // the 5th, sales moved to the 8th: billing becomes the 8th; a billing date on the 20th stays. It
  // has to run before dateAtFocus is overwritten and before the header takes the billing date.
  if (s_.denku == 0 && ShownDate(kBillingDate) == s_.dateAtFocus)
    SetShownDate(kBillingDate, a);
  // Read before the header is overwritten. A header without a date gives the new date itself, so
  // putting the former one back never shows an empty date.
  const int32_t former = header.NDfhYmd1 >= 1 ? header.NDfhYmd1 : a;
  header.NDfhYmd1 = a;
  header.NDfhYmd2 = ShownDate(kBillingDate);
  s_.dateAtFocus = a;
  // The header already holds the new date when the refresh is called. salesDateMoved is told only
  // when the refresh did not refuse, and a slip without the id needs neither.
  if (header.NDfhLink1OldID != 0 && s_.refreshForSalesDate && s_.refreshForSalesDate() != 1) {
    // The slip stays with the masters of the date it had.
    SetShownDate(kSalesDate, former);
    header.NDfhYmd1 = former;
    s_.dateAtFocus = former;
  } else if (header.NDfhLink1OldID != 0 && s_.salesDateMoved) {
    s_.salesDateMoved(former, a);
  }
  s_.slip.SelectTaxPeriod(a);
  if (s_.applyCodeFormats)
    s_.applyCodeFormats();
  if (auto* box = dynamic_cast<ui::CComboBox*>(s_.form.GetDlgItem(19108)))
    box->SetCurSel(s_.slip.taxPeriodIndex());
  if (s_.showTotals)
    s_.showTotals();
  return 1;
}

bool HeaderNavigation::LeaveSlipClass() {
  SalesSlipHeader& header = s_.slip.working().header;
  // The comparison is with the class in the header, since s_.denku is overwritten by the text just
  // below. Text that is no number leaves s_.denku as it was.
  const int16_t old = header.NDfhDenku;
  const std::string text = s_.form.GetDlgItemText(19100);
  if (text.empty()) {
    s_.form.SetDlgItemText(19100, std::to_string(s_.defaultDenku));
    s_.denku = s_.defaultDenku;
  } else if (const std::optional<int32_t> typed = nuvclient::ParseTypedNumber(text)) {
    s_.denku = static_cast<int16_t>(*typed);
  }
  if (ui::CWnd* billing = s_.form.GetDlgItem(kBillingDate))
    billing->EnableWindow(s_.denku == 0);
  // The class name doubles as the sign that the captions have been set. ShowHeader blanks it
  // before calling, so even an unchanged class runs through the rest once.
  if (s_.denku == old && !s_.form.GetDlgItemText(19004).empty())
    return true;
  const bool linked = header.NDfhNMithID > 0 || header.NDfhNJuchID > 0 || header.NDfhNSykhID > 0;
  const bool changed = s_.denku != old;
  // A saved slip can't become class 5 or 6, and a slip linked to an estimate, order or shipment
  // can't become 6. A saved slip of class 0 with 5 typed gets the message, the field shows 0
  // again, and the billing date, disabled just above for the 5, is enabled once more.
  if (changed &&
      ((s_.flags.savedSlip && (s_.denku == 5 || s_.denku == 6)) || (s_.denku == 6 && linked))) {
    s_.messages.ShowMessage(1796, slipkit::kWarningBox);
    s_.form.SetDlgItemText(19100, std::to_string(old));
    s_.denku = old;
    if (ui::CWnd* billing = s_.form.GetDlgItem(kBillingDate))
      billing->EnableWindow(old == 0);
    return false;
  }
  header.NDfhDenku = s_.denku;
  // Entering class 5 or 6 sets the arrival date by a fixed 10, and changing from them to another
  // class goes back to the header's own value. A change from 0 to 1 leaves the arrival date alone.
  if (s_.setArrivalDate && (s_.denku == 5 || s_.denku == 6))
    s_.setArrivalDate(10, true);
  else if (s_.setArrivalDate && (old == 5 || old == 6))
    s_.setArrivalDate(header.NDfhKijun, true);
  if ((s_.denku == 5 || s_.denku == 6) && s_.proposeSlipNumber)
    s_.proposeSlipNumber(false);
  if (s_.denku == 0)
    SetShownDate(kBillingDate, ShownDate(kSalesDate));
  const char* dateCaption = s_.denku == 5   ? "出　荷　日"
                            : s_.denku == 6 ? "契　約　日"
                                            : "売　上　日";
  const char* numberCaption = s_.denku == 5 ? "管理番号" : s_.denku == 6 ? "契約番号" : "伝票番号";
  s_.form.SetDlgItemText(19006, dateCaption);
  s_.form.SetDlgItemText(19010, numberCaption);
  s_.form.SetDlgItemText(19004, s_.lists.slipDivisions.Find(s_.denku));
  if (s_.denku == 6) {
    nuvclient::CNuvTbl2* grid = s_.grid;
    for (int r = 0; r < SalesSlipStore::kLines; ++r) {
      SalesSlipLine& line = *s_.slip.GetRowPtr(r);
      // Only lines marked 1 are reset, in the store and in the cell together so that the two
      // agree; other mark values stay. Without a grid the store is still updated.
      if (line.NDfMark != 1)
        continue;
      line.NDfMark = 0;
      if (grid != nullptr)
        grid->SetCellValue(0, "NYUKA", r, com::Variant(std::string()));
    }
  }
  if (s_.showTotals)
    s_.showTotals();
  return true;
}

// The company settings hold no switch that turns automatic numbering off, and the server numbers
// every slip that reaches it without a number: a new slip is always numbered automatically.
void HeaderNavigation::ShowAutoNumber() {
  if (s_.flags.savedSlip)
    return;
  s_.autoNumber = true;
  // For display only: while autoNumber is set both number checks return before they read this
  // field, so the text is never taken for a number.
  s_.form.SetDlgItemText(19101, "自 動  ");
}

// The check used by the walk and before the grid. It shows a message but changes nothing in the
// field; a typed number other than 0 goes to the header.
bool HeaderNavigation::CheckSlipNumber() {
  if (s_.autoNumber)
    return true;
  SalesSlipHeader& header = s_.slip.working().header;
  const std::string text = s_.form.GetDlgItemText(19101);
  const std::optional<int32_t> number = nuvclient::ParseTypedNumber(text);
  if (!text.empty() && number && *number != 0) {
    header.NDfhDenno = *number;
    return true;
  }
  // An empty field passes only if numbers are optional and the header has none yet. Emptying a
  // field whose slip already has number 125 is refused.
  if (text.empty() && s_.numberOptional && header.NDfhDenno == 0)
    return true;
  s_.messages.ShowMessage(s_.denku == 5 ? 1790 : s_.denku == 6 ? 1842 : 1789, slipkit::kWarningBox);
  return false;
}

// The variant for a click on the customer field. Unlike CheckSlipNumber it asks for a proposed
// number when the field is empty or refused, and after a refusal selects the editor's text for
// retyping.
bool HeaderNavigation::LeaveSlipNumber() {
  if (s_.autoNumber)
    return true;
  const std::string text = s_.form.GetDlgItemText(19101);
  const std::optional<int32_t> number = nuvclient::ParseTypedNumber(text);
  if (!text.empty() && number && *number != 0) {
    s_.slip.working().header.NDfhDenno = *number;
    return true;
  }
  if (text.empty() && s_.numberOptional) {
    if (s_.proposeSlipNumber)
      s_.proposeSlipNumber(true);
    return true;
  }
  s_.messages.ShowMessage(s_.denku == 5 ? 1790 : s_.denku == 6 ? 1842 : 1789, slipkit::kWarningBox);
  if (s_.proposeSlipNumber)
    s_.proposeSlipNumber(false);
  if (auto* editor = dynamic_cast<nuvclient::CNuvEdit*>(s_.form.GetDlgItem(kNumberEditor)))
    editor->SetSel(0, -1);
  return false;
}

// Answers -1 when the key was used up and 0 to leave it to the control. Shift turns round Tab and
// Enter only; the arrow keys have a fixed direction.
int32_t HeaderNavigation::OnNavigateKey(ui::HWND control, uint32_t key, bool shift) {
  ui::CWnd* window = ui::CWnd::FromHandle(control);
  const int32_t id = window != nullptr ? window->GetDlgCtrlID() : 0;
  const bool ends = key == ui::VK_TAB || key == ui::VK_RETURN;
  const bool back = (ends && shift) || key == ui::VK_LEFT || key == ui::VK_UP;
  const bool forward = (ends && !shift) || key == ui::VK_RIGHT || key == ui::VK_DOWN;
  if (!back && !forward)
    return 0;
  const int step = back ? -1 : 1;
  switch (id) {
    // The dates are checked before the move because the walk does not do it: the sales date has no
    // check registered there, and the billing date's never refuses. With a refused date the input
    // simply stays.
    case kSalesDate:
      if (CheckSalesDate())
        MoveHeaderItem(step);
      return -1;
    case kBillingDate:
      if (!s_.checkBillingDate || s_.checkBillingDate() == 1)
        MoveHeaderItem(step);
      return -1;
    case kNumberEditor:
    case kCodeEditor:
      // No check here: MoveHeaderItem commits the editor and the walk then checks the item.
      MoveHeaderItem(step);
      return -1;
    case 19080:
      if (!back) {
        s_.hint.clear();
        if (ui::CFrameWnd* frame = s_.form.GetTopLevelFrame())
          frame->SetPaneText(0, "");
      }
      if (ui::CWnd* next = s_.form.GetDlgItem(back ? 19108 : 19021))
        next->SetFocus();
      return -1;
    default:
      return 0;
  }
}

void HeaderNavigation::OnDateFocus(int32_t item) {
  const bool sales = item == kItemSalesDate;
  if (sales)
    s_.dateAtFocus = ShownDate(kSalesDate);
  const int32_t message = sales ? 2410 : 2411;
  s_.hint = nuvclient::CUtility::LoadHintText(message);
  // Has to come before curItem changes, as it is given both the item entered and the one still
  // current.
  hint_.ShowOnEntry(item, s_.order.curItem, message);
  const int32_t current = s_.order.curItem;
  s_.editors.CommitHeaderEditor(current);
  ShowHiddenField();
  // Set when EnterItem sent the focus here; at -1 the focus came by another way and prevItem
  // stands unless one of the dates was left.
  if (s_.order.pendingPrev >= 0)
    s_.order.prevItem = s_.order.pendingPrev;
  // The other date of the pair, or the arrival date, is the item left.
  if (current == (sales ? kItemBillingDate : kItemSalesDate) || current == kItemArrivalDate)
    s_.order.prevItem = current;
  s_.order.curItem = item;
  s_.order.pendingPrev = -1;
  // Posted and not called, so that a message box or a change of focus made by the check comes
  // after the present focus change has finished.
  s_.form.PostMessage(kMsgRecheckItem);
}

void HeaderNavigation::OnRecheckItem() {
  // The item left is what gets checked here, not the one entered; curItem is only put back to it
  // after a refusal.
  const int32_t item = s_.order.prevItem;
  bool passed = true;
  switch (item) {
    case kItemSlipClass:
      passed = LeaveSlipClass();
      break;
    case kItemSalesDate:
      passed = CheckSalesDate() == 1;
      break;
    case kItemBillingDate:
      passed = !s_.checkBillingDate || s_.checkBillingDate() == 1;
      break;
    case kItemArrivalDate:
      passed = !s_.checkArrivalDate || s_.checkArrivalDate() == 1;
      break;
    case kItemSlipNumber:
      passed = CheckSlipNumber();
      break;
    case kItemCustomer:
      // A customer never typed is not checked, so the clerk can pass from the empty field to a
      // date.
      if (s_.customerSet || !s_.form.GetDlgItemText(19099).empty())
        passed = customer_.CheckCustomerCode(0) == 1;
      break;
    case kItemEstimate:
    case kItemOrder:
    case kItemShipment:
    case kItemDirect:
    case kItemEmployee:
    case kItemDepartment:
      passed = CheckLeftItem(item) == 1;
      break;
    default:
      break;
  }
  if (!passed) {
    s_.order.curItem = item;
    if (item == kItemSalesDate || item == kItemBillingDate || item == kItemArrivalDate) {
      EnterItem(item);
    } else {
      const EditorSetting* setting = SettingOf(item);
      if (ui::CWnd* editor = s_.form.GetDlgItem(
              setting != nullptr && setting->number ? kNumberEditor : kCodeEditor))
        editor->SetFocus();
    }
  }
  // Read again because a refusal has just changed it: from here on the refused item, or else the
  // one newly reached, is entered in the same way.
  const int32_t current = s_.order.curItem;
  if (current == kItemSalesDate || current == kItemBillingDate || current == kItemArrivalDate) {
    // The date entered again: its first part selected for the clerk to type over, whatever a
    // check wrote into it meanwhile.
    const int32_t id = current == kItemSalesDate     ? kSalesDate
                       : current == kItemBillingDate ? kBillingDate
                                                     : 19013;
    if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(s_.form.GetDlgItem(id)))
      date->SetFocusPart(4);
  } else if (current <= kItemSlipKind) {
    EnterHeaderField();
  }
  // Only after the entry, which still needs the item left. From now on the current item counts as
  // its own predecessor, so entering it again opens no reference window.
  s_.order.prevItem = current;
}

void HeaderNavigation::ClickField(int32_t fieldId) {
  const int32_t item = ItemOfField(fieldId);
  if (item < 0 || (item == kItemSlipNumber && s_.autoNumber))
    return;
  const int32_t current = s_.order.curItem;
  // Committed before any check, as in MoveHeaderItem. curItem and prevItem move only at the end,
  // when every check has passed.
  s_.editors.CommitHeaderEditor(current);
  ShowHiddenField();
  if (current == kItemSalesDate && !CheckSalesDate()) {
    EnterItem(kItemSalesDate);
    return;
  }
  if (!CheckDateLeft(current))
    return;
  // Only what stands before the customer is checked. The full header check would include the
  // customer, which the clerk is just about to type.
  if (item == kItemCustomer) {
    if (!LeaveSlipClass()) {
      ReturnTo(kItemSlipClass);
      return;
    }
    if (!LeaveSlipNumber()) {
      ReturnTo(kItemSlipNumber);
      return;
    }
  } else if ((item == kItemProject2 || item == kItemProject3) && !s_.order.Stop(item)) {
    return;
  } else if (item > kItemCustomer || current == kItemCustomer) {
    // Crossing the customer from in front needs the whole header: from the slip class to the
    // employee it is checked. From an empty customer back to the slip class it is not, so the way
    // back stays open. Between two items behind the customer only the item left is checked.
    const bool customerTyped = s_.customerSet || !s_.form.GetDlgItemText(19099).empty();
    if ((current <= kItemCustomer || current == kItemArrivalDate) &&
        (item > kItemCustomer || customerTyped) && !CheckHeaderBeforeGrid())
      return;
  }
  // Before the entry, because the editor takes its text from the field.
  if (item == kItemSlipNumber && s_.proposeSlipNumber)
    s_.proposeSlipNumber(false);
  if (!CheckLeftItem(current))
    return;
  s_.order.prevItem = current;
  s_.order.curItem = item;
  EnterHeaderField();
}

void HeaderNavigation::ShowCustomerGrid() {
  auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(19177));
  if (grid == nullptr)
    return;
  KeepHeaderGridRow(*grid);
  const SalesSlipHeader& h = s_.slip.working().header;
  const auto put = [&](const char* key, const std::string& text) {
    grid->SetCellValue(0, key, 0, com::Variant(text));
  };
  // Indexed by NDfhTax, so 1 shows 請求書一括. A value outside 0 to 3 writes no cell.
  static constexpr const char* kTaxModes[] = {"免税", "請求書一括", "納品書毎", "明細単位"};
  put("NAME1", h.NDfhMatchPersonLastName.Utf8());
  put("NAME2", h.NDfhMatchPerson1stName.Utf8());
  put("ADRESS1", FitText(h.NDfhContactAddress1.Utf8(), 40));
  put("ADRESS2", h.NDfhContactTav.Utf8());
  put("TEL", "TEL：");
  put("TELNO", h.NDfhContactTel.Utf8());
  put("FAX", "FAX：");
  put("FAXNO", h.NDfhContactFax.Utf8());
  put("ZEIH", "消費税：");
  if (h.NDfhTax >= 0 && h.NDfhTax <= 3)
    put("ZEI", kTaxModes[h.NDfhTax]);
  // The billing partner appears only when it is not the customer itself. Nothing is blanked
  // otherwise; ShowHeader empties the grid before it calls this.
  if (h.NDfhLink1OldID != h.NDfhNTmsmOcdOldID) {
    put("SEIKYUH", "請求先：");
    put("SEIKYU", h.NDfhNTmsmOcd.Utf8());
  }
  grid->Redraw();
}

// Blanks the fields and both grids first and then fills them from the working slip, so values the
// new slip does not have can't remain from the one shown before.
void HeaderNavigation::ShowHeader() {
  const SalesSlipHeader& h = s_.slip.working().header;
  for (const EditorSetting& setting : kEditorSettings)
    s_.form.SetDlgItemText(setting.field, "");
  // The class name too: with it kept, a slip of another class would keep the former's captions.
  for (const int32_t id : {19004, 19029, 19033, 19040, 19042})
    s_.form.SetDlgItemText(id, "");
  if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(19177)))
    EmptyPartnerGrid(*grid, true);
  if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(19178)))
    EmptyHeaderGrid(*grid);
  s_.form.SetDlgItemText(19100, std::to_string(h.NDfhDenku));
  // Called before the stored dates are shown: for class 0 it copies the shown sales date to the
  // billing date, which would overwrite a stored billing date that differs.
  LeaveSlipClass();
  const bool readOnly = Frozen();
  for (const int32_t id : {kSalesDate, kBillingDate})
    if (ui::CWnd* date = s_.form.GetDlgItem(id); date != nullptr && readOnly)
      date->EnableWindow(false);
  if (h.NDfhYmd1 != 0)
    SetShownDate(kSalesDate, h.NDfhYmd1);
  if (h.NDfhYmd2 != 0)
    SetShownDate(kBillingDate, h.NDfhYmd2);
  // Under automatic numbering the field stays blank here; its text comes from ShowAutoNumber.
  if (!s_.autoNumber && h.NDfhDenno != 0)
    s_.form.SetDlgItemText(19101, std::to_string(h.NDfhDenno));
  s_.form.SetDlgItemText(19099, h.NDfhNTmsmTcd.Utf8());
  s_.form.SetDlgItemText(19086, h.NDfhNTmsm3Tcd.Utf8());
  const struct {
    int32_t number, field, item;
  } links[] = {{h.NDfhNMithDenno, 19092, kItemEstimate},
               {h.NDfhNJuchDenno, 19093, kItemOrder},
               {h.NDfhNSykhDenno, 19252, kItemShipment}};
  for (const auto& link : links) {
    // A number of 0 means that no such slip is linked; the field stays blank and the link is not
    // arranged.
    if (link.number == 0)
      continue;
    s_.form.SetDlgItemText(link.field, std::to_string(link.number));
    s_.editors.ArrangeLink(link.item, std::to_string(link.number));
  }
  if (auto* direct = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(19178))) {
    direct->SetCellValue(0, "NAME1", 0, com::Variant(h.NDfhMatch3PersonLastName.Utf8()));
    direct->SetCellValue(0, "NAME2", 0, com::Variant(h.NDfhMatch3Person1stName.Utf8()));
    direct->Redraw();
  }
  s_.form.SetDlgItemText(19088, h.NDfhTekmei.Utf8());
  s_.form.SetDlgItemText(19089, h.NDfhBunrui.Utf8());
  s_.form.SetDlgItemText(19090, h.NDfhDenkun.Utf8());
  ShowCustomerGrid();
  s_.form.SetDlgItemText(19087, FitText(h.NDfhTanmei.Utf8(), 28));
  s_.form.SetDlgItemText(19082, h.NDfhEmployeeCode.Utf8());
  s_.form.SetDlgItemText(19029, FitText(h.NDfhMatch2PersonName.Utf8(), 40));
  s_.form.SetDlgItemText(19083, h.NDfhSoshikiCode.Utf8());
  s_.form.SetDlgItemText(19033, h.NDfhSoshikiName.Utf8());
  if (s_.project2Used) {
    s_.form.SetDlgItemText(19084, h.NDfhPj2Code.Utf8());
    s_.form.SetDlgItemText(19040, h.NDfhPj2Name.Utf8());
  }
  if (s_.project3Used) {
    s_.form.SetDlgItemText(19094, h.NDfhPj3Code.Utf8());
    s_.form.SetDlgItemText(19042, h.NDfhPj3Name.Utf8());
  }
  // The stored date counts as the date at focus, so leaving it untouched is seen as no change by
  // CheckSalesDate.
  s_.dateAtFocus = h.NDfhYmd1;
  // From here on the customer is checked even if its field is emptied; the checks skip an empty
  // field only while this is false.
  s_.customerSet = true;
}

// A billing or arrival date being left by a click on a field: 1 when it may be left.
bool HeaderNavigation::CheckDateLeft(int32_t current) {
  // The sales date is missing here because ClickField checks it just before. Without a hook a date
  // may be left freely.
  if (current == kItemBillingDate && s_.checkBillingDate && s_.checkBillingDate() != 1) {
    EnterItem(kItemBillingDate);
    return false;
  }
  if (current == kItemArrivalDate && s_.checkArrivalDate && s_.checkArrivalDate() != 1) {
    EnterItem(kItemArrivalDate);
    return false;
  }
  return true;
}

}  // namespace j6360
