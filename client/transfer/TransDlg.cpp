#include "client/transfer/TransDlg.h"

#include <cstdio>

#include "client/common/MessageBoxes.h"
#include "client/transfer/ButtonIcons.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/TransferPass.h"
#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/win/Clock.h"

namespace transfer {

namespace {

constexpr ui::UINT kTransDialogId = 19006;
constexpr int32_t kTransTextId = 19042;
constexpr int32_t kTransProgressId = 19049;
constexpr int32_t kTransLabelIds[] = {19050, 19051};
constexpr int32_t kCountIds[] = {19052, 19053};
constexpr int32_t kOkId = 19054;
constexpr int32_t kTransCancelId = 19055;
constexpr uint32_t kTransLinePauseMs = 10;
constexpr const char* kTransCaption = "汎用データの受入";

std::string Formatted(const char* format, int32_t a, int32_t b) {
  char text[128];
  std::snprintf(text, sizeof text, format, static_cast<int>(a), static_cast<int>(b));
  return text;
}

}  // namespace

CTransDlg::CTransDlg(CHanyoBase& slipType, int32_t total, ui::CWnd* owner)
    : ui::CNUVODialog(0, owner), slipType_(slipType), total_(total) {
  slipType_.ResetCounters();
  OnEventDo<ui::ButtonEvents::Click>(kOkId, [this] { OnOK(); });
  OnEventDo<ui::ButtonEvents::Click>(kTransCancelId, [this] { cancelRequested_ = true; });
  OnMessage(kMsgRunPass, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
    RunTransferPass();
    return 0;
  });
}

int32_t CTransDlg::RunModal() {
  ui::CDlgFontInfo info;
  info.dialogId = kTransDialogId;
  info.font = ui::GetDefaultGuiFont();
  SetDlgFontInfo(info);
  return DoModal();
}

void CTransDlg::OnCreateControls() {
  progressLabel_.Create("ファイルデータ転送中", ui::SS_LEFT, {}, this, kTransTextId);
  progress_.Create(0, {}, this, kTransProgressId);
  labels_[0].Create("成功伝票件数:", ui::SS_LEFT, {}, this, kTransLabelIds[0]);
  labels_[1].Create("失敗伝票件数:", ui::SS_LEFT, {}, this, kTransLabelIds[1]);
  counts_[0].Create("0件", ui::SS_RIGHT, {}, this, kCountIds[0]);
  counts_[1].Create("0件", ui::SS_RIGHT, {}, this, kCountIds[1]);
  ok_.Create("OK", 0, {}, this, kOkId);
  cancel_.Create("キャンセル(&C)", 0, {}, this, kTransCancelId);
}

bool CTransDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText(kTransCaption);
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  progressLabel_.MoveWindow(w, h, 30 * w, 3 * h / 2);
  progress_.MoveWindow(w, 3 * h, 30 * w, 3 * h / 2);
  for (int32_t i = 0; i < 2; ++i) {
    labels_[i].MoveWindow(w, 5 * h + i * 3 * h / 2, 8 * w, 3 * h / 2);
    counts_[i].MoveWindow(9 * w, 5 * h + i * 3 * h / 2, 5 * w, 3 * h / 2);
  }
  ok_.MoveWindow(24 * w, 6 * h, 7 * w, 3 * h / 2);
  cancel_.MoveWindow(24 * w, 6 * h, 7 * w, 3 * h / 2);
  SetDialogSize(32 * w, 9 * h);
  progress_.SetStep(1);
  progress_.SetPos(0);
  progress_.SetRange32(0, total_);
  GiveButtonIcon(ok_, 148);
  GiveButtonIcon(cancel_, 144);
  ok_.ShowWindow(ui::SW_HIDE);
  ShowProgressText(0);
  // The keyboard is on the cancel button while the pass runs (never on a label).
  cancel_.SetFocus();
  PostMessage(kMsgRunPass);
  return false;
}

// Enter (the default button) closes the dialog only once the pass has ended.
void CTransDlg::OnOK() {
  if (finished_)
    EndDialog(cancelRequested_ ? ui::IDCANCEL : ui::IDOK);
}

// Escape and the window's close: while the pass runs they cancel it as the button does; once it
// has ended they close the dialog as OK does.
void CTransDlg::OnCancel() {
  if (finished_) {
    OnOK();
    return;
  }
  cancelRequested_ = true;
}

void CTransDlg::ShowProgressText(int32_t count) {
  progressText_ = Formatted(
      count == total_ ? "ファイルデータ転送終了 ( %d/%d )" : "ファイルデータ転送中 ( %d/%d )",
      count, total_);
  progressLabel_.SetWindowText(progressText_);
  if (count != 0 && count <= total_)
    ShowCounts();
}

void CTransDlg::ShowCounts() {
  counts_[0].SetWindowText(Formatted("%d件", slipType_.Registered(), 0));
  counts_[1].SetWindowText(Formatted("%d件", slipType_.Failures(), 0));
}

bool CTransDlg::StepProgress(int32_t count) {
  progress_.StepIt();
  ShowProgressText(count);
  ui::Application::ProcessEvents();
  win::Sleep(kTransLinePauseMs);
  // The session ending stops the pass as cancel does.
  if (ui::Application::Quitting())
    cancelRequested_ = true;
  return cancelRequested_;
}

void CTransDlg::RunTransferPass() {
  TransferPass pass(slipType_);
  if (!pass.Start()) {
    problems_.push_back(pass.ErrorText());
    ShowEnd();
    return;
  }
  bool cancelled = cancelRequested_;
  while (!cancelled && pass.Step())
    cancelled = StepProgress(pass.Count());
  pass.Finish(cancelled);
  if (!pass.ErrorText().empty())
    problems_.push_back(pass.ErrorText());
  for (const auto& failure : pass.FailureMessages())
    problems_.push_back(failure);
  // A cancelled pass too shows what it stored until the clerk closes the dialog, and where it
  // stopped.
  if (cancelled) {
    progressText_ = Formatted("%d行目で転送を中止しました。", pass.Count(), 0);
    progressLabel_.SetWindowText(progressText_);
  }
  ShowCounts();
  // The session is ending: the stop is logged, nobody is left to read the counts.
  if (ui::Application::Quitting()) {
    finished_ = true;
    EndDialog(ui::IDCANCEL);
    return;
  }
  ShowEnd();
}

void CTransDlg::ShowEnd() {
  finished_ = true;
  if (!problems_.empty()) {
    // One box for all: a pass with many failures asks for one click, not one per line.
    constexpr size_t kShown = 10;
    std::string text;
    for (size_t i = 0; i < problems_.size() && i < kShown; ++i)
      text += (i == 0 ? "" : "\n") + problems_[i];
    nuvclient::ShowWarningBox(GetSafeHwnd(), kTransCaption, text);
  }
  cancel_.EnableWindow(false);
  cancel_.ShowWindow(ui::SW_HIDE);
  ok_.EnableWindow(true);
  ok_.ShowWindow(ui::SW_SHOW);
  progress_.EnableWindow(false);
  ok_.SetFocus();
}

}  // namespace transfer
