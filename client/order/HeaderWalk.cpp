/*
 * Moves the input through the order form's header and decides when an item may be left. State is
 * shared through ViewState: inputItem names the item that has the input and prevInputItem the one
 * left before it. A navigation key commits the editor's text to its display field, asks the item
 * walk for the next stop, whose checks may refuse, and then activates the target. A mouse move
 * reaches the focus handlers instead, which commit and post a message, so that OnRecheckItem
 * checks the item left afterwards. The order matters throughout: commit first, then change
 * inputItem, then move the focus, since committing writes to the field that inputItem names.
 */
#include "client/order/HeaderWalk.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "client/common/KeyNavigation.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/order/FormControls.h"
#include "client/order/OrderLookups.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenConstants.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

constexpr int32_t kDatePart = 4;

// The display field of header item `item` (1 to 10).
int32_t FieldOf(int32_t item) {
  // kFields starts at item 1, hence the shift by one. Item 0, the slip date, has its own control
  // and gets 0 here, as does anything above 10.
  return item >= 1 && item <= 10 ? FormControls::kFields[item - 1] : 0;
}

// These two items use the number editor; the other header items with a floating editor share the
// code editor. Laying the editor and reading it back must both ask here, or the text would be read
// from the wrong one.
bool NumberItem(int32_t item) {
  return item == kItemSlipNumber || item == kItemEstimate;
}

// Where each item's setting is kept in each mode (the TABSTOPnn key), items 0 to 10.
constexpr int32_t kOrderKeys[] = {0, 1, -1, 2, 3, 4, 5, 6, 26, 27, 7};
// The index is the item, so both tables need one entry per item in the same order. Item 4, for
// example, reads key 3 in order mode but key 26 in purchase mode. An entry of -1 means the item
// has no key of its own in that mode.
constexpr int32_t kPurchaseKeys[] = {0, 1, -1, -1, 26, 2, 3, 4, 17, 18, 5};

}  // namespace

// Items() runs inside the initializer list and reads s_, so walk_ has to stay declared after s_.
// The table it returns holds lambdas that capture this, so the object must stay where it was built
// for as long as the walk is used.
HeaderWalk::HeaderWalk(ui::CWnd& form, ViewState& state, OrderSlip& slip,
                       const slipkit::ScreenMessages& messages, OrderLookups& lookups,
                       const CompanyDates& companyDates, const slipkit::PaneNotice& notice)
    : form_(form),
      s_(state),
      slip_(slip),
      messages_(messages),
      lookups_(lookups),
      companyDates_(companyDates),
      editors_(form, kNumberEditorId, kCodeEditorId),
      hint_(form, notice),
      walk_(Items(), kItemGrid) {}

std::vector<slipkit::ItemWalk::Item> HeaderWalk::Items() {
  const int32_t* keys = s_.orderReceived ? kOrderKeys : kPurchaseKeys;
  std::vector<slipkit::ItemWalk::Item> items;
  // The position in the vector must equal the item number, because the qualifies rules below are
  // attached by indexing with the item constants.
  for (int32_t item = kItemSlipDate; item < kItemGrid; ++item) {
    slipkit::ItemWalk::Item entry{item, FieldOf(item), keys[item]};
    if (item != kItemContact && item != kItemMemo)
      entry.check = [this, item](int direction) { return Check(item, direction); };
    items.push_back(std::move(entry));
  }
  // The qualifies rules are lambdas, not values, so numbering mode, slip state and slip date are
  // read when the walk asks and not when the table is built.
  items[kItemSlipNumber].qualifies = [this] {
    return slipkit::ItemWalk::NumberTyped(s_.autoNumber);
  };
  // The estimate number is the order-received slip's only; a stored or handed-over slip keeps the
  // estimate it was made from.
  items[kItemEstimate].qualifies = [this] {
    return s_.orderReceived && !s_.slipLoaded && !s_.slipHandedOver;
  };
  items[kItemProject2].qualifies = [this] { return ProjectQualifies(1); };
  items[kItemProject3].qualifies = [this] { return ProjectQualifies(2); };
  return items;
}

void HeaderWalk::ReadSettings(std::span<const int32_t> tabStops) {
  // The table is built anew before the settings are read, because its key column depends on the
  // mode, which may differ from the one at construction.
  walk_.SetItems(Items(), kItemGrid);
  walk_.ReadSettings(tabStops);
}

