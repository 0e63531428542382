// CSetSyohinDlg of the shipment screen: セット商品の入力, its boxes captioned for this screen and
// its sets expanded by the sales slip front for a shipment slip (kind 25). A set the server
// answers with a result other than 0 closes the dialog with no lines and no message of its own.
//
//   CSetSyohinDlg dialog;
//   dialog.m_lRefDateTo = ...; dialog.m_nFreeLines = ...; dialog.m_lSlipDate = ...;
//   dialog.m_rsCondition = <layout "NSmsmOldID", one row>;
//   if (dialog.DoModal() == ui::IDOK) ... dialog.m_aLines[0 .. m_nLines)
//
// User-interface thread.
#pragma once

#include <cstdint>

#include "client/common/SetProductDlg.h"

namespace j9460 {

class CSetSyohinDlg : public nuvclient::CSetSyohinDlg {
 public:
  static constexpr int32_t kDialogId = 1040;
  static constexpr int32_t kHelpId = 19007;
  static constexpr int16_t kShipmentKind = 25;

  CSetSyohinDlg();
};

}  // namespace j9460
