/*
 * Asks for one date and checks it in two places, when the control reports a new date and on OK,
 * both through Validate. Validate may replace the date in the control, so accepted_ is read back
 * from the control afterwards and is a date that passed only once the dialog has ended with IDOK.
 * OnInitDialog completes the limits before it sets the start date.
 */
#include "client/checklist/SetTyakunibi.h"

#include <utility>

#include "client/common/Utility.h"
#include "client/slipkit/CompanyLookups.h"
#include "platform/ui/controls/DateControl.h"

namespace j6361 {
namespace {

constexpr ui::UINT kDateChangedNotice = 1124;
constexpr int32_t kHint = 6309;
constexpr int32_t kControlFirstDate = 18680908;
constexpr int32_t kControlLastDate = 40001231;

}  // namespace

CSetTyakunibi::CSetTyakunibi(Context context)
    : ui::CNUVODialog(kTemplateId, nullptr), context_(std::move(context)) {
  OnEventDo<ui::ButtonEvents::Click>(kOkId, [this] { OnOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancelId, [this] { EndDialog(ui::IDCANCEL); });
  // A date typed and left is checked at once, once for each new date.
  OnMessage(kDateChangedNotice, [this](ui::WPARAM w, ui::LPARAM) {
    if (ui::HwndFromParam(w) != date_.GetSafeHwnd())
      return ui::LRESULT{0};
    const int32_t date = date_.get_Date();
    // The date last seen is not checked again. After a refusal that is the corrected date: if
    // 20240101 was changed to 20240401, typing 20240101 once more warns once more. While accepted_
    // is still 0, a date of 0 is left to OnOk.
    if (date == accepted_)
      return ui::LRESULT{0};
    const bool valid = Validate(date);
    accepted_ = date_.get_Date();
    if (!valid)
      date_.SetFocusPart(ui::INuvDateControl::kPartWhole);
    return ui::LRESULT{0};
  });
}

void CSetTyakunibi::OnCreateControls() {
  label_.Create("着荷日(&T)：", ui::SS_LEFT, {}, this, 1063);
  date_.Create("", 0, {}, this, kDateId);
  ok_.Create("", 0, {}, this, kOkId);
  cancel_.Create("", 0, {}, this, kCancelId);
  ui::CWnd::SetTabOrder({&date_, &ok_, &cancel_});
}

bool CSetTyakunibi::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("着荷日の設定");
  ok_.put_Text("OK(F5)");
  cancel_.put_Text("キャンセル(ESC)");
  date_.put_DateStyle(context_.eraDates ? ui::INuvDateControl::kEra
                                        : ui::INuvDateControl::kWestern);
  date_.SetRange(kControlFirstDate, kControlLastDate);
  date_.put_InputMode(4);
  // With readTermEnd off the caller's limits stand; with it on, both termsRead and termEnd are
  // overwritten.
  if (context_.readTermEnd) {
    int32_t latest = 0;
    // A failure leaves the terms unread: the first check says so and ends the dialog.
    context_.limits.termsRead =
        slipkit::ReadLatestTermEndDate(latest, [](const com::ComError&) {}) != 2;
    context_.limits.termEnd = latest;
  }
  if (context_.initialDate > 0)
    date_.put_Date(context_.initialDate);
  Layout();
  SetStatusWindowText(nuvclient::CUtility::LoadHintText(kHint));
  // The whole date selected: the clerk types a date over it.
  date_.SetFocusPart(ui::INuvDateControl::kPartWhole);
  // False tells the dialog manager that the focus is already set; true would move it to the first
  // control.
  return false;
}

// Everything is a multiple of the character cell: a cell of 8 by 16 gives a dialog of 144 by 112
// and a date field of 80 by 24.
void CSetTyakunibi::Layout() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  label_.MoveWindow(w, h / 2, 12 * w, h);
  date_.MoveWindow(w, 2 * h, 10 * w, 3 * h / 2);
  ok_.MoveWindow(w, 4 * h, 7 * w, 3 * h / 2);
  cancel_.MoveWindow(9 * w, 4 * h, 8 * w, 3 * h / 2);
  SetDialogSize(18 * w, 7 * h);
}

bool CSetTyakunibi::Validate(int32_t date) {
  const ArrivalDateCheck check = CheckArrivalDate(date, context_.limits);
  if (check.accepted)
    return true;
  if (context_.warn)
    context_.warn(check.message, check.text);
  // No correction could pass either, so the dialog ends and the control keeps its date.
  if (check.nothingPasses) {
    EndDialog(ui::IDCANCEL);
    return false;
  }
  date_.put_Date(check.corrected);
  return false;
}

void CSetTyakunibi::OnOk() {
  // A date still being typed is taken as the field is left, as Tab would take it.
  ok_.SetFocus();
  const int32_t date = date_.get_Date();
  const bool valid = Validate(date);
  accepted_ = date_.get_Date();
  if (valid) {
    EndDialog(ui::IDOK);
  } else if (IsWindowVisible()) {
    // Validate may have ended the dialog, so the focus moves only while the window still shows.
    date_.SetFocusPart(ui::INuvDateControl::kPartWhole);
  }
}

bool CSetTyakunibi::PreTranslateMessage(ui::MSG* msg) {
  // VK_F1 + 4 is F5, taken here before the focused control sees it.
  if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_F1 + 4) {
    OnOk();
    return true;
  }
  return ui::CNUVODialog::PreTranslateMessage(msg);
}

}  // namespace j6361
