// CResultDlg: the counts of the check pass, from which the user starts the transfer pass, opens
// this run's error list, or stops. The transfer button is off while there are errors or nothing
// to import.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace transfer {

class CResultDlg : public ui::CNUVODialog {
 public:
  // Opens a file for the user; false when it cannot.
  using FileOpener = std::function<bool(const std::string& path)>;

  CResultDlg(int32_t read, int32_t errors, int32_t excluded, int32_t acceptable,
             std::string errorListPath, FileOpener opener);

  // IDOK: the transfer button; IDCANCEL otherwise.
  int32_t RunModal();

  ui::CButton transfer_;
  ui::CButton errorList_;
  ui::CButton cancel_;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;

 private:
  void OnShowErrorList();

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
