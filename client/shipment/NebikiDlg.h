// CNebikiDlg of the shipment screen: 値引額の逆算 with this screen's box caption, the kind chosen
// last kept as NEBIKI_DEF of section J9460 of the area's configuration file.
//
//   CNebikiDlg dialog(view);
//   dialog.SetFigures({amount, taxIncluded, grossProfit, profitRate});   before the discount
//   dialog.SetShowProfit(userMaySeeProfit);
//   if (dialog.DoModal() == ui::IDOK) ... dialog.Target(), dialog.Result()
//
// User-interface thread.
#pragma once

#include <cstdint>

#include "client/common/NebikiDlg.h"

namespace j9460 {

class CNebikiDlg : public nuvclient::CNebikiDlg {
 public:
  static constexpr int32_t kDialogId = 1033;
  static constexpr int32_t kHelpId = 19004;

  explicit CNebikiDlg(ui::CWnd* opener);
};

}  // namespace j9460
