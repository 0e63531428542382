// CChumonDlg: how purchase-order forms are issued (注文書の発行方法): a form at each
// registration or not, to the printer or the custom output, the form style, the product code
// and the items printed; and the page setup of the form. The settings are the area's, section
// "P5240", in both modes of the screen. OK writes only what the dialog loaded: a dialog whose
// initialisation stopped (no print engine) closes without writing, and a style list with
// nothing selected keeps the stored style.
#pragma once

#include <cstdint>

#include "client/common/ButtonEx.h"
#include "client/common/NuvButton.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace com {
class ComError;
}

namespace j5240 {

class CChumonDlg : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kTemplateId = 19024;
  static constexpr int32_t kIssueEachTime = 19149;
  static constexpr int32_t kPrint = 19207;
  static constexpr int32_t kCustomOutput = 19208;
  static constexpr int32_t kStyle = 19150;
  static constexpr int32_t kItems = 19153;
  static constexpr int32_t kProductCode = 19154;
  static constexpr int32_t kOk = 19077;
  static constexpr int32_t kCancel = 19078;
  static constexpr int32_t kPageSetup = 19157;

  explicit CChumonDlg(ui::CWnd* parent = nullptr);

  // Whether the settings were loaded (the initialisation went to its end).
  bool loaded() const { return loaded_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool OnHelpInfo(ui::HELPINFO* info) override;

 private:
  void UpdateControlStates();
  void LayOut();
  void LoadSettings();
  void SaveSettings();
  void OnClickOk();
  void OnPageSetup();
  void ShowComError(const com::ComError& error);
  void Status(int32_t number);

  components::PrintSetupPtr printSetup_;
  bool loaded_ = false;

  nuvclient::CButtonEx issueEachTime_;
  ui::CButton outputGroup_;
  nuvclient::CButtonEx print_;
  nuvclient::CButtonEx custom_;
  ui::CButton styleGroup_;
  ui::CComboBox style_;
  ui::CButton itemsGroup_;
  ui::CCheckListBox items_;
  ui::CStatic productLabel_;
  ui::CComboBox productCode_;
  nuvclient::CNuvButton ok_;
  nuvclient::CNuvButton cancel_;
  nuvclient::CNuvButton pageSetup_;
};

}  // namespace j5240
