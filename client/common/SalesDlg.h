// CSalesDlg: the sales-information page of the direct-delivery destination dialog: the honorific
// printed after the destination's name (typed, or chosen from the honorifics with the reference
// button or F8) and, when "着荷日数を指定" is checked, the days goods take to arrive.
#pragma once

#include <cstdint>

#include "client/common/ChokInfo.h"
#include "client/common/ChokPage.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvEdit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CSalesDlg : public CChokPage {
 public:
  static constexpr ui::UINT kTemplateId = 19057;

  explicit CSalesDlg(CInputChokDlg& owner);

  void SetFocusItem(int32_t item);
  // The honorific, and the arrival days when the box is checked (-1 when not).
  void SaveToRecord(CChokInfo& info);

  CNuvEdit& Honorific() { return honorific_; }
  CNuvButton& ReferenceButton() { return reference_; }
  ui::CButton& ArrivalCheck() { return arrivalCheck_; }
  CNuvEdit& ArrivalDays() { return arrivalDays_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;

 private:
  void WireEvents();
  void OnArrivalClicked();
  void OnHonorificReference();
  ui::LRESULT OnReferenceAnswer(ui::WPARAM wParam, ui::LPARAM lParam);

  ui::CStatic honorificLabel_;
  CNuvEdit honorific_;
  CNuvButton reference_;
  ui::CStatic arrivalLabel_;
  ui::CButton arrivalCheck_;
  CNuvEdit arrivalDays_;
  ui::CStatic daysLabel_;
};

}  // namespace nuvclient
