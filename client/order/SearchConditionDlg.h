// CSearchDlg (dialog 19020, 条件指示): the conditions the order screen finds stored slips by:
// slip dates, slip numbers, partner code and name, product code and name, an input period, the
// input user, and the reflection or approval state. The captions follow the mode (受注 or 発注);
// the partner reference lists customers (order received) or suppliers (purchase order). It works
// on a copy of the caller's SlipSearchCondition; on IDOK the caller reads condition() back. The
// texts travel as typed, cut to their fields: the server compares them as values.
//
// Whether the input period was in use at the last OK is kept per area as SEARCH_CHECK of the
// mode's section (J5240 or P5240). User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "client/common/ButtonEx.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvNumSet.h"
#include "client/common/RadioGroupBox.h"
#include "client/order/SlipSearchCondition.h"
#include "client/slipkit/SearchDialogParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {
class CNUVOMaster2;
}

namespace j5240 {

class CSearchDlg : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kTemplateId = 19020;
  static constexpr int32_t kDateFrom = 19127, kDateTo = 19128, kNumbers = 19130;
  static constexpr int32_t kPartnerCode = 19131, kPartnerRef = 19132, kPartnerName = 19133;
  static constexpr int32_t kProductCode = 19134, kProductRef = 19135, kProductName = 19136;
  static constexpr int32_t kInputPeriod = 19138, kInputFrom = 19139, kInputTo = 19141;
  static constexpr int32_t kAllUsers = 19143, kChosenUser = 19144, kUserName = 19145;
  static constexpr int32_t kUserSelect = 19146;
  static constexpr int32_t kAllSlips = 19209, kReflected = 19211, kNotReflected = 19212;
  static constexpr int32_t kApproved = 19215, kNotApproved = 19216;
  static constexpr int32_t kOk = 19077, kCancel = 19078;
  static constexpr int32_t kNumberMax = 99999999;

  // `orderReceived` chooses the captions and masters; `caption` titles the dialog's boxes.
  CSearchDlg(bool orderReceived, std::string programId, std::string caption);
  ~CSearchDlg() override;

  void SetCondition(const SlipSearchCondition& condition) { condition_ = condition; }
  const SlipSearchCondition& condition() const { return condition_; }

  // Set by the caller before DoModal.
  int32_t m_refDate = 0;   // the reference date of the master windows
  int16_t m_eraDates = 0;  // 1: dates in the era form
  int32_t m_partnerCodeLength = 0;
  bool m_partnerFillZero = false;
  int32_t m_productCodeLength = 0;
  bool m_productFillZero = false;
  int32_t m_idBound = 0;  // the search starts below this slip id

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool PreTranslateMessage(ui::MSG* msg) override;

 private:
  void LoadMasters();
  void PlaceControls();
  void SetUpControls();
  void ShowCondition();
  void TakeCondition();
  void OnOk();
  void OnInputPeriod();
  void OnUsers(bool all);
  void OpenPartners();
  void OpenProducts();
  void OpenUsers();
  ui::LRESULT OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam);
  void Warn(const std::string& text) const;
  void NothingToShow() const;
  slipkit::StateRadios States();
  slipkit::UserChoice Users();
  const char* section() const { return orderReceived_ ? "J5240" : "P5240"; }

  bool orderReceived_;
  std::string programId_;
  std::string caption_;
  SlipSearchCondition condition_;
  std::string chosenUser_;
  std::unique_ptr<nuvclient::CNUVOMaster2> partners_;
  std::unique_ptr<nuvclient::CNUVOMaster2> products_;
  std::unique_ptr<nuvclient::CNUVOMaster2> users_;

  std::array<ui::CStatic, 6> labels_;
  std::array<ui::CStatic, 2> tildes_;
  ui::CStatic userName_;
  nuvclient::CNuvEdit partnerCode_, partnerName_, productCode_, productName_;
  nuvclient::CNuvDateTimeCtrl dateFrom_, dateTo_, inputFrom_, inputTo_;
  nuvclient::CNuvNumSet numbers_;
  nuvclient::CNuvButton partnerRef_, productRef_, userSelect_, ok_, cancel_;
  nuvclient::CRadioGroupBox userGroup_, stateGroup_;
  ui::CButton inputGroup_;
  nuvclient::CButtonEx inputPeriod_, allUsers_, chosenUserRadio_, allSlips_, approved_,
      notApproved_, reflected_, notReflected_;
};

}  // namespace j5240