bool HeaderWalk::Editable() const {
  // Three conditions must hold together: no input lock, an edit state below 2, and a slip that is
  // not approved. Opening an editor, committing its text and the combined checks depend on this.
  return !s_.inputLocked && slip_.editState() < 2 && slip_.IsApprovedSlip() == 0;
}

int32_t HeaderWalk::SlipDate() const {
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kSlipDate));
  // Gives 0 when the date control is not found.
  return date != nullptr ? date->get_Date() : 0;
}

// Project class 2 (index 1) or 3 (index 2) is in use and valid at the slip date.
bool HeaderWalk::ProjectQualifies(int index) const {
  const ProjectClass& project = lookups_.projectClasses()[static_cast<size_t>(index)];
  return slipkit::ItemWalk::ProjectApplies(project.inUse != 0, project.startDate, SlipDate());
}

bool HeaderWalk::CheckSlipNumber() {
  // Passes without asking under automatic numbering, or while no check has been installed.
  return s_.autoNumber || !checks.slipNumber || checks.slipNumber();
}

// The check of an item passed or left; items 5 and 10 (free texts) have none. Leaving the date
// forward proposes the next number under manual numbering; the partner left backward is checked
// only when there is one.
bool HeaderWalk::Check(int32_t item, int direction) {
  switch (item) {
    case kItemSlipDate:
      // The date itself is not checked here; OnControlKey runs CheckSlipDate before it starts the
      // walk, and leaving the partner checks the dates again.
      if (direction > 0 && checks.proposeSlipNumber && !s_.autoNumber)
        checks.proposeSlipNumber();
      return true;
    // Going back over an untouched partner must not demand one, so the clerk can return to the
    // date on an empty form. Going forward, the dates and the number are checked before the
    // partner.
    case kItemPartner:
      if (direction < 0 && PartnerEmpty())
        return true;
      return CheckDateAndPartner();
    case kItemSlipNumber:
      return CheckSlipNumber();
    case kItemEstimate:
    case kItemDirect:
    case kItemStaff:
    case kItemDepartment:
    case kItemProject2:
    case kItemProject3:
      return !checks.headerField || checks.headerField(item);
    default:
      return true;
  }
}

void HeaderWalk::ShowHint(int32_t message) {
  hint_.Show(s_.inputItem, message);
}

namespace {

void SetPlace(HeaderWalk::EditorPlace& at, int32_t x, int32_t y, int32_t width, int32_t hint) {
  at.x = x;
  at.y = y;
  at.width = width;
  at.hint = hint;
}

}  // namespace

