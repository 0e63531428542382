// 着荷日の設定: the dialog that asks a checklist clerk for one arrival date. A date the rules
// (ArrivalDateRules.h) refuse is warned about and corrected in the control, and the dialog stays;
// OK (the button or F5) ends it with the date, Escape or the cancel button without. When no date
// can pass, the dialog says why and ends as cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/checklist/ArrivalDateRules.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace j6361 {

class CSetTyakunibi : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kTemplateId = 1034;
  static constexpr int32_t kDateId = 1060;
  static constexpr int32_t kOkId = 1061;
  static constexpr int32_t kCancelId = 1062;

  // What the dialog reads of the screen: the company's dates (the term end it reads itself when
  // `readTermEnd` is set), the era form of dates, and the warning box with the screen's caption.
  struct Context {
    ArrivalDateLimits limits;
    bool readTermEnd = true;
    bool eraDates = false;
    int32_t initialDate = 0;
    std::function<void(int32_t message, const std::string& text)> warn;
  };

  explicit CSetTyakunibi(Context context);

  // The date that passed the check (valid after IDOK).
  int32_t acceptedDate() const { return accepted_; }
  nuvclient::CNuvDateTimeCtrl& dateControl() { return date_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool PreTranslateMessage(ui::MSG* msg) override;

 private:
  // True when the control's date passes; otherwise warned and corrected (or the dialog ended).
  bool Validate(int32_t date);
  void OnOk();
  void Layout();

  Context context_;
  int32_t accepted_ = 0;
  ui::CStatic label_;
  nuvclient::CNuvDateTimeCtrl date_;
  nuvclient::CNuvButton ok_;
  nuvclient::CNuvButton cancel_;
};

}  // namespace j6361
