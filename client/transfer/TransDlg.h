// CTransDlg: the transfer pass in a modal dialog. It starts the pass once it is on the screen
// (message 2026 to itself), shows the progress and the counts of registered and failed slips, and
// offers OK when the pass has ended. While the pass runs, キャンセル(C), Escape and the window's
// close all cancel it: the pass stops after the current line (the slip under construction is not
// registered), writes its log, and the dialog says at which line it stopped and shows the counts
// of what was stored until OK. The dialog stays on the screen (and modal) until the pass has ended.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/common/NuvButton.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Static.h"

namespace transfer {

class CHanyoBase;

class CTransDlg : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kMsgRunPass = 2026;

  // `total`: the acceptable lines of the check pass.
  // `owner`: the window the dialog stands over (the screen's view), null for none.
  CTransDlg(CHanyoBase& slipType, int32_t total, ui::CWnd* owner = nullptr);
  // IDOK after a finished pass, IDCANCEL after a cancelled one.
  int32_t RunModal();
  // The pass was cancelled (it has ended, or ends after the current line).
  bool Cancelled() const { return cancelRequested_; }

  // What the pass had to say: a log that could not be written, failures raised by the slip
  // type's operations (shown at the end of the pass).
  const std::vector<std::string>& Problems() const { return problems_; }
  const std::string& ProgressText() const { return progressText_; }
  // The pass has ended and the dialog waits for OK.
  bool Finished() const { return finished_; }

  nuvclient::CNuvButton ok_;
  nuvclient::CNuvButton cancel_;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void RunTransferPass();
  bool StepProgress(int32_t count);
  void ShowProgressText(int32_t count);
  void ShowCounts();
  void ShowEnd();

  CHanyoBase& slipType_;
  int32_t total_;
  bool cancelRequested_ = false;
  bool finished_ = false;
  std::string progressText_;
  std::vector<std::string> problems_;
  ui::CStatic progressLabel_;
  ui::CProgressCtrl progress_;
  ui::CStatic labels_[2];
  ui::CStatic counts_[2];
};

}  // namespace transfer
