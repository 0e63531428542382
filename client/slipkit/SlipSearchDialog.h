// The search condition dialog (条件指示) of the slip screens that find their slips by slip date,
// slip number, partner, product, input period, input user and reflection or approval state: the
// order screen's and the shipment screen's. Each screen gives its template and control ids, its
// captions, its masters and the section its input-period switch is kept under. The dialog works on
// a copy of the caller's condition; on IDOK the caller reads condition() back. The texts travel as
// typed, cut to their fields: the servers compare them as bound values, never as SQL.
// User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/common/ButtonEx.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvNumSet.h"
#include "client/common/RadioGroupBox.h"
#include "client/slipkit/SearchCondition.h"
#include "client/slipkit/SearchDialogParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {
class CNUVOMaster2;
}

namespace slipkit {

struct SearchDialogIds {
  ui::UINT templateId;
  std::array<int32_t, 6> labels;
  int32_t dateFrom, dateTo, dateTilde, numbers;
  int32_t partnerCode, partnerRef, partnerName, productCode, productRef, productName;
  int32_t inputGroup, inputPeriod, inputFrom, inputTilde, inputTo;
  int32_t userGroup, allUsers, chosenUser, userName, userSelect;
  int32_t stateGroup, allSlips, reflected, notReflected, approved, notApproved;
  int32_t ok, cancel;
};

struct SearchDialogSetup {
  SearchDialogIds ids;
  std::array<const char*, 6> labels;  // date, number, partner code and name, product code, name
  const char* section;                // of SEARCH_CHECK in the area's file
  std::string programId;
  std::string caption;  // of the dialog's message boxes
  int32_t partnerKind;  // the partner master (67 customers, 68 suppliers)
  const char* partnerColumn;
  // The reference windows' filters of the screen's partners and products.
  std::function<void(nuvclient::CNUVOMaster2&)> filterPartners;
  std::function<void(nuvclient::CNUVOMaster2&)> filterProducts;
};

class SlipSearchDialog : public ui::CNUVODialog {
 public:
  explicit SlipSearchDialog(SearchDialogSetup setup);
  ~SlipSearchDialog() override;

  // The condition shown; its slip id is where the search starts (below it), kept as given.
  void SetCondition(const SearchCondition& condition) { condition_ = condition; }
  // The condition as the clerk confirmed it.
  const SearchCondition& condition() const { return condition_; }

  // Set by the caller before DoModal.
  int32_t m_refDate = 0;   // the reference date of the master windows
  int16_t m_eraDates = 0;  // 1: dates in the era form
  int32_t m_partnerCodeLength = 0;
  bool m_partnerFillZero = false;
  int32_t m_productCodeLength = 0;
  bool m_productFillZero = false;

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
  SlipRangeControls Range();
  StateRadios States();
  UserChoice Users();

  SearchDialogSetup setup_;
  SearchCondition condition_;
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

}  // namespace slipkit
