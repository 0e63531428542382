// CZaikoDlg of the shipment screen: 在庫数の照会 of the current detail line, with the figures the
// shipment front answers, the screen's own caption and configuration section. A set's expansion
// line takes either its cases (opened with Right) or its quantity, never both.
//
//   CZaikoDlg dialog(&Resources());
//   dialog.m_nHako = ...; dialog.m_bExpansionLine = ...; dialog.m_nOpenKey = ui::VK_RIGHT;
//   if (dialog.DoModal() == ui::IDOK) ... m_nHako, m_cySuryo, m_nZaikosu, the warehouse
//
// User-interface thread.
#pragma once

#include <cstdint>

#include "client/common/StockInquiryDlg.h"

namespace j9460 {

class CZaikoDlg : public nuvclient::CZaikoDlg {
 public:
  explicit CZaikoDlg(const ui::ResourceModule* tables);

  // Set before DoModal: the line is a set's expansion line, and the key that opened the
  // dialog (Right: the cases, Down or 0: the quantity).
  bool m_bExpansionLine = false;
  int32_t m_nOpenKey = 0;

 protected:
  Figures FetchFigures() const override;
  bool OnInitDialog() override;
};

}  // namespace j9460
