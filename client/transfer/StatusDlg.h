// CStatusDlg: the check pass in a small modeless progress dialog. It prepares the run's transfer
// file, checks every line and counts them; cancel (the button, Escape, the window's close) stops
// after the current line.
#pragma once

#include <cstdint>

#include "client/common/NuvButton.h"
#include "client/transfer/CheckPass.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Static.h"

namespace transfer {

class CHanyoBase;

class CStatusDlg : public ui::CNUVODialog {
 public:
  explicit CStatusDlg(CHanyoBase& slipType);

  // Creates the dialog without a parent and shows it.
  bool CreateAndShow();
  // The check pass; true when the import stops (the file could not be prepared, or cancel).
  bool RunCheckPass();
  // Stops the pass after the current line, as キャンセル(C) does.
  void RequestStop() { cancelRequested_ = true; }
  const CheckCounts& Counts() const { return counts_; }
  int32_t Total() const { return total_; }

  nuvclient::CNuvButton cancel_;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  // Escape and the window's close stop the pass as the cancel button does; the dialog stays on
  // the screen until the pass has ended. Enter does nothing.
  void OnOK() override {}
  void OnCancel() override { RequestStop(); }

 private:
  bool ShowProgress(int32_t count);

  CHanyoBase& slipType_;
  CheckCounts counts_;
  int32_t total_ = 0;
  bool cancelRequested_ = false;
  ui::CStatic text_;
  ui::CProgressCtrl progress_;
};

}  // namespace transfer
