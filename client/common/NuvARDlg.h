// CNuvARDlg: the result of a bulk approval or withdrawal, one line a slip: its number, slip date,
// input date and what became of it (the server's text, the check that stopped it, or empty when
// it went through). It only shows; closing it changes nothing.
//
//   std::vector<tagAPPROVALRESULT> results = ...;
//   CNuvARDlg::ShowDialog(font, results.data(), count, "一括承認", text, dateMode, 0);
//
// User-interface thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

struct tagAPPROVALRESULT {
  int32_t lDenno = 0;
  int32_t lDate = 0;       // yyyymmdd
  int32_t lInputDate = 0;  // yyyymmdd
  std::string strMessage;
};

class CNuvARDlg : public ui::CNUVODialog {
 public:
  // Modal. `dateMode` 1 shows the dates in Japanese eras; `reserved` is always 0.
  static int32_t ShowDialog(const ui::CFont& font, const tagAPPROVALRESULT* results, int32_t count,
                            std::string_view title, std::string_view text, int16_t dateMode,
                            int32_t reserved);

  // One line of the list as it is shown.
  static std::string LineText(const tagAPPROVALRESULT& result, int16_t dateMode);

  CNuvARDlg(std::vector<std::string> lines, std::string title, std::string text);

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;

 private:
  std::vector<std::string> lines_;
  std::string title_;
  std::string text_;
  ui::CStatic message_;
  ui::CListBox list_;
  ui::CButton close_;
};

}  // namespace nuvclient
