#include "client/common/NebikiDlg.h"

#include <algorithm>

#include "client/common/AreaProfile.h"
#include "client/common/ButtonIcons.h"
#include "client/common/KeyNavigation.h"
#include "client/common/MessageBoxes.h"
#include "client/common/TypedFigures.h"
#include "client/common/Utility.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Profile.h"

namespace nuvclient {
namespace {

constexpr int32_t kGroupId = 19170;
constexpr int32_t kBeforeHeadingId = 19171;
constexpr int32_t kAfterHeadingId = 19172;
constexpr int32_t kNoteId = 19173;
constexpr std::array<int32_t, CNebikiDlg::kKinds> kBeforeIds{19059, 19060, 19062, 19063};
constexpr std::array<const char*, CNebikiDlg::kKinds> kRadioTexts{"金額合計(&A)", "税込合計(&B)",
                                                                  "粗利益(&C)", "利益率％(&D)"};
constexpr std::array<const char*, CNebikiDlg::kKinds> kTargetCaptions{
    "金額合計(&E):", "税込合計(&E):", "粗利益(&E):", "利益率％(&E):"};
constexpr int32_t kKindStatusFirst = 1980;
constexpr int32_t kEditStatus = 1984;
constexpr int32_t kOkHelp = 1985;
constexpr int32_t kCancelHelp = 1986;
constexpr int32_t kRate100Message = 1809;
constexpr const char* kDefaultKey = "NEBIKI_DEF";

}  // namespace

CNebikiDlg::CNebikiDlg(ui::CWnd* opener) : CNebikiDlg(opener, {"売上伝票", "J6360"}) {}

CNebikiDlg::CNebikiDlg(ui::CWnd* /*opener*/, Setting setting)
    : ui::CNUVODialog(19032, nullptr), setting_(setting) {
  for (int32_t kind = 0; kind < kKinds; ++kind)
    OnCommand(kRadioFirst + kind, [this, kind] { Select(kind); });
  OnEventDo<ui::ButtonEvents::Click>(kOkButton, [this] { OnClickOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancelButton, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::EditEvents::FocusGained>(kTargetEdit, [this] { OnValueFocusIn(); });
  OnEventDo<ui::EditEvents::FocusLost>(kTargetEdit, [this] { OnValueFocusOut(); });
  OnMessage(ui::NUVM_KEYNAVIGATE, &CNebikiDlg::OnFocusMoveKey);
}

std::string CNebikiDlg::FormatAmount(com::Currency value) {
  return value.ToText();
}

std::string CNebikiDlg::FormatRate(com::Currency value) {
  return RateText(value);
}

com::Currency CNebikiDlg::ParseTyped(const std::string& text) {
  return ParseTypedFigure(text);
}

void CNebikiDlg::OnCreateControls() {
  group_.Create("基になる項目を選択", ui::BS_GROUPBOX, {}, this, kGroupId);
  for (int32_t kind = 0; kind < kKinds; ++kind) {
    radios_[kind].Create(kRadioTexts[kind], ui::BS_AUTORADIOBUTTON, {}, this, kRadioFirst + kind);
    beforeValues_[kind].Create("", ui::SS_RIGHT, {}, this, kBeforeIds[kind]);
  }
  beforeHeading_.Create("値引前の値", ui::SS_RIGHT, {}, this, kBeforeHeadingId);
  afterHeading_.Create("値引後の値を入力", ui::SS_LEFT, {}, this, kAfterHeadingId);
  targetCaption_.Create("金額合計", ui::SS_CENTER, {}, this, kTargetCaption);
  targetEdit_.Create("", 0, {}, this, kTargetEdit);
  note_.Create("※入力した値から値引額を計算します", ui::SS_LEFT, {}, this, kNoteId);
  ok_.Create("", 0, {}, this, kOkButton);
  cancel_.Create("", 0, {}, this, kCancelButton);
}

bool CNebikiDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("値引額の逆算");
  Layout();
  LoadDefaultTarget();
  InitButtons();
  targetCaption_.SetCaptionColor(ui::UserProfile::Color(4), ui::UserProfile::Color(9));
  ShowBeforeValues();
  targetEdit_.SetFocus();
  return false;
}

void CNebikiDlg::Layout() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  const int32_t row = 3 * h / 2;
  group_.MoveWindow(w / 2, h / 2, 27 * w, 21 * h / 2);
  beforeHeading_.MoveWindow(15 * w, 2 * h, 11 * w, h + h / 4);
  for (int32_t kind = 0; kind < kKinds; ++kind) {
    const int32_t y = 7 * h / 2 + kind * 2 * h;
    radios_[kind].MoveWindow(3 * w / 2, y, 13 * w, row);
    beforeValues_[kind].MoveWindow(15 * w, y, 11 * w, row);
  }
  afterHeading_.MoveWindow(w, 23 * h / 2, 16 * w, h + h / 4);
  targetCaption_.MoveWindow(w, 13 * h, 13 * w, row);
  targetEdit_.MoveWindow(15 * w, 13 * h, 11 * w, row);
  note_.MoveWindow(w, 31 * h / 2, 26 * w, h + h / 4);
  ok_.MoveWindow(29 * w, h, 8 * w, 2 * h);
  cancel_.MoveWindow(29 * w, 7 * h / 2, 8 * w, 2 * h);
  SetDialogSize(38 * w, 18 * h + h / 2);
}

void CNebikiDlg::LoadDefaultTarget() {
  try {
    nTarget_ = win::GetPrivateProfileInt(setting_.section, kDefaultKey, 0, LastUsedAreaFile());
  } catch (const win::ProfileError&) {
    nTarget_ = kAmountTotal;
  }
  // A kind outside the four (a damaged file) or one the clerk may not see opens on the first.
  if (nTarget_ < kAmountTotal || nTarget_ > kProfitRate ||
      (!bShowProfit_ && nTarget_ >= kGrossProfit)) {
    nTarget_ = kAmountTotal;
  }
}

void CNebikiDlg::SaveDefaultTarget() const {
  try {
    win::WritePrivateProfileString(setting_.section, kDefaultKey, std::to_string(nTarget_),
                                   LastUsedAreaFile());
  } catch (const win::ProfileError&) {
    // The remembered kind is a convenience; the discount goes on without it.
  }
}

void CNebikiDlg::InitButtons() {
  ButtonIcons::Set({{&ok_, ButtonIcons::kOk}, {&cancel_, ButtonIcons::kCancel}});
  ok_.put_Text("OK");
  cancel_.put_Text("キャンセル");
  targetEdit_.put_MaxBytes(4096);
  radios_[kGrossProfit].EnableWindow(bShowProfit_);
  radios_[kProfitRate].EnableWindow(bShowProfit_);
  radios_[nTarget_].SetCheck(ui::BST_CHECKED);
  Select(nTarget_);
}

void CNebikiDlg::ShowBeforeValues() {
  cyBefore_ = cyFigures_;
  beforeValues_[kAmountTotal].SetWindowText(FormatAmount(cyBefore_[kAmountTotal]));
  beforeValues_[kTaxIncludedTotal].SetWindowText(FormatAmount(cyBefore_[kTaxIncludedTotal]));
  beforeValues_[kGrossProfit].SetWindowText(bShowProfit_ ? FormatAmount(cyBefore_[kGrossProfit])
                                                         : std::string());
  beforeValues_[kProfitRate].SetWindowText(bShowProfit_ ? FormatRate(cyBefore_[kProfitRate])
                                                        : std::string());
}

void CNebikiDlg::Select(int32_t kind) {
  targetCaption_.SetWindowText(kTargetCaptions[kind]);
  SetStatusWindowText(CUtility::LoadMessageText(kKindStatusFirst + kind));
  nTarget_ = kind;
  if (kind == kProfitRate) {
    targetEdit_.put_Limit(ui::INuvEditControl::kLimitDigits, 5);
    targetEdit_.put_InputKind(256);
    targetEdit_.put_Decimals(1);
    targetEdit_.put_Text(FormatRate(cyFigures_[kind]));
  } else {
    targetEdit_.put_Limit(ui::INuvEditControl::kLimitDigits, 10);
    targetEdit_.put_InputKind(4096);
    targetEdit_.put_Decimals(0);
    targetEdit_.put_Text(FormatAmount(cyFigures_[kind]));
  }
}

void CNebikiDlg::OnValueFocusIn() {
  SetStatusWindowText(CUtility::LoadMessageText(kEditStatus));
  targetEdit_.SetSel(0, -1);
}

void CNebikiDlg::OnValueFocusOut() {
  const com::Currency typed = ParseTyped(targetEdit_.get_Text());
  if (nTarget_ != kProfitRate) {
    cyFigures_[nTarget_] = typed;
    return;
  }
  if (typed == com::Currency::Int(100)) {
    ShowWarningBox(GetSafeHwnd(), setting_.caption, CUtility::LoadMessageText(kRate100Message));
    targetEdit_.put_Text("0");
    targetEdit_.SetFocus();
    return;
  }
  cyFigures_[kProfitRate] = typed;
  targetEdit_.put_Text(FormatRate(typed));
}

void CNebikiDlg::OnClickOk() {
  // OK pressed by its access key leaves the focus in the edit: take what it holds first.
  const ui::CWnd* focus = ui::CWnd::GetFocus();
  if (focus != nullptr && (focus == &targetEdit_ || focus->GetParent() == &targetEdit_)) {
    OnValueFocusOut();
    if (nTarget_ == kProfitRate && ParseTyped(targetEdit_.get_Text()) != cyFigures_[kProfitRate])
      return;  // refused: the clerk types another rate
  }
  SaveDefaultTarget();
  cyResult_ = cyFigures_[nTarget_];
  EndDialog(ui::IDOK);
}

void CNebikiDlg::ShowKindStatus() {
  SetStatusWindowText(CUtility::LoadMessageText(kKindStatusFirst + nTarget_));
}

ui::LRESULT CNebikiDlg::OnFocusMoveKey(ui::WPARAM from, ui::LPARAM keys) {
  const auto [id, key, forward, backward] = ReadKeyNavigation(from, keys);
  if (id == kCancelButton && forward) {
    ShowKindStatus();
  } else if (id == kTargetEdit && backward) {
    ShowKindStatus();
  } else if (id == kTargetEdit && forward) {
    SetStatusWindowText("");
  }
  return 0;
}

bool CNebikiDlg::OnHelpInfo(ui::HELPINFO* info) {
  int32_t number = 0;
  const int32_t id = info->iCtrlId;
  if (id >= kRadioFirst && id < kRadioFirst + kKinds) {
    number = kKindStatusFirst + (id - kRadioFirst);
  } else if (id == kTargetEdit) {
    number = kEditStatus;
  } else if (id == kOkButton) {
    number = kOkHelp;
  } else if (id == kCancelButton) {
    number = kCancelHelp;
  }
  if (number != 0)
    ShowContextHelp(CUtility::LoadMessageFormat(number), ui::CWnd::FromHandle(info->hItemHandle));
  return true;
}

}  // namespace nuvclient
