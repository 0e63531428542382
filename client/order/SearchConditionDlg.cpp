#include "client/order/SearchConditionDlg.h"

#include "client/common/ButtonIcons.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/Utility.h"
#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Interaction.h"

namespace j5240 {
namespace {

constexpr int32_t kCustomerKind = 67, kSupplierKind = 68, kProductKind = 62, kUserKind = 31;
constexpr int32_t kByCode = 2;
constexpr int32_t kEquals = 5;
constexpr int32_t kNoUserChosen = 1859;
constexpr int32_t kNoRows = 1795;
constexpr int32_t kMastersFailed = 483;
constexpr int32_t kSelectIcon = 0xB5;

std::string Message(int32_t number) {
  return nuvclient::CUtility::LoadMessageText(number);
}

int32_t WholeNumber(com::Currency value) {
  return static_cast<int32_t>(value.raw() / com::Currency::kScale);
}

}  // namespace

CSearchDlg::CSearchDlg(bool orderReceived, std::string programId, std::string caption)
    : ui::CNUVODialog(kTemplateId, nullptr),
      orderReceived_(orderReceived),
      programId_(std::move(programId)),
      caption_(std::move(caption)) {
  OnEventDo<ui::ButtonEvents::Click>(kOk, [this] { OnOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancel, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::ButtonEvents::Click>(kPartnerRef, [this] { OpenPartners(); });
  OnEventDo<ui::ButtonEvents::Click>(kProductRef, [this] { OpenProducts(); });
  OnEventDo<ui::ButtonEvents::Click>(kUserSelect, [this] { OpenUsers(); });
  OnCommand(kAllUsers, [this] { OnUsers(true); });
  OnCommand(kChosenUser, [this] { OnUsers(false); });
  OnCommand(kInputPeriod, [this] { OnInputPeriod(); });
  OnMessage(components::kMsgReferenceChosen, &CSearchDlg::OnReferenceChosen);
}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::OnCreateControls() {
  const char* const texts[] = {orderReceived_ ? "　受注日(&A):" : "　発注日(&A):",
                               orderReceived_ ? "　受注番号(&B):" : "　注文番号(&B):",
                               orderReceived_ ? "　得意先コード(&C):" : "　仕入先コード(&C):",
                               orderReceived_ ? "　得意先名(&D):" : "　仕入先名(&D):",
                               "　商品コード(&E):",
                               "　品　名(&F):"};
  for (size_t k = 0; k < labels_.size(); ++k)
    labels_[k].Create(texts[k], ui::SS_LEFT, {}, this, static_cast<int32_t>(19120 + k));
  dateFrom_.Create("", 0, {}, this, kDateFrom);
  tildes_[0].Create("～", ui::SS_CENTER, {}, this, 19129);
  dateTo_.Create("", 0, {}, this, kDateTo);
  numbers_.Create("", 0, {}, this, kNumbers);
  partnerCode_.Create("", 0, {}, this, kPartnerCode);
  partnerRef_.Create("", 0, {}, this, kPartnerRef);
  partnerName_.Create("", 0, {}, this, kPartnerName);
  productCode_.Create("", 0, {}, this, kProductCode);
  productRef_.Create("", 0, {}, this, kProductRef);
  productName_.Create("", 0, {}, this, kProductName);
  inputGroup_.Create("", ui::BS_GROUPBOX, {}, this, 19137);
  inputPeriod_.Create("入力期間(&G)", ui::BS_AUTOCHECKBOX, {}, this, kInputPeriod);
  inputFrom_.Create("", 0, {}, this, kInputFrom);
  tildes_[1].Create("～", ui::SS_CENTER, {}, this, 19140);
  inputTo_.Create("", 0, {}, this, kInputTo);
  userGroup_.Create("入力ユーザー", {}, this, 19142);
  allUsers_.Create("全ユーザー(&H)", ui::BS_AUTORADIOBUTTON, {}, &userGroup_, kAllUsers);
  chosenUserRadio_.Create("ユーザー選択(&I)", ui::BS_AUTORADIOBUTTON, {}, &userGroup_, kChosenUser);
  userSelect_.Create("", 0, {}, this, kUserSelect);
  userName_.Create("", ui::SS_LEFT, {}, this, kUserName);
  stateGroup_.Create("反映・承認状態", {}, this, 19208);
  allSlips_.Create("全伝票(&J)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kAllSlips);
  approved_.Create("承認済(&K)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kApproved);
  notApproved_.Create("未承認(&L)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kNotApproved);
  reflected_.Create("反映済(&M)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kReflected);
  notReflected_.Create("未反映(&N)", ui::BS_AUTORADIOBUTTON, {}, &stateGroup_, kNotReflected);
  ok_.Create("", 0, {}, this, kOk);
  cancel_.Create("", 0, {}, this, kCancel);
}

bool CSearchDlg::OnInitDialog() {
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

void CSearchDlg::Warn(const std::string& text) const {
  ui::ShowMessageBox({GetSafeHwnd(), text, caption_, ui::MB_OK | ui::MB_ICONEXCLAMATION});
}

void CSearchDlg::NothingToShow() const {
  ui::ShowMessageBox(
      {GetSafeHwnd(), Message(kNoRows), caption_, ui::MB_OK | ui::MB_ICONINFORMATION});
}

void CSearchDlg::LoadMasters() {
  // The dialog opens without its references when the masters cannot be read.
  try {
    partners_ = std::make_unique<nuvclient::CNUVOMaster2>(programId_);
    products_ = std::make_unique<nuvclient::CNUVOMaster2>(programId_);
    users_ = std::make_unique<nuvclient::CNUVOMaster2>(programId_);
    partners_->LoadMaster(orderReceived_ ? kCustomerKind : kSupplierKind, 0, 0);
    products_->LoadMaster(kProductKind, 0, 0);
    users_->LoadMaster(kUserKind, 0, 0);
  } catch (const com::ComError& error) {
    Warn(error.what());
    Warn(Message(kMastersFailed));
    partners_.reset();
    products_.reset();
    users_.reset();
  }
}

void CSearchDlg::PlaceControls() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx, h = cell.cy;
  const int32_t line = 4 * h / 3, field = 5 * h / 4;
  const int32_t left = w / 2, x = 19 * w / 2, date = 8 * w;
  const auto row = [&](int k) { return h / 2 + k * line; };
  for (size_t k = 0; k < labels_.size(); ++k)
    labels_[k].MoveWindow(left, row(static_cast<int>(k)), 9 * w, field);
  dateFrom_.MoveWindow(x, row(0), date, field);
  tildes_[0].MoveWindow(x + date, row(0), w, field);
  dateTo_.MoveWindow(x + date + w, row(0), date, field);
  numbers_.MoveWindow(x, row(1), 2 * date + w, field);
  partnerCode_.MoveWindow(x, row(2), 8 * w, field);
  partnerRef_.MoveWindow(x + 8 * w, row(2), field, field);
  partnerName_.MoveWindow(x, row(3), 12 * w, field);
  productCode_.MoveWindow(x, row(4), 8 * w, field);
  productRef_.MoveWindow(x + 8 * w, row(4), field, field);
  productName_.MoveWindow(x, row(5), 12 * w, field);
  const int32_t width = x + 2 * date + w;
  const int32_t period = row(6) + h / 2;
  inputGroup_.MoveWindow(left, period, width, 2 * line + h / 2);
  inputPeriod_.MoveWindow(w, period + h / 2, 10 * w, field);
  inputFrom_.MoveWindow(x, period + h / 2 + line, date, field);
  tildes_[1].MoveWindow(x + date, period + h / 2 + line, w, field);
  inputTo_.MoveWindow(x + date + w, period + h / 2 + line, date, field);
  const int32_t right = width + w;
  userGroup_.MoveWindow(right, row(0), 16 * w, 4 * line);
  allUsers_.MoveWindow(w / 2, h + h / 4, 14 * w, field);
  chosenUserRadio_.MoveWindow(w / 2, h + h / 4 + line, 9 * w, field);
  userSelect_.MoveWindow(right + 10 * w, row(0) + h + h / 4 + line, 5 * w, field);
  userName_.MoveWindow(right + 2 * w, row(0) + h + h / 4 + 2 * line, 13 * w, field);
  const int32_t states = row(0) + 4 * line + h / 2;
  stateGroup_.MoveWindow(right, states, 16 * w, 6 * line);
  nuvclient::CButtonEx* radios[] = {&allSlips_, &approved_, &notApproved_, &reflected_,
                                    &notReflected_};
  for (int k = 0; k < 5; ++k)
    radios[k]->MoveWindow(w / 2, h + h / 4 + k * line, 14 * w, field);
  const int32_t buttons = period + 3 * line;
  ok_.MoveWindow(left, buttons, 8 * w, 2 * h);
  cancel_.MoveWindow(left + 9 * w, buttons, 9 * w, 2 * h);
  SetDialogSize(right + 17 * w, buttons + 3 * h);
}

void CSearchDlg::SetUpControls() {
  dateFrom_.SetPartner(1, dateTo_.GetSafeHwnd());
  dateTo_.SetPartner(2, dateFrom_.GetSafeHwnd());
  inputFrom_.SetPartner(1, inputTo_.GetSafeHwnd());
  inputTo_.SetPartner(2, inputFrom_.GetSafeHwnd());
  for (nuvclient::CNuvDateTimeCtrl* from : {&dateFrom_, &inputFrom_})
    from->put_DateStyle(m_eraDates == 1 ? 1 : 2);
  for (nuvclient::CNuvDateTimeCtrl* d : {&dateFrom_, &dateTo_, &inputFrom_, &inputTo_})
    d->put_InputMode(4);
  numbers_.put_Digits(8);
  numbers_.put_MinValue(com::Currency::Int(1));
  numbers_.put_MaxValue(com::Currency::Int(kNumberMax));
  const auto code = [](nuvclient::CNuvEdit& edit, int32_t length, bool fillZero) {
    edit.put_ImeMode(1);
    edit.put_InputKind(2048);
    edit.put_FillZero(fillZero);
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

void CSearchDlg::ShowCondition() {
  const SlipSearchCondition& c = condition_;
  dateFrom_.put_Date(c.NJuchYmd1F);
  dateTo_.put_Date(c.NJuchYmd1T);
  numbers_.put_Value(0, com::Currency::Int(c.NJuchDennoF == 0 ? 1 : c.NJuchDennoF));
  numbers_.put_Value(1, com::Currency::Int(c.NJuchDennoT == 0 ? kNumberMax : c.NJuchDennoT));
  partnerCode_.put_Text(c.NTmsmTcd.Utf8());
  partnerName_.put_Text(c.NJuchTmei.Utf8());
  productCode_.put_Text(c.NSmsmScd.Utf8());
  productName_.put_Text(c.NJucdMei.Utf8());
  inputPeriod_.SetCheck(slipkit::ReadSearchCheck(section()) ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  if (c.NJuchInputDateF != 0) {
    inputFrom_.put_Date(c.NJuchInputDateF);
    inputTo_.put_Date(c.NJuchInputDateT);
  }
  OnInputPeriod();
  chosenUser_ = c.NJuchInputUserID.Utf8();
  slipkit::ShowUserChoice(Users(), chosenUser_);
  slipkit::ShowSearchState(States(), c.NJuchConditionClass, c.NJuchApprovalType);
}

slipkit::StateRadios CSearchDlg::States() {
  return {allSlips_, approved_, notApproved_, reflected_, notReflected_};
}

slipkit::UserChoice CSearchDlg::Users() {
  return {allUsers_, chosenUserRadio_, userSelect_, userName_};
}

void CSearchDlg::OnInputPeriod() {
  SetStatusWindowText(Message(1967));
  const bool on = inputPeriod_.GetCheck() == ui::BST_CHECKED;
  inputFrom_.EnableWindow(on);
  inputTo_.EnableWindow(on);
}

void CSearchDlg::OnUsers(bool all) {
  SetStatusWindowText(Message(1969));
  slipkit::EnableUserChoice(Users(), all);
  if (all)
    chosenUser_.clear();
}

void CSearchDlg::OpenPartners() {
  partnerCode_.SetFocus();
  if (!partners_)
    return;
  try {
    partners_->ClearRefWndFilter();
    if (orderReceived_)
      partners_->AddRefWndBetweenFilter("NTmsmMkbn", com::Variant(int16_t{0}),
                                        com::Variant(int16_t{1}));
    if (partners_->OpenRefWnd(kByCode, com::Variant(partnerCode_.get_Text()), m_refDate,
                              GetSafeHwnd(), partnerRef_.GetSafeHwnd()) == 1)
      NothingToShow();
  } catch (const com::ComError& error) {
    Warn(error.what());
  }
}

void CSearchDlg::OpenProducts() {
  productCode_.SetFocus();
  if (!products_)
    return;
  try {
    products_->ClearRefWndFilter();
    if (orderReceived_) {
      products_->AddRefWndFilter("NSmsmSyskbn", kEquals, com::Variant(int16_t{2}));
    } else {
      products_->AddRefWndFilter("NSmsmSyskbn", kEquals, com::Variant(int16_t{1}));
      products_->AddRefWndFilter("NSmsmMkbn", kEquals, com::Variant(int16_t{3}));
    }
    if (products_->OpenRefWnd(kByCode, com::Variant(productCode_.get_Text()), m_refDate,
                              GetSafeHwnd(), productRef_.GetSafeHwnd()) == 1)
      NothingToShow();
  } catch (const com::ComError& error) {
    Warn(error.what());
  }
}

void CSearchDlg::OpenUsers() {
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

ui::LRESULT CSearchDlg::OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam) {
  ado::RecordsetPtr row = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (!row)
    return 0;
  const ui::HWND from = ui::HwndFromParam(wParam);
  try {
    if (from == userSelect_.GetSafeHwnd()) {
      chosenUser_ = slipkit::ChosenUserId(*row);
      userName_.SetWindowText(slipkit::ChosenUserName(*row));
      ok_.SetFocus();
    } else if (from == partnerRef_.GetSafeHwnd()) {
      partnerCode_.put_Text(
          slipkit::ReferenceRowText(*row, orderReceived_ ? "NTmsmTcd" : "NRmsmRcd"));
      partnerName_.SetFocus();
    } else if (from == productRef_.GetSafeHwnd()) {
      productCode_.put_Text(slipkit::ReferenceRowText(*row, "NSmsmScd"));
      productName_.SetFocus();
    }
  } catch (const com::ComError& error) {
    Warn(error.what());
    return -1;
  }
  return 0;
}

void CSearchDlg::TakeCondition() {
  SlipSearchCondition& c = condition_;
  c.NJuchID = m_idBound;
  c.NJuchYmd1F = dateFrom_.get_Date();
  c.NJuchYmd1T = dateTo_.get_Date();
  c.NJuchDennoF = WholeNumber(numbers_.get_Value(0));
  c.NJuchDennoT = WholeNumber(numbers_.get_Value(1));
  c.NTmsmTcd.AssignUtf8(partnerCode_.get_Text());
  c.NJuchTmei.AssignUtf8(partnerName_.get_Text());
  c.NSmsmScd.AssignUtf8(productCode_.get_Text());
  c.NJucdMei.AssignUtf8(productName_.get_Text());
  const bool period = inputPeriod_.GetCheck() == ui::BST_CHECKED;
  c.NJuchInputDateF = period ? inputFrom_.get_Date() : 0;
  c.NJuchInputDateT = period ? inputTo_.get_Date() : 0;
  c.NJuchInputUserID.AssignUtf8(allUsers_.GetCheck() == ui::BST_CHECKED ? std::string()
                                                                        : chosenUser_);
  slipkit::TakeSearchState(States(), c.NJuchConditionClass, c.NJuchApprovalType);
}

void CSearchDlg::OnOk() {
  if (chosenUserRadio_.GetCheck() == ui::BST_CHECKED && chosenUser_.empty()) {
    Warn(Message(kNoUserChosen));
    userSelect_.SetFocus();
    return;
  }
  TakeCondition();
  slipkit::WriteSearchCheck(section(), inputPeriod_.GetCheck() == ui::BST_CHECKED);
  EndDialog(ui::IDOK);
}

bool CSearchDlg::PreTranslateMessage(ui::MSG* msg) {
  if (slipkit::IsSearchOkKey(msg)) {
    OnOk();
    return true;
  }
  return ui::CNUVODialog::PreTranslateMessage(msg);
}

}  // namespace j5240
