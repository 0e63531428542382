/*
 * Builds a check box for each offered switch, fills the boxes from the profile and writes them
 * back on OK. The constructor and OnCreateControls walk kInputSwitches with the same bit test, so
 * keys_[i] belongs to boxes_[i]; loading and saving rely on that pairing, and the two tests must
 * change together.
 */
#include "platform/components/screens/InputConfigDialog.h"

#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/win/Profile.h"

namespace components {
namespace {

constexpr char kProfile[] = "NUVO.CFG";
constexpr char kSection[] = "NInpConfig";
constexpr int32_t kFirstBoxId = 1100;

}  // namespace

InputConfigDialog::InputConfigDialog(int32_t flags) : flags_(flags) {
  for (const InputSwitch& s : kInputSwitches) {
    // Flags of 5 offer the switches at bits 0 and 2.
    if ((static_cast<uint32_t>(flags_) >> s.bit) & 1U)
      keys_.push_back(s.key);
  }
}

std::vector<std::string> InputConfigDialog::OfferedKeys() const {
  return std::vector<std::string>(keys_.begin(), keys_.end());
}

void InputConfigDialog::OnCreateControls() {
  std::vector<std::vector<ui::CWnd*>> rows;
  int32_t id = kFirstBoxId;
  for (const InputSwitch& s : kInputSwitches) {
    if (((static_cast<uint32_t>(flags_) >> s.bit) & 1U) == 0)
      continue;
    auto box = std::make_unique<ui::CButton>();
    box->Create(s.caption, ui::BS_AUTOCHECKBOX, {}, this, id++);
    // Three boxes to a row: seven make rows of 3, 3 and 1.
    if (rows.empty() || rows.back().size() == 3)
      rows.emplace_back();
    rows.back().push_back(box.get());
    boxes_.push_back(std::move(box));
  }
  ok_.Create("OK", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
  cancel_.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
  rows.push_back({&ok_, &cancel_});
  LayoutRows(rows);
}

bool InputConfigDialog::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("入力機能の設定");
  for (size_t i = 0; i < boxes_.size(); ++i) {
    // A key missing from the profile reads as 0, so its box starts unchecked.
    const bool on = win::GetPrivateProfileInt(kSection, keys_[i], 0, kProfile) != 0;
    boxes_[i]->SetCheck(on ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  }
  return true;
}

void InputConfigDialog::OnOK() {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    // Only offered switches are written; the others keep their stored values.
    win::WritePrivateProfileString(kSection, keys_[i],
                                   boxes_[i]->GetCheck() == ui::BST_CHECKED ? "1" : "0", kProfile);
  }
  EndDialog(ui::IDOK);
}

}  // namespace components
