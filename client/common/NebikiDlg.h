// CNebikiDlg: 値引額の逆算. The clerk chooses the slip figure a discount is to bring to a target
// (amount total, tax-included total, gross profit or profit rate), sees its value before the
// discount and types the value wanted after it. The dialog computes nothing: on IDOK the caller
// reads Target() and Result() and works the discount out itself. The kind chosen last is kept
// per area as NEBIKI_DEF of the screen's section (J6360 unless the screen gives its own).
//
//   CNebikiDlg dialog(view);
//   dialog.SetFigures({amount, taxIncluded, grossProfit, profitRate});   before the discount
//   dialog.SetShowProfit(userMaySeeProfit);
//   dialog.SetDlgFontInfo(info);
//   if (dialog.DoModal() == ui::IDOK) ... dialog.Target(), dialog.Result()
//
// A profit rate of exactly 100 % is refused (message 1809): no discount reaches it. User-interface
// thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "client/common/NuvButton.h"
#include "client/common/NuvEdit.h"
#include "client/common/StaticCaption.h"
#include "platform/com/Currency.h"
#include "platform/ui/Button.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CNebikiDlg : public ui::CNUVODialog {
 public:
  enum Kind : int32_t {
    kAmountTotal = 0,
    kTaxIncludedTotal = 1,
    kGrossProfit = 2,
    kProfitRate = 3
  };
  static constexpr int32_t kKinds = 4;
  using Figures = std::array<com::Currency, kKinds>;  // in the order of Kind

  static constexpr int32_t kRadioFirst = 19153;  // one per kind, in the order of Kind
  static constexpr int32_t kTargetEdit = 19112;
  static constexpr int32_t kTargetCaption = 19164;
  static constexpr int32_t kOkButton = 19100;
  static constexpr int32_t kCancelButton = 19101;
  static constexpr int32_t kStatusLine = 19007;

  // What differs between the screens that open the dialog: the caption of its message boxes and
  // the configuration section that keeps the kind chosen last.
  struct Setting {
    const char* caption;
    const char* section;
  };

  explicit CNebikiDlg(ui::CWnd* opener);
  CNebikiDlg(ui::CWnd* opener, Setting setting);

  // The slip's figures before the discount; the profit rate in percent (12.5 is 12.5 %).
  void SetFigures(const Figures& before) { cyFigures_ = before; }
  void SetShowProfit(bool show) { bShowProfit_ = show; }

  // After IDOK: the kind chosen and the value typed for it (the before-value when none was).
  int32_t Target() const { return nTarget_; }
  com::Currency Result() const { return cyResult_; }

  // The text a figure shows in: no grouping, no trailing zero decimals; a whole rate with ".0".
  static std::string FormatAmount(com::Currency value);
  static std::string FormatRate(com::Currency value);
  // The typed text as a figure; text that is no number counts as 0.
  static com::Currency ParseTyped(const std::string& text);

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool OnHelpInfo(ui::HELPINFO* info) override;

 private:
  void Layout();
  void LoadDefaultTarget();
  void SaveDefaultTarget() const;
  void InitButtons();
  void ShowBeforeValues();
  void Select(int32_t kind);
  void OnValueFocusIn();
  void OnValueFocusOut();
  void OnClickOk();
  ui::LRESULT OnFocusMoveKey(ui::WPARAM from, ui::LPARAM keys);
  void ShowKindStatus();

  Setting setting_;
  Figures cyFigures_{};
  Figures cyBefore_{};
  com::Currency cyResult_;
  int32_t nTarget_ = kAmountTotal;
  bool bShowProfit_ = false;

  ui::CButton group_;
  std::array<ui::CButton, kKinds> radios_;
  ui::CStatic beforeHeading_;
  std::array<CStaticCaption, kKinds> beforeValues_;
  ui::CStatic afterHeading_;
  CStaticCaption targetCaption_;
  CNuvEdit targetEdit_;
  ui::CStatic note_;
  CNuvButton ok_;
  CNuvButton cancel_;
};

}  // namespace nuvclient