// Where item `item`'s editor lies and how it takes the item's text.
std::optional<HeaderWalk::EditorPlace> HeaderWalk::PlaceOf(int32_t item) const {
  // Positions are built from the character cell with integer division, so the order of the
  // operations counts. With cw 6 and ch 12, a row (fh) is 20 high and E is 32.
  const int32_t w = s_.cw, h = s_.ch, fh = 5 * h / 3, E = 8 * h / 3;
  // C is the left edge of the right-hand block and D its vertical shift. With cw 6 and ch 12,
  // order mode gives 177 and 0, purchase mode 157 and -10.
  const int32_t C = s_.orderReceived ? 29 * w + w / 2 : 26 * w + w / 4;
  const int32_t D = s_.orderReceived ? 0 : (-6 * h) / 7;
  const bool p2 = lookups_.projectClasses()[1].inUse != 0;
  const bool p3 = lookups_.projectClasses()[2].inUse != 0;
  // The number of project classes in use decides how far down the memo lies.
  const int n = (p2 ? 1 : 0) + (p3 ? 1 : 0);
  const CodeFormats& c = s_.codes;
  // Items that set no kind or ime keep the defaults of EditorPlace, 2048 and 1. Fill and length of
  // the partner, destination and staff codes come from the code formats, those of projects from
  // their class.
  EditorPlace at{};
  switch (item) {
    case kItemSlipNumber:
      SetPlace(at, s_.mx + 10 * w, E + 3 * h / 2, 5 * w, 2412);
      at.length = 8;
      at.kind = 1;
      break;
    case kItemPartner:
      SetPlace(at, 18 * w, E + 3 * h / 2, 8 * w, s_.orderReceived ? 2413 : 2453);
      at.fill = c.partnerFill;
      at.length = c.partnerLen;
      break;
    case kItemEstimate:
      SetPlace(at, 29 * w, E + 3 * h / 2, 5 * w, 2396);
      at.length = 8;
      at.kind = 1;
      break;
    case kItemDirect:
      SetPlace(at, 2 * w / 3 + 7 * w + s_.mx, 7 * h / 3 + 14 * h + s_.my, 14 * w, 2416);
      at.fill = c.directFill;
      at.length = c.directLen;
      break;
    case kItemContact:
      SetPlace(at, C + 7 * w, 7 * h, 28 * w + 16, 2417);
      at.length = 28;
      at.kind = 0;
      at.ime = 3;
      break;
    case kItemStaff:
      SetPlace(at, C + 5 * w, E + D + 7 * h + h / 4, 9 * w, 2418);
      at.fill = c.staffFill;
      at.length = c.staffLen;
      break;
    case kItemDepartment:
      SetPlace(at, C + 5 * w, E + (fh + 7 * h) + h / 4 + D, 9 * w, 2419);
      at.fill = true;
      at.length = c.departmentLen;
      at.kind = 16423;
      break;
    case kItemProject2: {
      const ProjectClass& project = lookups_.projectClasses()[1];
      SetPlace(at, C + 5 * w, E + 2 * fh + 7 * h + D + h / 4, 9 * w, 5634);
      at.fill = project.fillZero != 0;
      at.length = project.codeLength;
      break;
    }
    case kItemProject3: {
      const ProjectClass& project = lookups_.projectClasses()[2];
      // Project 3 moves up into the row of project 2 when class 2 is not in use. With ch 12 in
      // order mode its y is 179 below project 2, and 159 without it.
      SetPlace(at, C + 5 * w, 7 * h + D + (fh * (p2 ? 3 : 2) + E) + h / 4, 9 * w, 5634);
      at.fill = project.fillZero != 0;
      at.length = project.codeLength;
      break;
    }
    case kItemMemo:
      // The memo follows the last project row: with ch 12 in order mode its y is 159, 179 or 199
      // for none, one or two classes in use.
      SetPlace(at, C + 5 * w, 7 * h + D + (fh * (n + 2) + E) + h / 4, 30 * w, 2420);
      at.length = 34;
      at.kind = 0;
      at.ime = 3;
      break;
    default:
      // The slip date and the items from the grid on have no floating editor, and the caller then
      // lays none.
      return std::nullopt;
  }
  return at;
}

void HeaderWalk::BeginHeaderItemEdit() {
  editors_.Prepare();
  if (!Editable())
    return;
  const int32_t item = s_.inputItem;
  if (item < 1 || item > 10)
    return;
  if (item == kItemProject2 || item == kItemProject3) {
    const int index = item == kItemProject2 ? 1 : 2;
    const ProjectClass& project = lookups_.projectClasses()[static_cast<size_t>(index)];
    // The answer has three cases: the item itself means go on, another item means the input is
    // redirected there, and no value means nothing is opened. A redirect calls this method again,
    // so the new item passes the same tests.
    const std::optional<int32_t> entered = slipkit::ItemWalk::ProjectEntry(
        item, s_.prevInputItem, project.inUse != 0, project.startDate, SlipDate());
    if (entered != item) {
      if (entered) {
        s_.inputItem = *entered;
        BeginHeaderItemEdit();
      }
      return;
    }
  }
  const std::optional<EditorPlace> at = PlaceOf(item);
  if (!at)
    return;
  const bool number = NumberItem(item);
  auto* editor = dynamic_cast<nuvclient::CNuvEdit*>(
      form_.GetDlgItem(number ? kNumberEditorId : kCodeEditorId));
  if (editor == nullptr)
    return;
  const int32_t field = FieldOf(item);
  // The editor starts from what the field shows, so leaving without typing commits the same text
  // again.
  editor->SetWindowText(form_.GetDlgItemText(field));
  // One editor serves many items, so kind, IME mode, fill and limit must be set each time;
  // otherwise those of the previous item would still apply.
  editor->put_InputKind(at->kind);
  editor->put_ImeMode(at->ime);
  editor->put_FillZero(at->fill);
  editor->put_Limit(1, at->length);
  if (number)
    editor->put_Alignment(1);
  // The editor lies over the field, as wide as the field, so a code is seen whole as typed.
  editors_.LayOver(field, number,
                   ui::CRect{at->x, at->y, at->x + at->width, at->y + 5 * s_.ch / 3});
  editor->SetFocus();
  ShowHint(at->hint);
  editor->SetSel(0, -1);
  // Called last, when the editor already lies in place with its text, focus and selection.
  if (itemEntered)
    itemEntered(item);
}

