/*
 * Works out a percentage of one of seven reference prices in a modal dialog. OnCreateControls
 * makes the controls without sizes, and OnInitDialog then places them and fills them from inputs_,
 * so SetInputs and SetCostAllowed take effect only when called before the dialog opens. One index
 * from 0 to 6 ties together a radio button, its price text and its entry in inputs_.prices. OK
 * passes the checked button's price and the rate text to Compute and keeps the amount in result_;
 * Cancel leaves result_ alone.
 */
#include "client/common/TankakeDlg.h"

#include "client/common/ButtonIcons.h"
#include "client/common/KeyNavigation.h"
#include "client/common/TypedFigures.h"
#include "client/common/Utility.h"
#include "platform/ui/Interaction.h"

namespace nuvclient {
namespace {

constexpr int32_t kGroupId = 19170;
constexpr int32_t kRateCaptionId = 19171;
constexpr int32_t kPercentId = 19172;
// Standard price, selling prices 1 to 5, cost.
constexpr std::array<int32_t, CTankakeDlg::kPrices> kPriceTextIds{19163, 19164, 19165, 19166,
                                                                  19167, 19168, 19061};
constexpr std::array<const char*, CTankakeDlg::kPrices> kRadioTexts{
    "標準価格(&A)",   "売  価  １(&B)", "売  価  ２(&C)", "売  価  ３(&D)",
    "売  価  ４(&E)", "売  価  ５(&F)", "原      価(&G)"};
// Messages 1976 and 1977 are used twice: LoadMessageText cuts them at their first line for the
// status text, and OnHelpInfo shows them through LoadMessageFormat with their further lines. A
// change to either text shows in both places.
constexpr int32_t kChoiceStatus = 1976;
constexpr int32_t kRateStatus = 1977;
constexpr int32_t kOkHelp = 1978;
constexpr int32_t kCancelHelp = 1979;

}  // namespace

CTankakeDlg::CTankakeDlg() : ui::CNUVODialog(19030, nullptr) {
  // The radio ids run from 19153 to 19159 without a gap; the range tests in OnFocusMoveKey and
  // OnHelpInfo depend on that.
  for (int32_t i = 0; i < kPrices; ++i)
    OnCommand(kRadioFirst + i, [this] { ShowChoiceStatus(); });
  OnEventDo<ui::ButtonEvents::Click>(kOkButton, [this] { OnClickOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancelButton, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::EditEvents::FocusGained>(
      kRateEdit, [this] { SetStatusWindowText(CUtility::LoadMessageText(kRateStatus)); });
  OnEventDo<ui::EditEvents::FocusLost>(
      kRateEdit, [this] { rateEdit_.put_Text(NormaliseRate(rateEdit_.get_Text())); });
  OnMessage(ui::NUVM_KEYNAVIGATE, &CTankakeDlg::OnFocusMoveKey);
}

// Only pads, never rounds or cuts: with 2 decimals 1234.5 becomes "1234.50" and 1234 becomes
// "1234.00", while 12.25 with 1 decimal stays "12.25".
std::string CTankakeDlg::FormatPrice(com::Currency price, int16_t decimals) {
  std::string text = price.ToText();
  const size_t point = text.find('.');
  const size_t places = point == std::string::npos ? 0 : text.size() - point - 1;
  if (decimals == 1 && places == 0) {
    text += ".0";
  } else if (decimals == 2 && places == 0) {
    text += ".00";
  } else if (decimals == 2 && places == 1) {
    text += "0";
  }
  return text;
}

std::string CTankakeDlg::FormatRate(int16_t rateTenths) {
  // Currency counts ten-thousandths, so a tenth of a percent is 1000 raw units: 855 gives 855000,
  // which is 85.5.
  const com::Currency rate = com::Currency::FromRaw(int64_t{rateTenths} * 1000);
  return RateText(rate);
}

std::string CTankakeDlg::NormaliseRate(const std::string& typed) {
  if (typed.empty())
    return "0.0";
  // "85" becomes "85.0"; "85.0" and "85.5" already hold a point and stay as typed.
  return IsWholeFigure(ParseTypedFigure(typed)) && typed.find('.') == std::string::npos
             ? typed + ".0"
             : typed;
}

std::optional<com::Currency> CTankakeDlg::Compute(com::Currency price, const std::string& rate) {
  com::Currency product;
  com::Currency result;
  // Multiplying comes first because a Currency keeps four decimals, and dividing by 100 first
  // could round digits away. For 1000 at "85.5" the product is 85500 and the result 855. The
  // product must fit a Currency too, not just the result.
  if (com::FAILED(com::Currency::Multiply(price, ParseTypedFigure(rate), product)) ||
      com::FAILED(com::Currency::Divide(product, com::Currency::Int(100), result))) {
    return std::nullopt;
  }
  return result;
}

void CTankakeDlg::OnCreateControls() {
  group_.Create("売価選択", ui::BS_GROUPBOX, {}, this, kGroupId);
  for (int32_t i = 0; i < kPrices; ++i) {
    radios_[i].Create(kRadioTexts[i], ui::BS_AUTORADIOBUTTON, {}, this, kRadioFirst + i);
    priceTexts_[i].Create("", ui::SS_RIGHT, {}, this, kPriceTextIds[i]);
  }
  // The caption is made directly before the edit: on Windows a static's mnemonic, here K, passes
  // the focus to the next control in tab order.
  rateCaption_.Create("×掛 率(&K)：", ui::SS_LEFT, {}, this, kRateCaptionId);
  rateEdit_.Create("", 0, {}, this, kRateEdit);
  percent_.Create("％", ui::SS_LEFT, {}, this, kPercentId);
  ok_.Create("", 0, {}, this, kOkButton);
  cancel_.Create("", 0, {}, this, kCancelButton);
}

bool CTankakeDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("単価等の掛率計算");
  Layout();
  ButtonIcons::Set({{&ok_, ButtonIcons::kOk}, {&cancel_, ButtonIcons::kCancel}});
  ok_.put_Text("OK");
  cancel_.put_Text("キャンセル");
  rateEdit_.put_Limit(ui::INuvEditControl::kLimitDigits, 5);
  rateEdit_.put_InputKind(256);
  rateEdit_.put_Decimals(1);
  rateEdit_.put_MaxBytes(4096);
  // Without the right to see the cost its button is greyed, so the clerk cannot pick it;
  // ShowPrices leaves its text blank to match.
  radios_[kCost].EnableWindow(costAllowed_);
  ShowChoiceStatus();
  ShowPrices();
  rateEdit_.put_Text(FormatRate(inputs_.rateTenths));
  // A choice outside the seven, or the cost the clerk may not see, starts on the standard price.
  int16_t choice = inputs_.choice;
  if (choice < kStandard || choice > kCost || (choice == kCost && !costAllowed_))
    choice = kStandard;
  radios_[choice].SetCheck(ui::BST_CHECKED);
  radios_[choice].SetFocus();
  // False tells the dialog manager that the focus is already set; true would let it move the focus
  // to its own default control.
  return false;
}

// Measures are in character cells, so the dialog grows with its font. Products are taken before
// halving, which loses less on odd sizes: with h = 15 a row is 45 / 2 = 22 pixels high.
void CTankakeDlg::Layout() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  const int32_t row = 3 * h / 2;
  group_.MoveWindow(w / 2, h / 2, 25 * w, 17 * h);
  // Rows start at 2h and step by 2h, so the seventh begins at 14h and ends near 15.5h, inside the
  // group box that ends near 17.5h. Another price would need the box, the rate row at 18h and the
  // dialog height moved down.
  for (int32_t i = 0; i < kPrices; ++i) {
    const int32_t y = 2 * h + i * 2 * h;
    radios_[i].MoveWindow(3 * w / 2, y, 11 * w, row);
    priceTexts_[i].MoveWindow(13 * w, y, 11 * w, row);
  }
  rateCaption_.MoveWindow(w, 18 * h, 8 * w, row);
  rateEdit_.MoveWindow(9 * w, 18 * h, 7 * w, row);
  percent_.MoveWindow(16 * w + w / 2, 18 * h, 2 * w, row);
  ok_.MoveWindow(27 * w, h, 8 * w, 2 * h);
  cancel_.MoveWindow(27 * w, 7 * h / 2, 8 * w, 2 * h);
  SetDialogSize(36 * w, 21 * h);
}

void CTankakeDlg::ShowPrices() {
  for (int32_t i = 0; i < kPrices; ++i) {
    const bool shown = i != kCost || costAllowed_;
    priceTexts_[i].SetWindowText(shown ? FormatPrice(inputs_.prices[i], inputs_.priceDecimals)
                                       : std::string());
  }
}

// Returns the index into inputs_.prices, or -1 when no button is checked; OnClickOk then computes
// with a price of 0.
int16_t CTankakeDlg::CheckedChoice() const {
  for (int16_t i = 0; i < kPrices; ++i) {
    if (radios_[i].GetCheck() == ui::BST_CHECKED)
      return i;
  }
  return -1;
}

void CTankakeDlg::OnClickOk() {
  const int16_t choice = CheckedChoice();
  const com::Currency price = choice < 0 ? com::Currency() : inputs_.prices[choice];
  // The rate is read straight from the edit, so it need not have passed through NormaliseRate:
  // "85" and "85.0" parse to the same figure.
  const std::optional<com::Currency> result = Compute(price, rateEdit_.get_Text());
  if (!result) {
    // Beyond what an amount can hold: the clerk types a smaller rate.
    ui::MessageBeep();
    rateEdit_.SetFocus();
    return;
  }
  result_ = *result;
  EndDialog(ui::IDOK);
}

void CTankakeDlg::ShowChoiceStatus() {
  SetStatusWindowText(CUtility::LoadMessageText(kChoiceStatus));
}

// Keeps the status text in step with keyboard moves: leaving the radio buttons by Tab or Return
// clears it, and so does going forward from the rate. Going back from the rate, or forward from
// Cancel, shows the choice text again. Other keys on the radio buttons leave the text as it is.
ui::LRESULT CTankakeDlg::OnFocusMoveKey(ui::WPARAM from, ui::LPARAM keys) {
  const auto [id, key, forward, backward] = ReadKeyNavigation(from, keys);
  if (id >= kRadioFirst && id < kRadioFirst + kPrices &&
      (key == ui::VK_TAB || key == ui::VK_RETURN)) {
    SetStatusWindowText("");
  } else if ((id == kCancelButton && forward) || (id == kRateEdit && backward)) {
    ShowChoiceStatus();
  } else if (id == kRateEdit && forward) {
    SetStatusWindowText("");
  }
  return 0;
}

bool CTankakeDlg::OnHelpInfo(ui::HELPINFO* info) {
  const int32_t id = info->iCtrlId;
  int32_t number = 0;
  if (id >= kRadioFirst && id < kRadioFirst + kPrices) {
    number = kChoiceStatus;
  } else if (id == kRateEdit) {
    number = kRateStatus;
  } else if (id == kOkButton) {
    number = kOkHelp;
  } else if (id == kCancelButton) {
    number = kCancelHelp;
  }
  // Zero marks a control without help of its own, such as the group box or a price text; the
  // request still counts as handled.
  if (number != 0)
    ShowContextHelp(CUtility::LoadMessageFormat(number), ui::CWnd::FromHandle(info->hItemHandle));
  return true;
}

}  // namespace nuvclient
