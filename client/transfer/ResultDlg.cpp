/*
 * Shows the counts of a check pass in a modal dialog and hands the user's choice back as the
 * result of RunModal. The constructor ties the button clicks to their handlers, and RunModal gives
 * the base its ids and font before the loop starts. OnCreateControls makes the controls without
 * positions, so it has to run before OnInitDialog, which places them, fills in the counts and
 * picks the focus. The status line and the F1 help share one mapping from button to message,
 * TextOf.
 */
#include "client/transfer/ResultDlg.h"

#include <cstdio>
#include <filesystem>

#include "client/common/ControlMessages.h"
#include "client/common/MessageBoxes.h"
#include "client/transfer/ButtonIcons.h"
#include "client/transfer/FileOpener.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/controls/ButtonControl.h"

namespace transfer {

namespace {

constexpr ui::UINT kResultDialogId = 19004;
constexpr int32_t kTransferId = 19048;
constexpr int32_t kErrorListId = 19002;
constexpr int32_t kResultCancelId = 19043;
// These ids, kValueIds, kResultLabels and the counts array in OnInitDialog share one index: 0
// read, 1 acceptable, 2 errors, 3 excluded. Reorder them together.
constexpr int32_t kResultLabelIds[] = {19045, 19046, 19047, 19049};
constexpr int32_t kValueIds[] = {19055, 19056, 19057, 19058};
constexpr const char* kResultLabels[] = {"読み込み件数", "受入可能件数", "エラー件数",
                                         "受入除外件数"};
constexpr const char* kResultCaption = "汎用データの受入";
// The status line the dialog base draws along the bottom.
constexpr int32_t kStatusId = 19059;
constexpr int32_t kMsgTransfer = 1689;
constexpr int32_t kMsgErrorList = 1690;
constexpr int32_t kMsgCancel = 3826;

std::string Count(int32_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d件", static_cast<int>(value));
  return text;
}

}  // namespace

CResultDlg::CResultDlg(int32_t read, int32_t errors, int32_t excluded, int32_t acceptable,
                       std::string errorListPath, FileOpener opener, ui::CWnd* owner)
    : ui::CNUVODialog(0, owner),
      read_(read),
      errors_(errors),
      excluded_(excluded),
      acceptable_(acceptable),
      errorListPath_(std::move(errorListPath)),
      opener_(std::move(opener)) {
  OnEventDo<ui::ButtonEvents::Click>(kTransferId, [this] { EndDialog(ui::IDOK); });
  OnEventDo<ui::ButtonEvents::Click>(kResultCancelId, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::ButtonEvents::Click>(kErrorListId, [this] { OnShowErrorList(); });
  OnMessage(nuvclient::NUVM_BUTTONFOCUS, &CResultDlg::OnButtonFocus);
}

int32_t CResultDlg::RunModal() {
  // The constructor passes 0 to the base, so the real dialog id goes in here, together with the
  // status line's id, ahead of DoModal.
  ui::CDlgFontInfo info;
  info.dialogId = kResultDialogId;
  info.statusId = kStatusId;
  info.font = ui::GetDefaultGuiFont();
  SetDlgFontInfo(info);
  return DoModal();
}

void CResultDlg::OnCreateControls() {
  for (int32_t i = 0; i < 4; ++i) {
    labels_[i].Create(kResultLabels[i], ui::SS_LEFT, {}, this, kResultLabelIds[i]);
    values_[i].Create("", ui::SS_RIGHT, {}, this, kValueIds[i]);
  }
  transfer_.Create("転送する(&A)...", 0, {}, this, kTransferId);
  errorList_.Create("ログファイルの表示(&L)...", 0, {}, this, kErrorListId);
  cancel_.Create("キャンセル(&C)", 0, {}, this, kResultCancelId);
}

bool CResultDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText(kResultCaption);
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  // Screen order, which differs from the constructor's parameter order (read, errors, excluded,
  // acceptable).
  const int32_t counts[] = {read_, acceptable_, errors_, excluded_};
  for (int32_t i = 0; i < 4; ++i) {
    // Rows are one and a half cells apart and are computed from i each time, so integer rounding
    // does not add up: with h = 15 the rows start at 15, 37 and 60.
    labels_[i].MoveWindow(w, h + i * 3 * h / 2, 8 * w, 3 * h / 2);
    values_[i].MoveWindow(10 * w, h + i * 3 * h / 2, 5 * w, 3 * h / 2);
    values_[i].SetWindowText(Count(counts[i]));
  }
  transfer_.MoveWindow(16 * w, h, 14 * w, 3 * h / 2);
  errorList_.MoveWindow(16 * w, 3 * h, 14 * w, 3 * h / 2);
  cancel_.MoveWindow(16 * w, 5 * h, 14 * w, 3 * h / 2);
  SetDialogSize(31 * w, 9 * h);
  GiveButtonIcon(transfer_, 215);
  GiveButtonIcon(errorList_, 214);
  GiveButtonIcon(cancel_, 144);
  // Having no errors is not enough: a file whose lines were all excluded has 0 acceptable and
  // leaves the button off.
  const bool transferable = errors_ <= 0 && acceptable_ > 0;
  transfer_.EnableWindow(transferable);
  // The keyboard starts on what the clerk does next: the transfer, else the error list.
  (transferable ? static_cast<ui::CWnd&>(transfer_) : static_cast<ui::CWnd&>(errorList_))
      .SetFocus();
  // False because the focus has already been set here and the dialog should not move it.
  return false;
}

int32_t CResultDlg::TextOf(int32_t controlId) {
  switch (controlId) {
    case kTransferId:
      return kMsgTransfer;
    case kErrorListId:
      return kMsgErrorList;
    case kResultCancelId:
      return kMsgCancel;
    default:
      return 0;
  }
}

ui::LRESULT CResultDlg::OnButtonFocus(ui::WPARAM wParam, ui::LPARAM) {
  const ui::CWnd* from = ui::CWnd::FromHandle(ui::HwndFromParam(wParam));
  // Text id 0 covers both a window that was not found and a control without a text, and the status
  // line then keeps what it shows.
  if (const int32_t text = from != nullptr ? TextOf(from->GetDlgCtrlID()) : 0; text != 0) {
    const std::string whole = nvoresource::MessageText(text);
    // The status line takes the first line of the message, while the help shows it whole. Without
    // a line break, find gives npos and substr returns the full text.
    SetStatusWindowText(whole.substr(0, whole.find('\n')));
  }
  return 0;
}

bool CResultDlg::OnHelpInfo(ui::HELPINFO* info) {
  if (info == nullptr || info->iContextType != ui::HELPINFO_WINDOW)
    return true;
  ui::CWnd* control = ui::CWnd::FromHandle(info->hItemHandle);
  if (const int32_t text = control != nullptr ? TextOf(control->GetDlgCtrlID()) : 0; text != 0)
    ShowContextHelp(nvoresource::MessageText(text), control);
  return true;
}

void CResultDlg::OnShowErrorList() {
  // An opener that was never set is handled like one that failed, by falling through to the box.
  if (opener_ && opener_(errorListPath_))
    return;
  // The clerk can still go there: the box names the folder.
  nuvclient::ShowWarningBox(GetSafeHwnd(), kResultCaption,
                            nvoresource::MessageText(kMsgCannotOpenLog) + "\n" +
                                std::filesystem::path(errorListPath_).parent_path().string());
}

}  // namespace transfer
