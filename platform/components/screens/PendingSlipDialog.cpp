/*
 * Shows the found slips in a modal list and hands back a copy of the one picked. Choose runs the
 * dialog; OnInitDialog fills the list in the order of slips_, so a list index is also an index
 * into slips_. OnOK keeps that index in chosen_, which Choose reads once the dialog has ended.
 */
#include "platform/components/screens/PendingSlipDialog.h"

#include <cstdio>

namespace components {
namespace {

constexpr int32_t kListId = 1001;

const char* TitleOf(int32_t kind) {
  switch (kind) {
    case 1:
      return "未処理の見積伝票";
    case 2:
      return "未処理の受注伝票";
    default:
      return "未処理の出荷伝票";
  }
}

// The date is a yyyymmdd integer taken apart by division: 20240305 gives 2024, 03 and 05.
std::string LineOf(const PendingSlipListComponent::Slip& slip) {
  char text[64];
  std::snprintf(text, sizeof text, "%8d  %04d/%02d/%02d%s", slip.number, slip.date / 10000,
                slip.date / 100 % 100, slip.date % 100, slip.pending ? "" : "  (処理済)");
  return text;
}

}  // namespace

PendingSlipDialog::PendingSlipDialog(int32_t kind,
                                     std::vector<PendingSlipListComponent::Slip> slips,
                                     ui::HWND owner, ui::HWND anchor)
    : ui::CDialog(0, ui::CWnd::FromHandle(owner)),
      kind_(kind),
      slips_(std::move(slips)),
      anchor_(anchor) {
  OnControl(ui::LBN_DBLCLK, kListId, [this] { OnOK(); });
}

std::optional<PendingSlipListComponent::Slip> PendingSlipDialog::Choose() {
  // The range check also covers OK on an empty list, where no line is selected.
  if (DoModal() != ui::IDOK || chosen_ < 0 || chosen_ >= static_cast<int32_t>(slips_.size()))
    return std::nullopt;
  return slips_[static_cast<size_t>(chosen_)];
}

void PendingSlipDialog::OnCreateControls() {
  list_.Create(0, {}, this, kListId);
  ok_.Create("OK", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
  cancel_.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
  LayoutRows({{&list_}, {&ok_, &cancel_}});
}

bool PendingSlipDialog::OnInitDialog() {
  SetWindowText(TitleOf(kind_));
  for (const auto& slip : slips_)
    list_.AddString(LineOf(slip));
  if (!slips_.empty())
    list_.SetCurSel(0);
  // Below the button that opened the list.
  if (ui::CWnd* anchor = ui::CWnd::FromHandle(anchor_)) {
    ui::CRect at;
    anchor->GetWindowRect(&at);
    MoveWindow(at.left, at.bottom, 320, 260);
  }
  list_.SetFocus();
  return false;
}

void PendingSlipDialog::OnOK() {
  // The selection is read before EndDialog, while the list still exists.
  chosen_ = list_.GetCurSel();
  EndDialog(ui::IDOK);
}

}  // namespace components
