// CResultDlg: the counts of the check pass, from which the user starts the transfer pass, opens
// this run's error list, or stops. The transfer button is off while there are errors or nothing
// to import. A button that gets the focus puts what it does in the status line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/common/NuvButtonEx.h"
#include "client/transfer/FileOpener.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace transfer {

class CResultDlg : public ui::CNUVODialog {
 public:
  // `owner`: the window the dialog stands over (the screen's view), null for none.
  CResultDlg(int32_t read, int32_t errors, int32_t excluded, int32_t acceptable,
             std::string errorListPath, FileOpener opener, ui::CWnd* owner = nullptr);

  // IDOK: the transfer button; IDCANCEL otherwise.
  int32_t RunModal();

  nuvclient::CNuvButtonEx transfer_;
  nuvclient::CNuvButtonEx errorList_;
  nuvclient::CNuvButtonEx cancel_;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  // F1 on one of the buttons shows what it does.
  bool OnHelpInfo(ui::HELPINFO* info) override;

 private:
  void OnShowErrorList();
  // The text of a button's status line and help; 0 for another control.
  static int32_t TextOf(int32_t controlId);
  ui::LRESULT OnButtonFocus(ui::WPARAM wParam, ui::LPARAM lParam);

  int32_t read_;
  int32_t errors_;
  int32_t excluded_;
  int32_t acceptable_;
  std::string errorListPath_;
  FileOpener opener_;
  ui::CStatic labels_[4];
  ui::CStatic values_[4];
};

}  // namespace transfer