// Leaves inputItem as it is; callers still need it to know which item was left. The number note is
// cleared even on a slip that cannot be edited.
void HeaderWalk::CommitHeaderItem() {
  if (ui::CWnd* note = form_.GetDlgItem(ctl::kNumberNote)) {
    note->SetWindowText("");
    note->ShowWindow(ui::SW_HIDE);
  }
  // Cells and other items from kItemGrid on are not recorded, so prevInputItem keeps the last
  // header item. OnRecheckItem reads it to know what to check.
  if (s_.inputItem < kItemGrid)
    s_.prevInputItem = s_.inputItem;
  const int32_t item = s_.inputItem;
  if (item >= 1 && item <= 10 && Editable()) {
    const std::string text = NumberItem(item) ? editors_.NumberText() : editors_.CodeText();
    form_.SetDlgItemText(FieldOf(item), text);
    // Contact and memo have no check that could take them over, so they go into the slip here. The
    // other items only reach their display field at this point.
    if (item == kItemContact)
      slip_.working().header.NJuchTanmei.AssignUtf8(text);
    else if (item == kItemMemo)
      slip_.working().header.NJuchTekmei.AssignUtf8(text);
  }
  editors_.ShowField();
  editors_.PutAway();
}

void HeaderWalk::DropHeaderItem() {
  editors_.ShowField();
  editors_.PutAway();
  // Without this, the next CommitHeaderItem would still see a header item and write the dropped
  // editor's text into the field of the new slip. The slip date lies outside 1 to 10, so nothing
  // is written for it.
  if (s_.inputItem >= 1 && s_.inputItem <= 10)
    s_.inputItem = kItemSlipDate;
}

void HeaderWalk::FocusSlipDate() {
  if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kSlipDate))) {
    date->SetFocus();
    date->SetFocusPart(kDatePart);
  }
}

void HeaderWalk::EnterGrid() {
  s_.inputItem = kItemFirstCell;
  if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kDetailGrid))) {
    grid->SetFocus();
    // The arguments are area, column key and row, while GetCurCell fills row before area.
    grid->SetCurCell(0, "SCODE", 0);
  }
}

void HeaderWalk::ReturnToItem() {
  const int32_t item = s_.inputItem;
  // A control that is missing or disabled is passed over, and the focus stays where it is.
  const auto focus = [this](int32_t id) {
    if (ui::CWnd* control = form_.GetDlgItem(id); control != nullptr && control->IsWindowEnabled())
      control->SetFocus();
  };
  // The tax items are tested first so that they get their own control and are not taken for grid
  // cells by the range test below.
  if (item == kItemSlipTax)
    focus(ctl::kSlipTax);
  else if (item == kItemTaxRate)
    focus(ctl::kTaxRate);
  else if (item >= kItemGrid && item != kItemDueDate)
    ReturnToCell();
  else
    ActivateItem(item);
}

// The grid's current cell entered again, as a move onto it enters it.
void HeaderWalk::ReturnToCell() {
  auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kDetailGrid));
  if (grid == nullptr || !grid->IsWindowEnabled())
    return;
  int32_t row = 0, area = 0;
  const std::string key = grid->GetCurCell(&row, &area);
  grid->SetFocus();
  // With no current cell the grid only gets the focus. Unlike EnterGrid, this leaves inputItem and
  // the clerk's row alone.
  if (!key.empty() && row >= 0)
    grid->SetCurCell(area, key, row);
}

void HeaderWalk::ActivateItem(int32_t item) {
  // Set before any focus moves: the focus handlers commit under inputItem, and with the old item
  // still in place they would write the editor's text to its field again.
  s_.inputItem = item;
  if (item >= kItemGrid) {
    EnterGrid();
  } else if (item == kItemSlipDate) {
    // The date on entry is what CheckSlipDate later compares with to see whether the clerk changed
    // it.
    s_.dateAtEntry = SlipDate();
    FocusSlipDate();
  } else if (item == kItemDueDate) {
    if (ui::CWnd* due = form_.GetDlgItem(ctl::kDueDate))
      due->SetFocus();
  } else {
    BeginHeaderItemEdit();
  }
}

