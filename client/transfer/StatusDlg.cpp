/*
 * Runs the check pass of a slip type behind a small progress window with a cancel button. The pass
 * runs in a plain loop that pumps pending window events after each step, which is how a click on
 * cancel gets handled while the loop is busy. The window has to be created first, since the loop
 * writes to its controls.
 */
#include "client/transfer/StatusDlg.h"

#include <cstdio>

#include "client/common/MessageBoxes.h"
#include "client/transfer/ButtonIcons.h"
#include "client/transfer/HanyoBase.h"
#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/win/Clock.h"

namespace transfer {

namespace {

constexpr ui::UINT kStatusDialogId = 19002;
constexpr int32_t kStatusTextId = 19042;
constexpr int32_t kStatusCancelId = 19043;
constexpr int32_t kStatusProgressId = 19044;
constexpr uint32_t kStatusLinePauseMs = 10;

}  // namespace

CStatusDlg::CStatusDlg(CHanyoBase& slipType) : slipType_(slipType) {
  OnEventDo<ui::ButtonEvents::Click>(kStatusCancelId, [this] { RequestStop(); });
}

bool CStatusDlg::CreateAndShow() {
  ui::CDlgFontInfo info;
  info.dialogId = kStatusDialogId;
  info.font = ui::GetDefaultGuiFont();
  SetDlgFontInfo(info);
  if (!Create(kStatusDialogId))
    return false;
  ShowWindow(ui::SW_SHOW);
  return true;
}

void CStatusDlg::OnCreateControls() {
  text_.Create("ファイル読み込み中", ui::SS_LEFT, {}, this, kStatusTextId);
  cancel_.Create("キャンセル(&C)", 0, {}, this, kStatusCancelId);
  progress_.Create(0, {}, this, kStatusProgressId);
}

bool CStatusDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("汎用データの受入");
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  // The rows fill 7 cell heights: with h = 16 the text spans 16 to 40, the bar 48 to 72 and the
  // button 80 to 104, of 112.
  text_.MoveWindow(w, h, 20 * w, 3 * h / 2);
  progress_.MoveWindow(w, 3 * h, 20 * w, 3 * h / 2);
  cancel_.MoveWindow(8 * w, 5 * h, 7 * w, 3 * h / 2);
  GiveButtonIcon(cancel_, 144);
  SetDialogSize(22 * w, 7 * h);
  progress_.SetStep(1);
  progress_.SetPos(0);
  // The keyboard is on the cancel button while the pass runs (never on a label).
  cancel_.SetFocus();
  // False keeps the dialog manager from moving the focus set above.
  return false;
}

bool CStatusDlg::ShowProgress(int32_t count) {
  progress_.StepIt();
  char text[64];
  std::snprintf(text, sizeof text, "読み取り件数 %d/%d", static_cast<int>(count),
                static_cast<int>(total_));
  text_.SetWindowText(text);
  ui::Application::ProcessEvents();
  win::Sleep(kStatusLinePauseMs);
  // The session ending stops the pass as cancel does.
  if (ui::Application::Quitting())
    RequestStop();
  return cancelRequested_;
}

// True means cancelled or not started; in the latter case counts_ keeps its former value.
bool CStatusDlg::RunCheckPass() {
  CheckPass pass(slipType_);
  if (!pass.Start()) {
    nuvclient::ShowWarningBox(GetSafeHwnd(), "汎用データの受け入れ", slipType_.GetErrorText());
    return true;
  }
  total_ = pass.Total();
  progress_.SetRange32(0, total_);
  while (pass.Step()) {
    if (ShowProgress(pass.Counts().read))
      break;
  }
  // Reached after a cancel too, so the counts cover the lines read until then.
  pass.Finish();
  counts_ = pass.Counts();
  return cancelRequested_;
}

}  // namespace transfer
