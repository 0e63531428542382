/*
 * Runs the note dialog and reports its outcome through answer_ instead of DoModal's result, since
 * setting and removing both end with IDOK. SetFusen has to come before ShowDialog, because the
 * text is put into the field when the window opens.
 */
#include "client/common/NuvFUDlg.h"

#include "client/common/ValueText.h"

namespace nuvclient {
namespace {

constexpr int32_t kEditId = 1001;
constexpr int32_t kRemoveId = 1002;
constexpr int32_t kStatusId = 1003;

}  // namespace

CNuvFUDlg::CNuvFUDlg(int32_t hasNote) : hasNote_(hasNote != 0) {
  OnCommand(kRemoveId, [this] { Remove(); });
}

void CNuvFUDlg::SetFusen(const com::Variant& text) {
  text_ = ValueText(text);
}

int32_t CNuvFUDlg::ShowDialog(const ui::CFont& font) {
  ui::CDlgFontInfo info;
  info.font = font.IsCreated() ? font : ui::GetDefaultGuiFont();
  info.statusId = kStatusId;
  info.enterAsTab = 0;
  SetDlgFontInfo(info);
  // Reset for each run: cancelling has no handler here that records it, so an earlier answer would
  // otherwise be returned again.
  answer_ = kCancelled;
  DoModal();
  return answer_;
}

void CNuvFUDlg::OnCreateControls() {
  caption_.Create("フセン(&F):", ui::SS_LEFT, {}, this, 1000);
  edit_.Create(ui::ES_LEFT, {}, this, kEditId);
  set_.Create("貼る(&S)", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
  remove_.Create("はがす(&D)", ui::BS_PUSHBUTTON, {}, this, kRemoveId);
  cancel_.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
}

bool CNuvFUDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("フセン");
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  caption_.MoveWindow(w, h, 6 * w, 3 * h / 2);
  edit_.MoveWindow(w, 5 * h / 2, 22 * w, 3 * h / 2);
  set_.MoveWindow(w, 9 * h / 2, 7 * w, 3 * h / 2);
  // Starts at 8.5 cells, half a cell after the first button ends at 8; it ends at 15.5, half a
  // cell before the third.
  remove_.MoveWindow(17 * w / 2, 9 * h / 2, 7 * w, 3 * h / 2);
  cancel_.MoveWindow(16 * w, 9 * h / 2, 7 * w, 3 * h / 2);
  SetDialogSize(24 * w, 15 * h / 2 + h);
  edit_.SetLimitText(kMaxChars);
  edit_.SetWindowText(text_);
  // Selects the whole note, so typing replaces it.
  edit_.SetSel(0, -1);
  remove_.EnableWindow(hasNote_);
  SetStatusWindowText("明細のフセンを30文字以内で入力します。");
  edit_.SetFocus();
  return false;
}

void CNuvFUDlg::OnOK() {
  text_ = edit_.GetWindowText();
  if (text_.empty()) {
    // An empty note is no note.
    answer_ = hasNote_ ? kRemoved : kCancelled;
  } else {
    answer_ = kSet;
  }
  EndDialog(ui::IDOK);
}

void CNuvFUDlg::Remove() {
  // Cleared so that GetFusen gives an empty text after a removal.
  text_.clear();
  answer_ = kRemoved;
  EndDialog(ui::IDOK);
}

}  // namespace nuvclient