// The input goes back into a refused item (the partner's check has put it there itself).
int32_t HeaderWalk::Refuse(int32_t item) {
  // A refusal at the partner may really come from the date, the due date or the slip number, and
  // CheckDateAndPartner has then put the input there. Activating the partner would pull it away
  // again.
  if (item != kItemPartner)
    ActivateItem(item);
  return -1;
}

bool HeaderWalk::PartnerEmpty() const {
  // Empty means no text in the field, no partner linked in the slip and nothing in the code
  // editor; any one of them makes the check necessary.
  return form_.GetDlgItemText(ctl::kPartner).empty() &&
         slip_.working().header.NJuchLink1OldID == 0 && editors_.CodeText().empty();
}

void HeaderWalk::MoveHeaderItem(int direction) {
  // All grid cells and later items count as one place, the grid, as the walk knows nothing beyond
  // it.
  const int32_t from = s_.inputItem >= kItemGrid ? kItemGrid : s_.inputItem;
  // Committing comes before the walk, because the checks it runs look at the fields and the slip,
  // not only at the editor.
  CommitHeaderItem();
  const int32_t target = direction > 0 ? walk_.Forward(from) : walk_.Backward(from);
  // A refused item has the input (the partner's check has put it there itself).
  if (target == slipkit::ItemWalk::kRefused) {
    Refuse(walk_.refused());
    return;
  }
  // No further stop in this direction. The commit has put the editor away, so the item is
  // activated again to bring it back.
  if (target == from && from != kItemGrid) {
    ActivateItem(from);
    return;
  }
  // Must precede ActivateItem, since a project item hands prevInputItem to ProjectEntry when it
  // opens. Coming from the grid, the commit has not recorded it.
  s_.prevInputItem = from;
  ActivateItem(target);
}

bool HeaderWalk::CheckSlipDate() {
  const int32_t date = SlipDate();
  OrderSlipHeader& header = slip_.working().header;
  // An unchanged date is skipped only once a partner is linked; until then the lower limit is
  // tested and the header written even without a change.
  if (date == s_.dateAtEntry && header.NJuchLink1OldID != 0)
    return true;
  const int32_t earliest = companyDates_.startDate;
  // The control is set to the earliest date, but the header keeps its old one, and false tells the
  // caller to hold the input at the date.
  if (date < earliest) {
    messages_.ShowMessage(1822, slipkit::kWarningBox);
    if (auto* control =
            dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kSlipDate)))
      control->put_Date(earliest);
    return false;
  }
  const int32_t before = header.NJuchYmd1;
  // The header takes the new date before slipDateChanged runs, so a handler that reads the slip
  // finds the new date there and gets the old one as an argument.
  header.NJuchYmd1 = date;
  s_.dateAtEntry = date;
  if (before != date && checks.slipDateChanged)
    checks.slipDateChanged(before, date);
  return true;
}

bool HeaderWalk::CheckDueDate() {
  auto* check = dynamic_cast<ui::CButton*>(form_.GetDlgItem(ctl::kDueCheck));
  // Without the tick there is no due date to check. The header is not touched here;
  // OnDueCheckClicked clears it.
  if (check == nullptr || check->GetCheck() != ui::BST_CHECKED)
    return true;
  auto* due = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kDueDate));
  if (due == nullptr)
    return true;
  const int32_t earliest = companyDates_.startDate;
  if (due->get_Date() < earliest) {
    messages_.ShowMessage(1822, slipkit::kWarningBox);
    due->put_Date(earliest);
    return false;
  }
  slip_.working().header.NJuchYmd2 = due->get_Date();
  return true;
}

bool HeaderWalk::CheckDateAndPartner() {
  if (!CheckDatesAndNumber())
    return false;
  // CheckDatesAndNumber also returns true for a slip that cannot be edited, so that has to be
  // asked again before the partner is checked.
  if (Editable() && checks.partner && !checks.partner()) {
    s_.inputItem = kItemPartner;
    BeginHeaderItemEdit();
    return false;
  }
  return true;
}

