// CTankakeDlg: 単価等の掛率計算. The clerk picks one of the product's seven reference prices and
// a rate in percent; on IDOK Result() is price x rate / 100, in Currency. The caller rounds it
// to the line's decimals.
//
//   CTankakeDlg dialog;
//   dialog.SetInputs({choice, rateTenths, prices, decimals});
//   dialog.SetCostAllowed(mayShowCost);
//   if (dialog.DoModal() == ui::IDOK) ... dialog.Result()
//
// User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/common/NuvButton.h"
#include "client/common/NuvEdit.h"
#include "client/common/StaticCaption.h"
#include "platform/com/Currency.h"
#include "platform/ui/Button.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CTankakeDlg : public ui::CNUVODialog {
 public:
  static constexpr int32_t kPrices = 7;  // standard, selling 1 to 5, cost
  static constexpr int16_t kStandard = 0;
  static constexpr int16_t kCost = 6;
  static constexpr int32_t kRadioFirst = 19153;
  static constexpr int32_t kRateEdit = 19119;
  static constexpr int32_t kOkButton = 19100;
  static constexpr int32_t kCancelButton = 19101;

  struct Inputs {
    int16_t choice = kStandard;  // 0 standard, 1 to 5 selling price, 6 cost
    int16_t rateTenths = 0;      // 855 is 85.5 %
    std::array<com::Currency, kPrices> prices{};
    int16_t priceDecimals = 0;  // 0 to 2
  };

  CTankakeDlg();

  void SetInputs(const Inputs& inputs) { inputs_ = inputs; }
  void SetCostAllowed(bool allowed) { costAllowed_ = allowed; }
  // After IDOK.
  com::Currency Result() const { return result_; }

  // A price as shown: no grouping, padded to `decimals` (0 to 2) places.
  static std::string FormatPrice(com::Currency price, int16_t decimals);
  // The starting rate (tenths of a percent) as shown: 850 "85.0", 855 "85.5".
  static std::string FormatRate(int16_t rateTenths);
  // The rate text once the clerk leaves it: "" "0.0", a whole number with ".0".
  static std::string NormaliseRate(const std::string& typed);
  // price x rate / 100; nullopt when it does not fit a Currency.
  static std::optional<com::Currency> Compute(com::Currency price, const std::string& rate);

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool OnHelpInfo(ui::HELPINFO* info) override;

 private:
  void Layout();
  void ShowPrices();
  int16_t CheckedChoice() const;
  void OnClickOk();
  ui::LRESULT OnFocusMoveKey(ui::WPARAM from, ui::LPARAM keys);
  void ShowChoiceStatus();

  Inputs inputs_;
  bool costAllowed_ = false;
  com::Currency result_;

  ui::CButton group_;
  std::array<ui::CButton, kPrices> radios_;
  std::array<CStaticCaption, kPrices> priceTexts_;
  ui::CStatic rateCaption_;
  CNuvEdit rateEdit_;
  ui::CStatic percent_;
  CNuvButton ok_;
  CNuvButton cancel_;
};

}  // namespace nuvclient
