/*
 * Shows the found addresses in a list box and hands back the one picked. The double click, Enter
 * in the list and the OK button share OnOK, which copies the entry to chosen_ before it ends the
 * dialog.
 */
#include "client/common/AddressLookupDlg.h"

#include <utility>

namespace nuvclient {
namespace {

constexpr int32_t kListId = 1001;

}  // namespace

std::string FormatPostalCode(const std::string& digits) {
  if (digits.size() != 7)
    return digits;
  return digits.substr(0, 3) + "-" + digits.substr(3);
}

CAddressLookupDlg::CAddressLookupDlg(ui::CWnd* parent, std::string searched,
                                     std::vector<PostalAddress> found)
    : ui::CNUVODialog(0, parent), searched_(std::move(searched)), found_(std::move(found)) {
  OnControl(ui::LBN_DBLCLK, kListId, [this] { OnOK(); });
}

void CAddressLookupDlg::OnCreateControls() {
  caption_.Create("", ui::SS_LEFT | ui::SS_NOPREFIX, {}, this, 1000);
  list_.Create(0, {}, this, kListId);
  ok_.Create("OK", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
  cancel_.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
}

bool CAddressLookupDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("住所の検索");
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  // With a cell height of 16 the caption spans 8 to 32, the list 40 to 232 and the buttons 240 to
  // 264, in a dialog 280 high. The list and the cancel button both end at 31 widths.
  caption_.MoveWindow(w, h / 2, 30 * w, 3 * h / 2);
  list_.MoveWindow(w, 2 * h + h / 2, 30 * w, 12 * h);
  ok_.MoveWindow(16 * w, 15 * h, 7 * w, 3 * h / 2);
  cancel_.MoveWindow(24 * w, 15 * h, 7 * w, 3 * h / 2);
  SetDialogSize(32 * w, 17 * h + h / 2);
  caption_.SetWindowText("「" + searched_ + "」の住所:");
  // Rows are added in the order of found_, because OnOK uses the list index directly as the index
  // into it; a sorted list would return the wrong address.
  for (const PostalAddress& a : found_)
    list_.AddString(FormatPostalCode(a.code) + "  " + a.prefecture + a.city);
  list_.SetCurSel(found_.empty() ? -1 : 0);
  list_.SetFocus();
  return false;
}

bool CAddressLookupDlg::PreTranslateMessage(ui::MSG* msg) {
  if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_RETURN &&
      ui::CWnd::FromHandle(msg->hwnd) == &list_) {
    OnOK();
    return true;
  }
  return ui::CNUVODialog::PreTranslateMessage(msg);
}

void CAddressLookupDlg::OnOK() {
  const int32_t index = list_.GetCurSel();
  // Without a selection, as with an empty result, the dialog stays open and chosen_ is untouched.
  if (index < 0 || static_cast<size_t>(index) >= found_.size())
    return;
  chosen_ = found_[static_cast<size_t>(index)];
  EndDialog(ui::IDOK);
}

}  // namespace nuvclient
