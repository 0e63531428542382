// CSearchDlg: 条件指示, the conditions the sales slip form finds stored slips by: slip class,
// sales dates, slip numbers, customer code and name, product code and name, arrival date (none,
// without a date, or a range), input period, input user, and approval or reflection state. It
// works on a copy of the form's SlipSearchCondition; on IDOK the caller reads condition() back.
// The texts travel as they were typed: the server compares them as values, never as SQL.
//
//   CSearchDlg dialog(view);
//   dialog.SetCondition(form's condition); dialog.m_refDate = sales date; ...
//   if (dialog.DoModal() == ui::IDOK) ... dialog.condition()
//
// Whether the input period was in use at the last OK is kept per area as SEARCH_CHECK of
// section J6360. User-interface thread.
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
#include "client/sales/SlipDivisions.h"
#include "client/sales/SlipSearchCondition.h"
#include "client/slipkit/SearchDialogParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {
class CNUVOMaster2;
}

namespace j6360 {

class CSearchDlg : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kTemplateId = 19020;
  static constexpr int32_t kDivision = 19003, kDivisionName = 19004;
  static constexpr int32_t kSalesFrom = 19130, kSalesTo = 19131, kNumbers = 19132;
  static constexpr int32_t kCustomerCode = 19013, kCustomerRef = 19014, kCustomerName = 19135;
  static constexpr int32_t kProductCode = 19136, kProductRef = 19137, kProductName = 19138;
  static constexpr int32_t kArrivalNone = 19156, kArrivalRange = 19154, kArrivalEmpty = 19155;
  static constexpr int32_t kArrivalFrom = 19133, kArrivalTo = 19134;
  static constexpr int32_t kInputPeriod = 19105, kInputFrom = 19144, kInputTo = 19145;
  static constexpr int32_t kAllUsers = 19147, kChosenUser = 19148, kUserName = 19082;
  static constexpr int32_t kUserSelect = 19149;
  static constexpr int32_t kAllSlips = 19153, kApproved = 19247, kNotApproved = 19248;
  static constexpr int32_t kReflected = 19243, kNotReflected = 19245;
  static constexpr int32_t kOk = 19100, kCancel = 19101;

  explicit CSearchDlg(ui::CWnd* opener);
  ~CSearchDlg() override;

  void SetCondition(const SlipSearchCondition& condition) { condition_ = condition; }
  const SlipSearchCondition& condition() const { return condition_; }

  // Set by the caller before DoModal.
  int32_t m_refDate = 0;   // the reference date of the master windows
  int16_t m_eraDates = 0;  // 1: dates in the era form
  int32_t m_customerCodeLength = 0;
  bool m_customerFillZero = false;
  int32_t m_productCodeLength = 0;
  bool m_productFillZero = false;
  int32_t m_startValue = SlipSearchCondition::kFromNewest;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool PreTranslateMessage(ui::MSG* msg) override;

 private:
  void CreateMasters();
  void Layout();
  void InitControls();
  void ShowConditions();
  void CollectConditions();
  void OnClickOk();
  void OnInputPeriod();
  void OnArrivalMode(int32_t id);
  void SelectUsers(bool all);
  void OpenCustomerRef();
  void OpenProductRef();
  void OpenUserRef();
  ui::LRESULT OnReferenceSelected(ui::WPARAM wParam, ui::LPARAM lParam);
  void ShowDivisionName();
  void Report(const std::string& text) const;
  slipkit::SlipRangeControls Range();
  slipkit::StateRadios States();
  slipkit::UserChoice Users();

  SlipSearchCondition condition_;
  std::string chosenUser_;
  std::unique_ptr<nuvclient::CNUVOMaster2> customers_;
  std::unique_ptr<nuvclient::CNUVOMaster2> products_;
  std::unique_ptr<nuvclient::CNUVOMaster2> users_;
  SlipDivisions divisions_;

  std::array<ui::CStatic, 7> labels_;
  ui::CStatic divisionName_, userName_;
  std::array<ui::CStatic, 3> tildes_;
  nuvclient::CNuvEdit division_, customerCode_, customerName_, productCode_, productName_;
  nuvclient::CNuvDateTimeCtrl salesFrom_, salesTo_, arrivalFrom_, arrivalTo_, inputFrom_, inputTo_;
  nuvclient::CNuvNumSet numbers_;
  nuvclient::CNuvButton customerRef_, productRef_, userSelect_, ok_, cancel_;
  nuvclient::CRadioGroupBox arrivalGroup_, userGroup_, stateGroup_;
  ui::CButton inputGroup_;
  nuvclient::CButtonEx arrivalNone_, arrivalRange_, arrivalEmpty_, inputPeriod_, allUsers_,
      chosenUserRadio_, allSlips_, approved_, notApproved_, reflected_, notReflected_;
};

}  // namespace j6360