// Stops at the first failure, in the order date, due date, number, and moves the input there.
// Callers must therefore not place it again after false.
bool HeaderWalk::CheckDatesAndNumber() {
  if (!Editable())
    return true;
  if (!CheckSlipDate()) {
    s_.inputItem = kItemSlipDate;
    FocusSlipDate();
    return false;
  }
  if (!CheckDueDate()) {
    s_.inputItem = kItemDueDate;
    if (ui::CWnd* due = form_.GetDlgItem(ctl::kDueDate))
      due->SetFocus();
    return false;
  }
  if (!CheckSlipNumber()) {
    s_.inputItem = kItemSlipNumber;
    BeginHeaderItemEdit();
    return false;
  }
  return true;
}

int32_t HeaderWalk::OnControlKey(const nuvclient::KeyNavigation& keys) {
  if (!keys.forward && !keys.backward)
    return 0;
  const bool back = keys.backward;
  const int32_t id = keys.controlId;
  switch (id) {
    case ctl::kSlipDate:
      // The key counts as taken even when the date is refused, so the focus does not travel on.
      if (CheckSlipDate())
        MoveHeaderItem(back ? -1 : 1);
      return -1;
    case ctl::kDueDate:
      if (!CheckDueDate())
        return -1;
      if (back) {
        if (ui::CWnd* box = form_.GetDlgItem(ctl::kDueCheck))
          box->SetFocus();
      } else {
        // Forward from the due date goes back to the item the clerk came from. Any cell is reduced
        // to the grid, which means its first cell and not the one left.
        ActivateItem(s_.itemBeforeDue >= kItemGrid ? kItemGrid : s_.itemBeforeDue);
      }
      return -1;
    case kNumberEditorId:
    case kCodeEditorId:
      MoveHeaderItem(back ? -1 : 1);
      return -1;
    case ctl::kSlipTax:
      if (!back)
        ShowHint(0);
      if (ui::CWnd* next = form_.GetDlgItem(back ? ctl::kTaxRate : ctl::kRegister))
        next->SetFocus();
      return -1;
    default:
      return 0;
  }
}

void HeaderWalk::OnFieldClick(int32_t fieldId) {
  if (!Editable())
    return;
  const int32_t item = walk_.ItemOfField(fieldId);
  if (item < 0 || !walk_.Qualifies(item))
    return;
  // Kept because the checks below may move inputItem, while they have to be chosen by the item
  // being left.
  const int32_t current = s_.inputItem;
  CommitHeaderItem();
  bool passed = true;
  // Leaving any of these four runs the whole block of dates, number and partner, so a click cannot
  // skip the partner. Contact, memo and grid cells are left unchecked.
  if (current == kItemSlipDate || current == kItemSlipNumber || current == kItemPartner ||
      current == kItemDueDate)
    passed = CheckDateAndPartner();
  else if (current == kItemEstimate || current == kItemDirect || current == kItemStaff ||
           current == kItemDepartment || current == kItemProject2 || current == kItemProject3)
    passed = Check(current);
  if (!passed)
    return;
  // Comes before the activation, because the editor loads the field's text as it opens.
  if (item == kItemSlipNumber && checks.proposeSlipNumber)
    checks.proposeSlipNumber();
  ActivateItem(item);
}

void HeaderWalk::ShowHintOnEntry(int32_t item, int32_t message) {
  // The item that had the input is handed on with the new one, so the hint can tell a real entry
  // from a focus that merely comes back.
  const int32_t current = std::exchange(s_.inputItem, item);
  hint_.ShowOnEntry(item, current, message);
}

void HeaderWalk::OnSlipDateFocus() {
  s_.dateAtEntry = SlipDate();
  // Runs while inputItem still names the item left; ShowHintOnEntry changes it only at the end.
  CommitHeaderItem();
  if (pendingItem_ >= 0)
    s_.prevInputItem = pendingItem_;
  // The due date is recorded here explicitly, because the commit records only items below
  // kItemGrid. The recheck then covers it whatever its number.
  if (s_.inputItem == kItemDueDate)
    s_.prevInputItem = kItemDueDate;
  pendingItem_ = -1;
  // Posted, not called: a failed check moves the focus, which must wait until the present focus
  // change is finished.
  form_.PostMessage(kMsgRecheckItem);
  ShowHintOnEntry(kItemSlipDate, s_.orderReceived ? 2395 : 2400);
}

