/*
 * Feeds the shared stock inquiry dialog with the shipment front's figures, and turns the kind of
 * line and the opening key into the dialog's restrictions and start field.
 */
#include "client/shipment/StockInquiryDlg.h"

#include "client/slipkit/Components.h"
#include "platform/ui/Messages.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace j9460 {

CZaikoDlg::CZaikoDlg(const ui::ResourceModule* tables)
    : nuvclient::CZaikoDlg(tables, {"販売出荷伝票", "J9460"}) {}

nuvclient::CZaikoDlg::Figures CZaikoDlg::FetchFigures() const {
  const auto front = slipkit::CreateComponent<nuvnsykregist::INUVONSykRegistWrap>(
      nuvnsykregist::kClsidNUVONSykRegistWrap);
  com::IDispatch* answer = nullptr;
  const com::HRESULT hr = front->GetNSykDispZaiko(m_lNSmsmOldID, m_lNEmsOldID, m_lDate, &answer);
  return FiguresOf(hr, answer);
}

bool CZaikoDlg::OnInitDialog() {
  // An expansion line keeps only the figure it was opened for.
  m_bRestricted = m_bExpansionLine;
  m_bRestrictedToCases = m_bExpansionLine && m_nOpenKey == ui::VK_RIGHT;
  // Any other key leaves the start item as the base class has it.
  if (m_nOpenKey == ui::VK_RIGHT)
    m_nStartItem = 40;
  else if (m_nOpenKey == ui::VK_DOWN)
    m_nStartItem = 41;
  // Called last, so that the base start-up finds the restrictions and the start item already set.
  return nuvclient::CZaikoDlg::OnInitDialog();
}

}  // namespace j9460
