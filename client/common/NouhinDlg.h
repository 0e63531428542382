// CNouhinDlg: 納品書の発行方法. How delivery notes are issued in the clerk's area: each time a
// slip is registered or not, to the printer or to custom output, the form style and its line
// counts, the company name, the direct-delivery address, the remarks comment, fifteen
// print-or-not items and four code or remark choices. The print command prints by them too, so
// they are open to change whether a note is issued each time or not; the company names offered
// are those the company holds. It reads DeliveryNoteSettings of its
// program id (SetProgramId; the sales slip screen's "J6360" when none is given) when it opens and
// writes every key on OK; cancel writes nothing. The page-setup button asks the print engine's
// page setup of that screen.
//
// User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/common/ButtonEx.h"
#include "client/common/DeliveryNoteSettings.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvEdit.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CNouhinDlg : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kTemplateId = 19017;
  static constexpr int32_t kStatusLine = 19001;
  static constexpr int32_t kIssueEachTime = 19107;
  static constexpr int32_t kPrint = 19153;
  static constexpr int32_t kCustomOutput = 19239;
  static constexpr int32_t kStyle = 19108;
  static constexpr int32_t kContinuousLines = 19109;
  static constexpr int32_t kSheetLines = 19113;
  static constexpr int32_t kCompanyName = 19110;
  static constexpr int32_t kAddress = 19111;
  static constexpr int32_t kComment = 19112;
  static constexpr int32_t kItems = 19180;
  static constexpr int32_t kProductCode = 19117;
  static constexpr int32_t kLineRemark = 19122;
  static constexpr int32_t kLineRemarkNew = 19124;
  static constexpr int32_t kSlipNumber = 19123;
  static constexpr int32_t kOk = 19100;
  static constexpr int32_t kCancel = 19101;
  static constexpr int32_t kPageSetup = 19102;
  static constexpr int32_t kStyles = 16;

  // The style flags (GetStyleFlags).
  enum StyleFlag : uint32_t {
    kCustomerStyle = 0x001,
    kContinuous = 0x002,
    kSingleSheet = 0x004,
    kChainStore = 0x008,
    kCustom = 0x010,
    kOlderForms = 0x020,
    kNewerForms = 0x040,
    kTwoPart = 0x080,
    kThreePart = 0x100,
    kFewerLines = 0x200,
    kMoreLines = 0x400,
  };

  CNouhinDlg();

  // The style list's index and the stored style code; any other value converts to 0.
  static int32_t StyleIndexToCode(int32_t index);
  static int32_t StyleCodeToIndex(int32_t code);
  // The flags of the choices shown now.
  uint32_t GetStyleFlags() const;
  const DeliveryNoteSettings& settings() const { return settings_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool OnHelpInfo(ui::HELPINFO* info) override;

 private:
  void RegisterHandlers();
  void LayOut();
  void FillLists();
  void FillCompanyNames();
  void SelectCompanyName(int32_t choice);
  static std::string CompanyName(int32_t number);
  void ShowSettings();
  void ApplyStyleFlags(uint32_t flags);
  void EnableItems(uint32_t flags);
  void FillSheetLines(uint32_t flags);
  void FillLineRemarkNew(uint32_t flags);
  void OnStyleChanged();
  void OnIssueEachTime();
  void OnSelchangeContinuousLines();
  void OnStatusRefresh();
  void OnClickOk();
  void OnClickPageSetup();
  void ReadControls();
  void ReportError(const com::ComError& error);
  void Status(int32_t number);

  DeliveryNoteSettings settings_;
  // The stored company-name choice (n_cmb_shamei) of each entry of the list.
  std::vector<int32_t> nameChoices_;
  components::PrintSetupPtr printSetup_;

  CButtonEx issueEachTime_;
  ui::CButton outputGroup_;
  CButtonEx print_;
  CButtonEx custom_;
  ui::CButton formGroup_;
  ui::CStatic styleLabel_, continuousLabel_, sheetLabel_, companyLabel_;
  ui::CComboBox style_, continuousLines_, sheetLines_, companyName_;
  CButtonEx address_;
  ui::CButton commentGroup_;
  CNuvEdit comment_;
  ui::CButton itemsGroup_;
  ui::CCheckListBox items_;
  ui::CStatic productLabel_, remarkLabel_, remarkNewLabel_, numberLabel_;
  ui::CComboBox productCode_, lineRemark_, lineRemarkNew_, slipNumber_;
  CNuvButton ok_;
  CNuvButton cancel_;
  CNuvButton pageSetup_;
};

}  // namespace nuvclient