void HeaderWalk::OnDueDateFocus() {
  CommitHeaderItem();
  // When the focus only returns to the due date, the item noted earlier stays, so the forward key
  // still leads back to it.
  if (s_.inputItem != kItemDueDate)
    s_.itemBeforeDue = s_.inputItem;
  if (pendingItem_ >= 0)
    s_.prevInputItem = pendingItem_;
  if (s_.inputItem == kItemSlipDate)
    s_.prevInputItem = kItemSlipDate;
  s_.inputItem = kItemDueDate;
  pendingItem_ = -1;
  form_.PostMessage(kMsgRecheckItem);
}

void HeaderWalk::OnTaxRateFocus() {
  CommitHeaderItem();
  form_.PostMessage(kMsgRecheckItem);
  ShowHintOnEntry(kItemTaxRate, 2447);
}

void HeaderWalk::OnSlipTaxFocus() {
  CommitHeaderItem();
  form_.PostMessage(kMsgRecheckItem);
  ShowHintOnEntry(kItemSlipTax, 2448);
}

void HeaderWalk::OnRecheckItem() {
  const int32_t item = s_.prevInputItem;
  const auto fail = [&](int32_t back) {
    // ActivateItem can start further focus handling that changes prevInputItem, so it is set
    // afterwards to the item that failed.
    ActivateItem(back);
    s_.prevInputItem = back;
  };
  switch (item) {
    case kItemSlipDate:
      if (!CheckSlipDate())
        return fail(kItemSlipDate);
      break;
    case kItemSlipNumber:
      if (!CheckSlipNumber())
        return fail(kItemSlipNumber);
      break;
    case kItemPartner:
      // A partner still blank does not hold the clerk back here, unlike in CheckDateAndPartner,
      // which asks the partner check without this condition.
      if ((slip_.working().header.NJuchLink1OldID != 0 ||
           !form_.GetDlgItemText(ctl::kPartner).empty()) &&
          checks.partner && !checks.partner())
        return fail(kItemPartner);
      break;
    case kItemEstimate:
    case kItemDirect:
    case kItemStaff:
    case kItemDepartment:
      if (!Check(item))
        return fail(item);
      break;
    case kItemDueDate:
      if (!CheckDueDate())
        return fail(kItemDueDate);
      break;
    default:
      break;
  }
  // The item left is settled; from here the item that has the input is the next one to be checked.
  s_.prevInputItem = s_.inputItem;
}

void HeaderWalk::OnDueCheckClicked() {
  const int32_t current = s_.inputItem;
  CommitHeaderItem();
  if (current != kItemDueDate)
    s_.itemBeforeDue = current;
  auto* check = dynamic_cast<ui::CButton*>(form_.GetDlgItem(ctl::kDueCheck));
  auto* due = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kDueDate));
  if (check == nullptr || due == nullptr)
    return;
  OrderSlipHeader& header = slip_.working().header;
  if (check->GetCheck() == ui::BST_CHECKED) {
    due->EnableWindow(true);
    // Ticking the box never starts with a due date before the slip date; an earlier one is raised
    // to it.
    if (due->get_Date() < SlipDate())
      due->put_Date(SlipDate());
    header.NJuchYmd2 = due->get_Date();
  } else {
    due->EnableWindow(false);
    // Zero in the header stands for no due date.
    header.NJuchYmd2 = 0;
  }
  bool passed = true;
  // An empty partner is let through, so the due date can be switched on or off before one is
  // entered.
  if (current == kItemPartner &&
      (header.NJuchLink1OldID != 0 || !form_.GetDlgItemText(ctl::kPartner).empty()))
    passed = CheckDateAndPartner();
  else if (current == kItemEstimate || current == kItemDirect || current == kItemStaff ||
           current == kItemDepartment)
    passed = Check(current);
  if (!passed)
    return;
  // Set before the focus moves, so OnDueDateFocus does not replace the itemBeforeDue noted above.
  s_.inputItem = kItemDueDate;
  if (check->GetCheck() == ui::BST_CHECKED)
    due->SetFocus();
  // The due date's focus handler shows no hint, so its text is put into the status pane here.
  if (ui::CFrameWnd* frame = form_.GetTopLevelFrame())
    frame->SetPaneText(0, nuvclient::CUtility::LoadMessageText(2397));
}

}  // namespace j5240
