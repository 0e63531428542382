/*
 * Lets the clerk enter the conditions of a slip search and hands them back in condition_. Opening
 * loads the masters, places and sets up the controls and shows condition_ in them; OK checks the
 * user choice, reads the controls back into condition_ and closes, while Cancel closes without
 * touching it. The reference buttons open windows on the masters, whose chosen row comes back
 * later as a message to OnReferenceChosen. The chosen user's id is held in chosenUser_ rather than
 * in a control, so the handlers, ShowCondition and TakeCondition all work on that member.
 */
#include "client/slipkit/SlipSearchDialog.h"

#include "client/common/ButtonIcons.h"
#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/Utility.h"
#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Interaction.h"

namespace slipkit {
namespace {

using nuvclient::masters::kByCode;
using nuvclient::masters::kMasterProduct;
using nuvclient::masters::kMasterUser;
constexpr int32_t kNoUserChosen = 1859;
// The same message number as kNothingToPrint in SlipPrintRun.h.
constexpr int32_t kNoRows = 1795;
constexpr int32_t kMastersFailed = 483;
constexpr int32_t kSelectIcon = 0xB5;

std::string Message(int32_t number) {
  return nuvclient::CUtility::LoadMessageText(number);
}

}  // namespace

// The base class is initialised first, so the template id is read from the parameter before its
// contents are moved into setup_. From then on the ids must be read from setup_, as the body does.
SlipSearchDialog::SlipSearchDialog(SearchDialogSetup setup)
    : ui::CNUVODialog(setup.ids.templateId, nullptr), setup_(std::move(setup)) {
  const SearchDialogIds& id = setup_.ids;
  OnEventDo<ui::ButtonEvents::Click>(id.ok, [this] { OnOk(); });
  OnEventDo<ui::ButtonEvents::Click>(id.cancel, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::ButtonEvents::Click>(id.partnerRef, [this] { OpenPartners(); });
  OnEventDo<ui::ButtonEvents::Click>(id.productRef, [this] { OpenProducts(); });
  OnEventDo<ui::ButtonEvents::Click>(id.userSelect, [this] { OpenUsers(); });
  OnCommand(id.allUsers, [this] { OnUsers(true); });
  OnCommand(id.chosenUser, [this] { OnUsers(false); });
  OnCommand(id.inputPeriod, [this] { OnInputPeriod(); });
  OnMessage(components::kMsgReferenceChosen, &SlipSearchDialog::OnReferenceChosen);
}

SlipSearchDialog::~SlipSearchDialog() = default;

// Controls are created without a position; PlaceControls gives them one later. The parent given
// here decides which coordinates that function has to use.
void SlipSearchDialog::OnCreateControls() {
  const SearchDialogIds& id = setup_.ids;
  // Each caption just before its field: a caption's access key goes to the control after it.
  const auto label = [&](size_t k) {
    labels_[k].Create(setup_.labels[k], ui::SS_LEFT, {}, this, id.labels[k]);
  };
  label(0);
  dateFrom_.Create("", 0, {}, this, id.dateFrom);
  tildes_[0].Create("～", ui::SS_CENTER, {}, this, id.dateTilde);
  dateTo_.Create("", 0, {}, this, id.dateTo);
  label(1);
  numbers_.Create("", 0, {}, this, id.numbers);
  label(2);
  partnerCode_.Create("", 0, {}, this, id.partnerCode);
  partnerRef_.Create("", 0, {}, this, id.partnerRef);
  label(3);
  partnerName_.Create("", 0, {}, this, id.partnerName);
  label(4);
  productCode_.Create("", 0, {}, this, id.productCode);
  productRef_.Create("", 0, {}, this, id.productRef);
  label(5);
  productName_.Create("", 0, {}, this, id.productName);
  // A plain frame: the check box and dates drawn inside it are children of the dialog, so they are
  // placed in dialog coordinates.
  inputGroup_.Create("", ui::BS_GROUPBOX, {}, this, id.inputGroup);
  inputPeriod_.Create("入力期間(&G)", ui::BS_AUTOCHECKBOX, {}, this, id.inputPeriod);
  inputFrom_.Create("", 0, {}, this, id.inputFrom);
  tildes_[1].Create("～", ui::SS_CENTER, {}, this, id.inputTilde);
  inputTo_.Create("", 0, {}, this, id.inputTo);
  userGroup_.Create("入力ユーザー", {}, this, id.userGroup);
  // The radios are children of their group, which keeps the choice of users apart from the choice
  // of states: checking one of the five state radios does not clear a user radio.
  allUsers_.Create("全ユーザー(&H)", ui::BS_AUTORADIOBUTTON, {}, &userGroup_, id.allUsers);
  chosenUserRadio_.Create("ユーザー選択(&I)", ui::BS_AUTORADIOBUTTON, {}, &userGroup_,
                          id.chosenUser);
  userSelect_.Create("", 0, {}, this, id.userSelect);
  userName_.Create("", ui::SS_LEFT, {}, this, id.userName);
  stateGroup_.Create("反映・承認状態", {}, this, id.stateGroup);
  allSlips_.Create("全伝票(&J)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, id.allSlips);
  approved_.Create("承認済(&K)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, id.approved);
  notApproved_.Create("未承認(&L)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, id.notApproved);
  reflected_.Create("反映済(&M)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, id.reflected);
  notReflected_.Create("未反映(&N)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, id.notReflected);
  ok_.Create("", 0, {}, this, id.ok);
  cancel_.Create("", 0, {}, this, id.cancel);
}

// The steps depend on their order: SetUpControls sets limits and links before ShowCondition fills
// the fields, and chosenUser_ is emptied before ShowCondition takes it from the condition. The
// answer is false because the focus has been set here and the framework must not move it to its
// default control.
bool SlipSearchDialog::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("条件指示");
  LoadMasters();
  chosenUser_.clear();
  PlaceControls();
  SetUpControls();
  ShowCondition();
  dateFrom_.SetFocus();
  return false;
}

void SlipSearchDialog::Warn(const std::string& text) const {
  ui::ShowMessageBox({GetSafeHwnd(), text, setup_.caption, ui::MB_OK | ui::MB_ICONEXCLAMATION});
}

void SlipSearchDialog::NothingToShow() const {
  ui::ShowMessageBox(
      {GetSafeHwnd(), Message(kNoRows), setup_.caption, ui::MB_OK | ui::MB_ICONINFORMATION});
}

// All three masters or none: a failure at any of them drops those already loaded too. The Open
// functions test their pointer and do nothing when it is null, so the dialog still works with
// typed codes.
void SlipSearchDialog::LoadMasters() {
  // The dialog opens without its references when the masters cannot be read.
  try {
    partners_ = std::make_unique<nuvclient::CNUVOMaster2>(setup_.programId);
    products_ = std::make_unique<nuvclient::CNUVOMaster2>(setup_.programId);
    users_ = std::make_unique<nuvclient::CNUVOMaster2>(setup_.programId);
    partners_->LoadMaster(setup_.partnerKind, 0, 0);
    products_->LoadMaster(kMasterProduct, 0, 0);
    users_->LoadMaster(kMasterUser, 0, 0);
  } catch (const com::ComError& error) {
    // Two boxes in turn: the error's own text, then the general message that the masters could not
    // be read.
    Warn(error.what());
    Warn(Message(kMastersFailed));
    partners_.reset();
    products_.reset();
    users_.reset();
  }
}

// Everything is measured in character cells, so the layout follows the font. With a cell of 8 by
// 16, line is 21, field 20, x 76 and date 64, in whole-number division. The right column then
// starts at 220 and the dialog becomes 356 wide.
void SlipSearchDialog::PlaceControls() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx, h = cell.cy;
  const int32_t line = 4 * h / 3, field = 5 * h / 4;
  const int32_t left = w / 2, x = 19 * w / 2, date = 8 * w;
  // The rounding is done once, in line, so rows stay evenly spaced: with a height of 16 they start
  // at 8, 29, 50 and so on.
  const auto row = [&](int k) { return h / 2 + k * line; };
  for (size_t k = 0; k < labels_.size(); ++k)
    labels_[k].MoveWindow(left, row(static_cast<int>(k)), 9 * w, field);
  dateFrom_.MoveWindow(x, row(0), date, field);
  tildes_[0].MoveWindow(x + date, row(0), w, field);
  dateTo_.MoveWindow(x + date + w, row(0), date, field);
  // As wide as both dates and the tilde between them, so its right edge lines up with that of
  // dateTo_.
  numbers_.MoveWindow(x, row(1), 2 * date + w, field);
  partnerCode_.MoveWindow(x, row(2), 8 * w, field);
  partnerRef_.MoveWindow(x + 8 * w, row(2), field, field);
  partnerName_.MoveWindow(x, row(3), 12 * w, field);
  productCode_.MoveWindow(x, row(4), 8 * w, field);
  productRef_.MoveWindow(x + 8 * w, row(4), field, field);
  productName_.MoveWindow(x, row(5), 12 * w, field);
  // The right edge of the date fields, used as the width of the period frame. As the frame starts
  // at left, it ends half a cell beyond those fields and half a cell short of the right column.
  const int32_t width = x + 2 * date + w;
  const int32_t period = row(6) + h / 2;
  inputGroup_.MoveWindow(left, period, width, 2 * line + h / 2);
  inputPeriod_.MoveWindow(w, period + h / 2, 10 * w, field);
  inputFrom_.MoveWindow(x, period + h / 2 + line, date, field);
  tildes_[1].MoveWindow(x + date, period + h / 2 + line, w, field);
  inputTo_.MoveWindow(x + date + w, period + h / 2 + line, date, field);
  const int32_t right = width + w;
  userGroup_.MoveWindow(right, row(0), 16 * w, 4 * line);
  // Relative to userGroup_, the parent of both radios, not to the dialog.
  allUsers_.MoveWindow(w / 2, h + h / 4, 14 * w, field);
  chosenUserRadio_.MoveWindow(w / 2, h + h / 4 + line, 9 * w, field);
  // A child of the dialog, so the group's origin (right, row(0)) is added; the rest of the height,
  // h + h / 4 + line, matches chosenUserRadio_ and puts the two on one line.
  userSelect_.MoveWindow(right + 10 * w, row(0) + h + h / 4 + line, 5 * w, field);
  userName_.MoveWindow(right + 2 * w, row(0) + h + h / 4 + 2 * line, 13 * w, field);
  const int32_t states = row(0) + 4 * line + h / 2;
  stateGroup_.MoveWindow(right, states, 16 * w, 6 * line);
  nuvclient::CButtonEx* radios[] = {&allSlips_, &approved_, &notApproved_, &reflected_,
                                    &notReflected_};
  // With a height of 16 the last radio starts at 104 and ends at 124, just inside the group's 126.
  // A sixth state would need a taller group.
  for (int k = 0; k < 5; ++k)
    radios[k]->MoveWindow(w / 2, h + h / 4 + k * line, 14 * w, field);
  const int32_t buttons = period + 3 * line;
  ok_.MoveWindow(left, buttons, 8 * w, 2 * h);
  cancel_.MoveWindow(left + 9 * w, buttons, 9 * w, 2 * h);
  SetDialogSize(right + 17 * w, buttons + 3 * h);
}

void SlipSearchDialog::SetUpControls() {
  // Each date of a pair is given the window handle of the other, with 1 for the start and 2 for
  // the end, so all four controls must have been created before this runs.
  dateFrom_.SetPartner(1, dateTo_.GetSafeHwnd());
  dateTo_.SetPartner(2, dateFrom_.GetSafeHwnd());
  inputFrom_.SetPartner(1, inputTo_.GetSafeHwnd());
  inputTo_.SetPartner(2, inputFrom_.GetSafeHwnd());
  // Just the start dates are given a style here; any value of m_eraDates other than 1 gives style
  // 2.
  for (nuvclient::CNuvDateTimeCtrl* from : {&dateFrom_, &inputFrom_})
    from->put_DateStyle(m_eraDates == 1 ? 1 : 2);
  for (nuvclient::CNuvDateTimeCtrl* d : {&dateFrom_, &dateTo_, &inputFrom_, &inputTo_})
    d->put_InputMode(4);
  numbers_.put_Digits(8);
  numbers_.put_MinValue(com::Currency::Int(1));
  numbers_.put_MaxValue(com::Currency::Int(kSlipNumberMax));
  const auto code = [](nuvclient::CNuvEdit& edit, int32_t length, bool fillZero) {
    edit.put_ImeMode(1);
    edit.put_InputKind(2048);
    edit.put_FillZero(fillZero);
    // A length of 0 or less sets no limit on the code field.
    if (length > 0)
      edit.put_Limit(ui::INuvEditControl::kLimitDigits, length);
  };
  code(partnerCode_, m_partnerCodeLength, m_partnerFillZero);
  code(productCode_, m_productCodeLength, m_productFillZero);
  for (nuvclient::CNuvEdit* name : {&partnerName_, &productName_}) {
    name->put_ImeMode(3);
    name->put_Limit(ui::INuvEditControl::kLimitDigits, 16);
  }
  nuvclient::ButtonIcons::Set({{&ok_, nuvclient::ButtonIcons::kOk},
                               {&cancel_, nuvclient::ButtonIcons::kCancel},
                               {&userSelect_, kSelectIcon}});
  nuvclient::ButtonIcons::SetReference(partnerRef_);
  nuvclient::ButtonIcons::SetReference(productRef_);
  ok_.put_Text("OK(F5)");
  cancel_.put_Text("キャンセル(ESC)");
  userSelect_.put_Text("選択...");
}

// Fills the controls from condition_; TakeCondition is its counterpart, and a field added to one
// needs the other.
void SlipSearchDialog::ShowCondition() {
  const SearchCondition& c = condition_;
  ShowSlipRange(Range(), c);
  // The check box comes from the setting stored for the section, which OnOk writes, not from the
  // condition. It can therefore be checked while the condition holds no input period.
  inputPeriod_.SetCheck(ReadSearchCheck(setup_.section) ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  // A start of 0 stands for no period, as TakeCondition writes it; both date fields are then left
  // as they are.
  if (c.inputFrom != 0) {
    inputFrom_.put_Date(c.inputFrom);
    inputTo_.put_Date(c.inputTo);
  }
  // Setting the check from code sends no click, so the handler is called directly to bring the
  // date fields in step with the box.
  OnInputPeriod();
  chosenUser_ = c.inputUser.Utf8();
  ShowUserChoice(Users(), chosenUser_);
  ShowSearchState(States(), c.conditionClass, c.approvalType);
}

// Showing and taking the condition both go through this one bundle, as they do through States, so
// the two directions cannot end up working on different controls.
SlipRangeControls SlipSearchDialog::Range() {
  return {dateFrom_, dateTo_, numbers_, partnerCode_, partnerName_, productCode_, productName_};
}

StateRadios SlipSearchDialog::States() {
  return {allSlips_, approved_, notApproved_, reflected_, notReflected_};
}

UserChoice SlipSearchDialog::Users() {
  return {allUsers_, chosenUserRadio_, userSelect_, userName_};
}

// Unchecking only disables the dates, it does not clear them, so they are back when the box is
// checked again. TakeCondition leaves them out while it is unchecked.
void SlipSearchDialog::OnInputPeriod() {
  SetStatusWindowText(Message(1967));
  const bool on = inputPeriod_.GetCheck() == ui::BST_CHECKED;
  inputFrom_.EnableWindow(on);
  inputTo_.EnableWindow(on);
}

void SlipSearchDialog::OnUsers(bool all) {
  SetStatusWindowText(Message(1969));
  EnableUserChoice(Users(), all);
  // The earlier choice is forgotten, so after going back to a chosen user one has to be selected
  // again before OnOk accepts the dialog.
  if (all)
    chosenUser_.clear();
}

void SlipSearchDialog::OpenPartners() {
  partnerCode_.SetFocus();
  if (!partners_)
    return;
  try {
    // The master object is kept between openings, so the old filter is cleared before the screen's
    // own, which is optional, is applied.
    partners_->ClearRefWndFilter();
    if (setup_.filterPartners)
      setup_.filterPartners(*partners_);
    // The dialog's handle goes along with that of the button, and OnReferenceChosen tells by the
    // button which field the row is meant for. An answer of 1 is reported as no rows to show.
    if (partners_->OpenRefWnd(kByCode, com::Variant(partnerCode_.get_Text()), m_refDate,
                              GetSafeHwnd(), partnerRef_.GetSafeHwnd()) == 1)
      NothingToShow();
  } catch (const com::ComError& error) {
    Warn(error.what());
  }
}

void SlipSearchDialog::OpenProducts() {
  productCode_.SetFocus();
  if (!products_)
    return;
  try {
    products_->ClearRefWndFilter();
    if (setup_.filterProducts)
      setup_.filterProducts(*products_);
    if (products_->OpenRefWnd(kByCode, com::Variant(productCode_.get_Text()), m_refDate,
                              GetSafeHwnd(), productRef_.GetSafeHwnd()) == 1)
      NothingToShow();
  } catch (const com::ComError& error) {
    Warn(error.what());
  }
}

// Unlike the other two references, this one sets no filter and leaves the focus where it is; the
// focus moves to OK once a user is chosen.
void SlipSearchDialog::OpenUsers() {
  if (!users_)
    return;
  try {
    if (users_->OpenRefWnd(kByCode, com::Variant(std::string()), m_refDate, GetSafeHwnd(),
                           userSelect_.GetSafeHwnd()) == 1)
      NothingToShow();
  } catch (const com::ComError& error) {
    Warn(error.what());
  }
}

ui::LRESULT SlipSearchDialog::OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam) {
  // The message carries a reference to the recordset in lParam. Attach takes it over without
  // adding one, so it is released on every return below; it must be attached before anything can
  // leave the function.
  ado::RecordsetPtr row = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (!row)
    return 0;
  const ui::HWND from = ui::HwndFromParam(wParam);
  try {
    // After a choice the focus moves on to the next thing to fill in: the name beside the code, or
    // OK after a user. A row from an unknown window changes nothing and still answers 0.
    if (from == userSelect_.GetSafeHwnd()) {
      chosenUser_ = ChosenUserId(*row);
      userName_.SetWindowText(ChosenUserName(*row));
      ok_.SetFocus();
    } else if (from == partnerRef_.GetSafeHwnd()) {
      partnerCode_.put_Text(ReferenceRowText(*row, setup_.partnerColumn));
      partnerName_.SetFocus();
    } else if (from == productRef_.GetSafeHwnd()) {
      productCode_.put_Text(ReferenceRowText(*row, "NSmsmScd"));
      productName_.SetFocus();
    }
  } catch (const com::ComError& error) {
    Warn(error.what());
    return -1;
  }
  return 0;
}

// Overwrites condition_ from the controls. OnOk calls it only after its check, so with a chosen
// user the id is never empty here, and an empty inputUser means all users.
void SlipSearchDialog::TakeCondition() {
  SearchCondition& c = condition_;
  TakeSlipRange(Range(), c);
  const bool period = inputPeriod_.GetCheck() == ui::BST_CHECKED;
  // Both dates become 0 when the box is unchecked, whatever the disabled fields still show.
  c.inputFrom = period ? inputFrom_.get_Date() : 0;
  c.inputTo = period ? inputTo_.get_Date() : 0;
  c.inputUser.AssignUtf8(allUsers_.GetCheck() == ui::BST_CHECKED ? std::string() : chosenUser_);
  TakeSearchState(States(), c.conditionClass, c.approvalType);
}

void SlipSearchDialog::OnOk() {
  // Tested before anything is taken, so a refused OK leaves condition_ and the stored check box
  // setting as they were and the dialog open.
  if (chosenUserRadio_.GetCheck() == ui::BST_CHECKED && chosenUser_.empty()) {
    Warn(Message(kNoUserChosen));
    userSelect_.SetFocus();
    return;
  }
  TakeCondition();
  // Stored on OK alone; a cancelled dialog does not change how the box starts next time.
  WriteSearchCheck(setup_.section, inputPeriod_.GetCheck() == ui::BST_CHECKED);
  EndDialog(ui::IDOK);
}

bool SlipSearchDialog::PreTranslateMessage(ui::MSG* msg) {
  if (IsSearchOkKey(msg)) {
    // As a click on OK: the field being typed gives up the focus and takes its text first.
    ok_.SetFocus();
    OnOk();
    // The key is used up even when OnOk refuses and keeps the dialog open, so the base class does
    // not handle it a second time.
    return true;
  }
  return ui::CNUVODialog::PreTranslateMessage(msg);
}

}  // namespace slipkit
