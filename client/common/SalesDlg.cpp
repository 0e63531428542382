#include "client/common/SalesDlg.h"

#include <cstdlib>

#include "client/common/InputChokDlg.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/ui/controls/MakerControls.h"
#include "platform/ui/controls/ResourceIcons.h"

namespace nuvclient {
namespace {

constexpr int32_t kReference = 19234;
constexpr int32_t kArrivalCheck = 19105;
constexpr int32_t kReferenceIcon = 143;
constexpr int32_t kVkF8 = 0x77;
constexpr int32_t kHonorifics = 2;  // the field kind of the honorifics' reference
// The settings TABSTOP34 and TABSTOP35 by their index in the dialog's tab stops.
constexpr size_t kTabStopCheck = 32;
constexpr size_t kTabStopDays = 33;
constexpr CChokPage::FocusField kFields[] = {
    {chokid::kCode, chokfocus::kHonorific, 2323},
    {chokid::kDeliveryDays, chokfocus::kArrivalDays, 6255}};

// The leading digits of `text` as a number, 0 when there are none.
int16_t LeadingNumber(const std::string& text) {
  return static_cast<int16_t>(std::atoi(text.c_str()));
}

}  // namespace

CSalesDlg::CSalesDlg(CInputChokDlg& owner) : CChokPage(kTemplateId, owner) {
  WireEvents();
}

void CSalesDlg::WireEvents() {
  ReportFocusOf(kFields);
  OnEvent<ui::EditEvents::KeyDown>(chokid::kCode, [this](int32_t key, int32_t, int32_t) {
    if (key == kVkF8)
      OnHonorificReference();
    return true;
  });
  OnEventDo<ui::ButtonEvents::Click>(kReference, [this] { OnHonorificReference(); });
  OnControl(ui::BN_SETFOCUS, kArrivalCheck,
            [this] { owner_.FocusReported(chokfocus::kArrivalCheck, 6254); });
  OnControl(ui::BN_CLICKED, kArrivalCheck, [this] { OnArrivalClicked(); });
  OnMessage(components::kMsgReferenceChosen, &CSalesDlg::OnReferenceAnswer);
  OnMessage(ui::NUVM_KEYNAVIGATE, [this](ui::WPARAM, ui::LPARAM l) {
    // Right and Left at the end of a field move between the dialog's fields (Shift reverses).
    const bool moved = owner_.StepOnArrow(ui::HIWORD(static_cast<uintptr_t>(l)),
                                          ui::LOWORD(static_cast<uintptr_t>(l)) != 0);
    return moved ? ui::LRESULT{-1} : ui::LRESULT{0};
  });
}

void CSalesDlg::OnCreateControls() {
  honorificLabel_.Create("敬称(&A):", ui::SS_LEFT, {}, this, 19233);
  honorific_.Create("", 0, {}, this, chokid::kCode);
  reference_.Create("", 0, {}, this, kReference);
  arrivalLabel_.Create("着荷日数(&Y):", ui::SS_LEFT, {}, this, 19235);
  arrivalCheck_.Create("着荷日数を指定", ui::BS_AUTOCHECKBOX, {}, this, kArrivalCheck);
  arrivalDays_.Create("", 0, {}, this, chokid::kDeliveryDays);
  daysLabel_.Create("日", ui::SS_LEFT, {}, this, 19236);
}

bool CSalesDlg::OnInitDialog() {
  ui::CDialog::OnInitDialog();
  UseDialogFont();
  reference_.SetIcon(ui::LoadResourceIcon(kReferenceIcon));
  reference_.put_ShowIcon(true);
  honorific_.put_Limit(1, 6);
  honorific_.put_ImeMode(4);
  arrivalDays_.put_Limit(1, 2);
  arrivalDays_.put_ImeMode(1);
  const ui::CSize cell = owner_.GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  const int32_t field = 5 * h / 3;
  MoveWindow(3 * w, 11 * h, 51 * w + w / 2, 31 * h);  // the grids' full width
  honorificLabel_.MoveWindow(w, h + h / 3, 9 * w, field);
  honorific_.MoveWindow(10 * w, h, (w / 2) * 8, field);
  reference_.MoveWindow(10 * w + (w / 2) * 8, h, ui::GetSystemMetrics(ui::SM_CXVSCROLL), field);
  arrivalLabel_.MoveWindow(w, 3 * h + h / 3, 9 * w, field);
  arrivalCheck_.MoveWindow(10 * w, 3 * h, 10 * w, field);
  arrivalDays_.MoveWindow(20 * w, 3 * h, 2 * w, field);
  daysLabel_.MoveWindow(22 * w + w / 2, 3 * h + h / 3, w, field);
  honorific_.put_Text(owner_.HonorificDefault());
  honorific_.put_ImeMode(3);
  arrivalCheck_.SetCheck(ui::BST_UNCHECKED);
  arrivalDays_.put_Enabled(false);
  if (owner_.TabStop(kTabStopCheck) == 1)
    owner_.SetTabStop(kTabStopDays, 2);
  return true;
}

void CSalesDlg::OnArrivalClicked() {
  owner_.FocusReported(chokfocus::kArrivalCheck, 6254);
  const bool checked = arrivalCheck_.GetCheck() == ui::BST_CHECKED;
  arrivalDays_.put_Enabled(checked);
  if (owner_.TabStop(kTabStopCheck) == 1)
    owner_.SetTabStop(kTabStopDays, checked ? 1 : 2);
}

void CSalesDlg::SetFocusItem(int32_t item) {
  if (item == chokfocus::kHonorific) {
    owner_.FocusReported(item, 0);
    honorific_.SetFocus();
  } else if (item == chokfocus::kArrivalCheck) {
    owner_.FocusReported(item, 6254);
    arrivalCheck_.SetFocus();
  } else if (item == chokfocus::kArrivalDays) {
    owner_.FocusReported(item, 0);
    arrivalDays_.SetFocus();
  }
}

void CSalesDlg::SaveToRecord(CChokInfo& info) {
  info.honorific = honorific_.get_Text();
  info.deliveryDays = arrivalCheck_.GetCheck() == ui::BST_CHECKED
                          ? LeadingNumber(arrivalDays_.get_Text())
                          : int16_t{-1};
}

void CSalesDlg::OnHonorificReference() {
  components::IMasterReader* reader = owner_.Reader(1);
  if (reader == nullptr)
    return;
  ui::CWaitCursor wait;
  owner_.OpenReference(*reader, reference_, *this, kHonorifics, honorific_.get_Text());
}

ui::LRESULT CSalesDlg::OnReferenceAnswer(ui::WPARAM wParam, ui::LPARAM lParam) {
  const ado::RecordsetPtr chosen =
      ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (chosen && ui::HwndFromParam(wParam) == reference_.GetSafeHwnd()) {
    chosen->MoveFirst();
    const com::Variant name = chosen->GetValue("NTaniMei");
    honorific_.put_Text(name.vt() == com::VT_BSTR ? name.bstr() : std::string());
    honorific_.SetFocus();
  }
  return 0;
}

}  // namespace nuvclient
