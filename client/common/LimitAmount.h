// CLimitAmount: 取引限度額チェック. Shows the four figures of the server's credit-limit check and
// asks the clerk whether to register the slip anyway. It shows the server's open limit as given,
// never recomputing it from the other three.
//
//   CLimitAmount dialog(&pluginModule);          where the grid layout IDR_TBL_LA lives
//   dialog.SetAmounts({yosin, zan, szan, amount});
//   dialog.SetDlgFontInfo(info);
//   dialog.DoModal()    IDOK "続行する"; IDCANCEL any other way out
//
// User-interface thread.
#pragma once

#include "client/common/NuvButton.h"
#include "client/common/NuvTbl2.h"
#include "platform/com/Currency.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CLimitAmount : public ui::CNUVODialog {
 public:
  static constexpr int32_t kContinueButton = 19184;
  static constexpr int32_t kBackButton = 19185;
  static constexpr int32_t kMessage = 19186;
  static constexpr int32_t kAmountsGrid = 19187;

  // The figures of the server's answer (LimitYosin, LimitZan, LimitSZan, LimitAmount).
  struct Amounts {
    com::Currency cyYosin;   // credit limit (A)
    com::Currency cyZan;     // receivable balance (B)
    com::Currency cySZan;    // consignment balance (C)
    com::Currency cyAmount;  // the limit still open, as the server worked it out
  };

  explicit CLimitAmount(const ui::ResourceModule* tables);

  void SetAmounts(const Amounts& amounts) { amounts_ = amounts; }
  // The grid as shown (for the caller's checks of what the clerk saw).
  const CNuvTbl2& AmountsGrid() const { return grid_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;

 private:
  void Layout();
  void ShowAmounts();

  const ui::ResourceModule* tables_;
  Amounts amounts_;
  ui::CStatic message_;
  CNuvButton back_;
  CNuvButton continue_;
  CNuvTbl2 grid_;
};

}  // namespace nuvclient
