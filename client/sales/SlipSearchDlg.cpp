/*
 * Runs the modal dialog in which the clerk sets the conditions of a slip search. On opening, the
 * controls are configured and filled from condition_; they are read back into it only when OK is
 * accepted, so cancelling leaves the caller's conditions as they were. The reference buttons open
 * master windows that answer later by message, and OnReferenceSelected tells from the requesting
 * button which field the record belongs to. The chosen user lives in two places, the id in
 * chosenUser_ for the search and the name in userName_ for the clerk, and the two must change
 * together.
 */
#include "client/sales/SlipSearchDlg.h"

#include <charconv>

#include "client/common/ButtonIcons.h"
#include "client/common/MasterKeys.h"
#include "client/common/MessageBoxes.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/Utility.h"
#include "client/sales/ScreenConstants.h"
#include "client/slipkit/ReferenceFilters.h"
#include "client/slipkit/SearchDialogParts.h"
#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Interaction.h"

namespace j6360 {
namespace {

using nuvclient::masters::kByCode;
using nuvclient::masters::kMasterCustomer;
using nuvclient::masters::kMasterProduct;
using nuvclient::masters::kMasterUser;
constexpr int32_t kUserPending = 1859;
constexpr int32_t kNothingToShow = 1795;
constexpr int32_t kUserSelectIcon = 181;
constexpr int32_t kMastersUnavailable = 483;
constexpr const char* kSection = "J6360";

// The labels with their ids, in the order of the rows.
constexpr struct {
  int32_t id;
  const char* text;
} kLabels[] = {{19140, "　伝　区(&A):"},   {19006, "　売上日(&B):"},
               {19010, "　伝票番号(&C):"}, {19012, "　得意先コード(&D):"},
               {19141, "　得意先名(&E):"}, {19142, "　商品コード(&F):"},
               {19143, "　品　名(&G):"}};

}  // namespace

// Only binds handlers by control id; the controls themselves are made later in OnCreateControls
// under the same ids.
CSearchDlg::CSearchDlg(ui::CWnd* /*opener*/) : ui::CNUVODialog(kTemplateId, nullptr) {
  OnEventDo<ui::ButtonEvents::Click>(kOk, [this] { OnClickOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancel, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::ButtonEvents::Click>(kCustomerRef, [this] { OpenCustomerRef(); });
  OnEventDo<ui::ButtonEvents::Click>(kProductRef, [this] { OpenProductRef(); });
  OnEventDo<ui::ButtonEvents::Click>(kUserSelect, [this] { OpenUserRef(); });
  OnEventDo<ui::EditEvents::FocusLost>(kDivision, [this] { ShowDivisionName(); });
  OnCommand(kAllUsers, [this] { SelectUsers(true); });
  OnCommand(kChosenUser, [this] { SelectUsers(false); });
  OnCommand(kInputPeriod, [this] { OnInputPeriod(); });
  // id is captured by value, so each radio's handler passes its own id on.
  for (const int32_t id : {kArrivalNone, kArrivalRange, kArrivalEmpty})
    OnCommand(id, [this, id] { OnArrivalMode(id); });
  OnMessage(components::kMsgReferenceChosen, &CSearchDlg::OnReferenceSelected);
}

// Defaulted here, where NUVOMaster2.h gives the complete type that destroying an owning
// std::unique_ptr needs.
CSearchDlg::~CSearchDlg() = default;

// Creates the controls with empty rectangles; Layout places them afterwards. The parent given here
// decides how Layout must count: radios belong to their group box, while the edits and buttons
// shown over a box belong to the dialog.
void CSearchDlg::OnCreateControls() {
  for (size_t k = 0; k < std::size(kLabels); ++k)
    labels_[k].Create(kLabels[k].text, ui::SS_LEFT, {}, this, kLabels[k].id);
  divisionName_.Create("", ui::SS_CENTER, {}, this, kDivisionName);
  division_.Create("", 0, {}, this, kDivision);
  salesFrom_.Create("", 0, {}, this, kSalesFrom);
  tildes_[0].Create("～", ui::SS_CENTER, {}, this, 19151);
  salesTo_.Create("", 0, {}, this, kSalesTo);
  numbers_.Create("", 0, {}, this, kNumbers);
  customerCode_.Create("", 0, {}, this, kCustomerCode);
  customerRef_.Create("", 0, {}, this, kCustomerRef);
  customerName_.Create("", 0, {}, this, kCustomerName);
  productCode_.Create("", 0, {}, this, kProductCode);
  productRef_.Create("", 0, {}, this, kProductRef);
  productName_.Create("", 0, {}, this, kProductName);
  // Each group box holds its radios, so the three groups choose apart.
  arrivalGroup_.Create("", {}, this, 19249);
  arrivalNone_.Create("着荷日を指定しない(&H)", ui::BS_AUTORADIOBUTTON, {}, &arrivalGroup_,
                      kArrivalNone);
  arrivalRange_.Create("着荷日を指定する(&I)", ui::BS_AUTORADIOBUTTON, {}, &arrivalGroup_,
                       kArrivalRange);
  arrivalEmpty_.Create("着荷日のないもの(&J)", ui::BS_AUTORADIOBUTTON, {}, &arrivalGroup_,
                       kArrivalEmpty);
  arrivalFrom_.Create("", 0, {}, this, kArrivalFrom);
  tildes_[1].Create("～", ui::SS_CENTER, {}, this, 19157);
  arrivalTo_.Create("", 0, {}, this, kArrivalTo);
  inputGroup_.Create("", ui::BS_GROUPBOX, {}, this, 19139);
  inputPeriod_.Create("入力期間(&K)", ui::BS_AUTOCHECKBOX, {}, this, kInputPeriod);
  inputFrom_.Create("", 0, {}, this, kInputFrom);
  tildes_[2].Create("～", ui::SS_CENTER, {}, this, 19152);
  inputTo_.Create("", 0, {}, this, kInputTo);
  userGroup_.Create("出力する入力ユーザーの選択", {}, this, 19146);
  allUsers_.Create("全ユーザー(&L)", ui::BS_AUTORADIOBUTTON, {}, &userGroup_, kAllUsers);
  chosenUserRadio_.Create("ユーザー選択(&M)", ui::BS_AUTORADIOBUTTON, {}, &userGroup_, kChosenUser);
  userName_.Create("", ui::SS_LEFT, {}, this, kUserName);
  userSelect_.Create("", 0, {}, this, kUserSelect);
  stateGroup_.Create("出力する反映・承認状態の選択", {}, this, 19244);
  allSlips_.Create("全伝票(&N)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kAllSlips);
  approved_.Create("承認済(&O)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kApproved);
  notApproved_.Create("未承認(&P)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kNotApproved);
  reflected_.Create("反映済(&Q)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kReflected);
  notReflected_.Create("未反映(&R)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kNotReflected);
  ok_.Create("", 0, {}, this, kOk);
  cancel_.Create("", 0, {}, this, kCancel);
}

// The order matters: the masters come first because ShowConditions looks up the division name, and
// InitControls sets limits and formats before ShowConditions puts values into the fields. It
// returns false because the focus has been set here; true would let the dialog manager choose the
// first control itself.
bool CSearchDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("条件指示");
  CreateMasters();
  chosenUser_.clear();
  Layout();
  InitControls();
  ShowConditions();
  division_.SetFocus();
  return false;
}

void CSearchDlg::Report(const std::string& text) const {
  nuvclient::ShowTextBox(GetSafeHwnd(), kCaption, text, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

// Loads in two stages with different results. The three reference masters stand or fall together:
// if one fails, all are dropped, the division names are not loaded, and the reference buttons find
// a null master and open nothing. If only the division names fail, the reference windows keep
// working. In both cases the errors are reported and the dialog still opens.
void CSearchDlg::CreateMasters() {
  try {
    customers_ = std::make_unique<nuvclient::CNUVOMaster2>(kProgramId);
    products_ = std::make_unique<nuvclient::CNUVOMaster2>(kProgramId);
    users_ = std::make_unique<nuvclient::CNUVOMaster2>(kProgramId);
    customers_->LoadMaster(kMasterCustomer, 0, 0);
    products_->LoadMaster(kMasterProduct, 0, 0);
    users_->LoadMaster(kMasterUser, 0, 0);
  } catch (const com::ComError& error) {
    Report(error.what());
    Report(nuvclient::CUtility::LoadMessageText(kMastersUnavailable));
    customers_.reset();
    products_.reset();
    users_.reset();
    return;
  }
  try {
    divisions_.Load();
  } catch (const com::ComError& error) {
    Report(error.what());
    Report(nuvclient::CUtility::LoadMessageText(kMastersUnavailable));
  }
}

// Places everything in units of the character cell, so the dialog grows with its font. With a cell
// of 8 by 18, a row is 24 high, a field 22, the input column starts at x = 76, and y(k) gives 9,
// 33, 57 and so on. The divisions are whole-number ones, so small remainders are dropped.
void CSearchDlg::Layout() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx, h = cell.cy;
  const int32_t row = 4 * h / 3, fh = 5 * h / 4;
  const int32_t x = 19 * w / 2, lw = 9 * w, dw = 8 * w;
  const auto y = [&](int k) { return h / 2 + k * row; };
  for (size_t k = 0; k < labels_.size(); ++k)
    labels_[k].MoveWindow(w / 2, y(static_cast<int>(k)), lw, fh);
  division_.MoveWindow(x, y(0), 2 * w, fh);
  divisionName_.MoveWindow(x + 2 * w + w / 2, y(0), 8 * w, fh);
  salesFrom_.MoveWindow(x, y(1), dw, fh);
  tildes_[0].MoveWindow(x + dw, y(1), w, fh);
  salesTo_.MoveWindow(x + dw + w, y(1), dw, fh);
  numbers_.MoveWindow(x, y(2), 2 * dw + w, fh);
  customerCode_.MoveWindow(x, y(3), 8 * w, fh);
  customerRef_.MoveWindow(x + 8 * w, y(3), fh, fh);
  customerName_.MoveWindow(x, y(4), 12 * w, fh);
  productCode_.MoveWindow(x, y(5), 8 * w, fh);
  productRef_.MoveWindow(x + 8 * w, y(5), fh, fh);
  productName_.MoveWindow(x, y(6), 12 * w, fh);
  // The arrival group: three radios inside the box, the dates on the dialog over its last line.
  const int32_t g = y(7) + h / 2, gw = x + 2 * dw + w;
  arrivalGroup_.MoveWindow(w / 2, g, gw, 4 * row + h / 2);
  // This order differs from the order of creation: the range radio comes last so that it stands
  // directly above its two dates. The radios count from the box's corner, the dates from the
  // dialog's, hence the g in the dates' positions.
  nuvclient::CButtonEx* arrivals[] = {&arrivalNone_, &arrivalEmpty_, &arrivalRange_};
  for (int k = 0; k < 3; ++k)
    arrivals[k]->MoveWindow(w / 2, h / 2 + k * row, 14 * w, fh);
  arrivalFrom_.MoveWindow(x, g + h / 2 + 3 * row, dw, fh);
  tildes_[1].MoveWindow(x + dw, g + h / 2 + 3 * row, w, fh);
  arrivalTo_.MoveWindow(x + dw + w, g + h / 2 + 3 * row, dw, fh);
  // The input box starts one cell height below the arrival box's four rows, at 186 + 96 + 18 = 300
  // in the same example. The OK and cancel buttons in the right column share this line.
  const int32_t ig = g + 4 * row + h;
  inputGroup_.MoveWindow(w / 2, ig, gw, 2 * row + h / 2);
  inputPeriod_.MoveWindow(w, ig + h / 2, 10 * w, fh);
  inputFrom_.MoveWindow(x, ig + h / 2 + row, dw, fh);
  tildes_[2].MoveWindow(x + dw, ig + h / 2 + row, w, fh);
  inputTo_.MoveWindow(x + dw + w, ig + h / 2 + row, dw, fh);
  const int32_t rx = gw + w;
  userGroup_.MoveWindow(rx, y(0), 16 * w, 4 * row);
  // Inside the box, h + h / 4 leaves room for its title. The select button and the user name are
  // children of the dialog, so they add rx and y(0) to reach the same lines: the radio at 46
  // within the box and the button at 55 in the dialog are level.
  allUsers_.MoveWindow(w / 2, h + h / 4, 14 * w, fh);
  chosenUserRadio_.MoveWindow(w / 2, h + h / 4 + row, 9 * w, fh);
  userSelect_.MoveWindow(rx + 10 * w, y(0) + h + h / 4 + row, 5 * w, fh);
  userName_.MoveWindow(rx + 2 * w, y(0) + h + h / 4 + 2 * row, 13 * w, fh);
  // The state box runs from 114 to 258 in the example, which keeps it clear of the buttons at 300.
  const int32_t sg = y(0) + 4 * row + h / 2;
  stateGroup_.MoveWindow(rx, sg, 16 * w, 6 * row);
  nuvclient::CButtonEx* states[] = {&allSlips_, &approved_, &notApproved_, &reflected_,
                                    &notReflected_};
  for (int k = 0; k < 5; ++k)
    states[k]->MoveWindow(w / 2, h + h / 4 + k * row, 14 * w, fh);
  ok_.MoveWindow(rx, ig, 7 * w + w / 2, 2 * h);
  // Wide enough for its text beside the icon the clerk's design may give it.
  cancel_.MoveWindow(rx + 8 * w + w / 2, ig, 9 * w, 2 * h);
  SetDialogSize(rx + 18 * w + w / 2, ig + 2 * row + 3 * h);
}

// Needs the windows to exist already, since the two dates of a range are told each other's window
// handle: 1 goes with the handle of the end date, 2 with that of the start date.
void CSearchDlg::InitControls() {
  salesFrom_.SetPartner(1, salesTo_.GetSafeHwnd());
  salesTo_.SetPartner(2, salesFrom_.GetSafeHwnd());
  inputFrom_.SetPartner(1, inputTo_.GetSafeHwnd());
  inputTo_.SetPartner(2, inputFrom_.GetSafeHwnd());
  arrivalFrom_.SetPartner(1, arrivalTo_.GetSafeHwnd());
  arrivalTo_.SetPartner(2, arrivalFrom_.GetSafeHwnd());
  const int32_t style = m_eraDates == 1 ? 1 : 2;
  for (nuvclient::CNuvDateTimeCtrl* date : {&salesFrom_, &inputFrom_, &arrivalFrom_})
    date->put_DateStyle(style);
  for (nuvclient::CNuvDateTimeCtrl* date :
       {&salesFrom_, &salesTo_, &inputFrom_, &inputTo_, &arrivalFrom_, &arrivalTo_})
    date->put_InputMode(4);
  division_.put_ImeMode(1);
  division_.put_InputKind(1);
  division_.put_Limit(ui::INuvEditControl::kLimitDigits, 1);
  division_.put_Format("7");
  numbers_.put_Digits(8);
  numbers_.put_MinValue(com::Currency::Int(1));
  numbers_.put_MaxValue(com::Currency::Int(slipkit::kSlipNumberMax));
  customerCode_.put_ImeMode(1);
  customerCode_.put_InputKind(2048);
  customerCode_.put_FillZero(m_customerFillZero);
  // A length of 0 or less sets no limit at all, and the edit keeps its own. The product code below
  // follows the same rule.
  if (m_customerCodeLength > 0)
    customerCode_.put_Limit(ui::INuvEditControl::kLimitDigits, m_customerCodeLength);
  productCode_.put_ImeMode(1);
  productCode_.put_InputKind(2048);
  productCode_.put_FillZero(m_productFillZero);
  if (m_productCodeLength > 0)
    productCode_.put_Limit(ui::INuvEditControl::kLimitDigits, m_productCodeLength);
  for (nuvclient::CNuvEdit* name : {&customerName_, &productName_}) {
    name->put_ImeMode(3);
    name->put_Limit(ui::INuvEditControl::kLimitDigits, 16);
  }
  nuvclient::ButtonIcons::Set({{&ok_, nuvclient::ButtonIcons::kOk},
                               {&cancel_, nuvclient::ButtonIcons::kCancel},
                               {&userSelect_, kUserSelectIcon}});
  nuvclient::ButtonIcons::SetReference(customerRef_);
  nuvclient::ButtonIcons::SetReference(productRef_);
  ok_.put_Text("OK(F5)");
  cancel_.put_Text("キャンセル(ESC)");
  userSelect_.put_Text("選択...");
}

// Fills the controls from condition_, the reverse of CollectConditions; a field added to one has
// to be added to the other. SetCheck does not raise a click, so the handlers that enable the
// dependent fields are called by hand after the checks are set.
void CSearchDlg::ShowConditions() {
  const SlipSearchCondition& c = condition_;
  // Class 0 is a real class and shows as "0"; only a negative value leaves the field empty.
  division_.put_Text(c.NDfhDenku >= 0 ? std::to_string(c.NDfhDenku) : std::string());
  ShowDivisionName();
  slipkit::ShowSlipRange(Range(), c);
  // 1 selects the slips without an arrival date, 2 the range, and any other value falls back to no
  // arrival condition. CollectConditions writes the same numbers.
  const int32_t mode = c.NDfhTyakuniType == 1   ? kArrivalEmpty
                       : c.NDfhTyakuniType == 2 ? kArrivalRange
                                                : kArrivalNone;
  for (nuvclient::CButtonEx* radio : {&arrivalNone_, &arrivalEmpty_, &arrivalRange_})
    radio->SetCheck(radio->GetDlgCtrlID() == mode ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  arrivalFrom_.put_Date(c.NDfhYmd3F);
  arrivalTo_.put_Date(c.NDfhYmd3T);
  OnArrivalMode(mode);
  // The tick comes from the setting saved at the last OK, not from condition_. So the period can
  // be ticked while the condition holds no dates; the date fields are then left as they are.
  inputPeriod_.SetCheck(slipkit::ReadSearchCheck(kSection) ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  if (c.inputFrom != 0) {
    inputFrom_.put_Date(c.inputFrom);
    inputTo_.put_Date(c.inputTo);
  }
  OnInputPeriod();
  const std::string user = c.inputUser.Utf8();
  SetStatusWindowText(nuvclient::CUtility::LoadMessageText(1969));
  // Restores the id that OnInitDialog cleared. Without it, pressing OK on an unchanged dialog
  // would search with an empty user although one is shown.
  chosenUser_ = user;
  slipkit::ShowUserChoice(Users(), user);
  slipkit::ShowSearchState(States(), c.conditionClass, c.approvalType);
}

// The groupings returned here and by the next two methods are used both for showing and for
// collecting, so the two directions work on the same controls.
slipkit::SlipRangeControls CSearchDlg::Range() {
  return {salesFrom_, salesTo_, numbers_, customerCode_, customerName_, productCode_, productName_};
}

slipkit::StateRadios CSearchDlg::States() {
  return {allSlips_, approved_, notApproved_, reflected_, notReflected_};
}

slipkit::UserChoice CSearchDlg::Users() {
  return {allUsers_, chosenUserRadio_, userSelect_, userName_};
}

// The name of the class typed; none for an empty or unknown class.
void CSearchDlg::ShowDivisionName() {
  const std::string division = division_.get_Text();
  int32_t code = -1;
  // Only the error code is tested, so an empty text gives no name, while text after leading digits
  // is ignored. The class is looked up whatever its number.
  const bool number =
      std::from_chars(division.data(), division.data() + division.size(), code).ec == std::errc();
  divisionName_.SetWindowText(number ? divisions_.Find(static_cast<int16_t>(code)) : "");
  SetStatusWindowText("");
}

// Only enables or disables the dates; what was typed stays in them and is there again when the
// clerk returns to the range.
void CSearchDlg::OnArrivalMode(int32_t id) {
  SetStatusWindowText(nuvclient::CUtility::LoadMessageText(6321));
  const bool range = id == kArrivalRange;
  arrivalFrom_.EnableWindow(range);
  arrivalTo_.EnableWindow(range);
}

// As with the arrival dates, unticking keeps the typed dates in view, but here CollectConditions
// stores 0 for both while the box is unticked.
void CSearchDlg::OnInputPeriod() {
  SetStatusWindowText(nuvclient::CUtility::LoadMessageText(1967));
  const bool on = inputPeriod_.GetCheck() == ui::BST_CHECKED;
  inputFrom_.EnableWindow(on);
  inputTo_.EnableWindow(on);
}

// Choosing all users forgets the chosen id. Switching to a chosen user sets none yet: that happens
// when the user window answers, and OnClickOk refuses to go on without a name.
void CSearchDlg::SelectUsers(bool all) {
  SetStatusWindowText(nuvclient::CUtility::LoadMessageText(1969));
  slipkit::EnableUserChoice(Users(), all);
  if (all)
    chosenUser_.clear();
}

void CSearchDlg::OpenCustomerRef() {
  customerCode_.SetFocus();
  if (!customers_)
    return;
  try {
    // The master object is reused for each opening, so earlier filters are cleared before this one
    // is added.
    customers_->ClearRefWndFilter();
    customers_->AddRefWndBetweenFilter("NTmsmMkbn", com::Variant(int16_t{0}),
                                       com::Variant(int16_t{1}));
    // The call does not bring back a choice. The record arrives later as kMsgReferenceChosen, with
    // the button handle passed here as the requester; a result of 1 means there was nothing to
    // list.
    if (customers_->OpenRefWnd(kByCode, com::Variant(customerCode_.get_Text()), m_refDate,
                               GetSafeHwnd(), customerRef_.GetSafeHwnd()) == 1)
      ui::ShowMessageBox({GetSafeHwnd(), nuvclient::CUtility::LoadMessageText(kNothingToShow),
                          kCaption, ui::MB_OK | ui::MB_ICONINFORMATION});
  } catch (const com::ComError& error) {
    Report(error.what());
  }
}

// The products a sales slip may hold, as the form's product window lists.
void CSearchDlg::OpenProductRef() {
  productCode_.SetFocus();
  if (!products_)
    return;
  try {
    products_->ClearRefWndFilter();
    slipkit::LeaveOutProductsOfOtherSide(*products_, true);
    if (products_->OpenRefWnd(kByCode, com::Variant(productCode_.get_Text()), m_refDate,
                              GetSafeHwnd(), productRef_.GetSafeHwnd()) == 1)
      ui::ShowMessageBox({GetSafeHwnd(), nuvclient::CUtility::LoadMessageText(kNothingToShow),
                          kCaption, ui::MB_OK | ui::MB_ICONINFORMATION});
  } catch (const com::ComError& error) {
    Report(error.what());
  }
}

void CSearchDlg::OpenUserRef() {
  SetStatusWindowText(nuvclient::CUtility::LoadMessageText(1969));
  if (!users_)
    return;
  try {
    // Starts from an empty code, because the dialog shows the user by name and has no code field
    // to start from.
    if (users_->OpenRefWnd(kByCode, com::Variant(std::string()), m_refDate, GetSafeHwnd(),
                           userSelect_.GetSafeHwnd()) == 1)
      ui::ShowMessageBox({GetSafeHwnd(), nuvclient::CUtility::LoadMessageText(kNothingToShow),
                          kCaption, ui::MB_OK | ui::MB_ICONINFORMATION});
  } catch (const com::ComError& error) {
    Report(error.what());
  }
}

// Receives the record chosen in a reference window. wParam holds the requesting button and lParam
// a recordset pointer whose reference passes to this method, so it is attached before anything can
// return and is released on every path. An unknown button changes nothing and still answers 0; a
// failure to read the record is reported and answers -1.
ui::LRESULT CSearchDlg::OnReferenceSelected(ui::WPARAM wParam, ui::LPARAM lParam) {
  ado::RecordsetPtr record = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (!record)
    return 0;
  const ui::HWND button = ui::HwndFromParam(wParam);
  try {
    if (button == userSelect_.GetSafeHwnd()) {
      chosenUser_ = slipkit::ChosenUserId(*record);
      userName_.SetWindowText(slipkit::ChosenUserName(*record));
      ok_.SetFocus();
    } else if (button == customerRef_.GetSafeHwnd()) {
      // Only the code is filled in; the name field is a search condition of its own, and the focus
      // moves on to it.
      customerCode_.put_Text(slipkit::ReferenceRowText(*record, "NTmsmTcd"));
      customerName_.SetFocus();
    } else if (button == productRef_.GetSafeHwnd()) {
      productCode_.put_Text(slipkit::ReferenceRowText(*record, "NSmsmScd"));
      productName_.SetFocus();
    }
  } catch (const com::ComError& error) {
    Report(error.what());
    return -1;
  }
  return 0;
}

void CSearchDlg::CollectConditions() {
  SlipSearchCondition& c = condition_;
  // Paging may have moved slipId, so a new search goes back to the start value.
  c.slipId = m_startValue;
  // The edit takes one digit; anything else narrows nothing rather than failing the search.
  const std::string division = division_.get_Text();
  int32_t code = -1;
  // "7" gives 7, while an empty text, "-1" or "12" all give -1, the value that narrows nothing.
  if (std::from_chars(division.data(), division.data() + division.size(), code).ec != std::errc() ||
      code < 0 || code > 9)
    code = -1;
  c.NDfhDenku = static_cast<int16_t>(code);
  slipkit::TakeSlipRange(Range(), c);
  // The range is what remains when neither of the other two radios is checked.
  c.NDfhTyakuniType = arrivalNone_.GetCheck() == ui::BST_CHECKED    ? int16_t{0}
                      : arrivalEmpty_.GetCheck() == ui::BST_CHECKED ? int16_t{1}
                                                                    : int16_t{2};
  // The arrival dates are stored in every mode; NDfhTyakuniType says whether they are meant as the
  // range.
  c.NDfhYmd3F = arrivalFrom_.get_Date();
  c.NDfhYmd3T = arrivalTo_.get_Date();
  const bool period = inputPeriod_.GetCheck() == ui::BST_CHECKED;
  c.inputFrom = period ? inputFrom_.get_Date() : 0;
  c.inputTo = period ? inputTo_.get_Date() : 0;
  // An empty text stands for all users, even if an id is still held.
  c.inputUser.AssignUtf8(allUsers_.GetCheck() == ui::BST_CHECKED ? std::string() : chosenUser_);
  slipkit::TakeSearchState(States(), c.conditionClass, c.approvalType);
}

// Checks the displayed name before touching condition_, so a refused OK leaves the dialog open and
// the conditions unchanged. The period tick is saved only here, and a cancelled dialog therefore
// does not alter what the next one starts with.
void CSearchDlg::OnClickOk() {
  if (chosenUserRadio_.GetCheck() == ui::BST_CHECKED && userName_.GetWindowText().empty()) {
    ui::ShowMessageBox({GetSafeHwnd(), nuvclient::CUtility::LoadMessageText(kUserPending), kCaption,
                        ui::MB_OK | ui::MB_ICONEXCLAMATION});
    userSelect_.SetFocus();
    return;
  }
  CollectConditions();
  slipkit::WriteSearchCheck(kSection, inputPeriod_.GetCheck() == ui::BST_CHECKED);
  EndDialog(ui::IDOK);
}

// Catches the OK key before the focused control receives it and sends it through OnClickOk, so the
// key meets the same user check as the button.
bool CSearchDlg::PreTranslateMessage(ui::MSG* msg) {
  if (slipkit::IsSearchOkKey(msg)) {
    OnClickOk();
    return true;
  }
  return ui::CNUVODialog::PreTranslateMessage(msg);
}

}  // namespace j6360
