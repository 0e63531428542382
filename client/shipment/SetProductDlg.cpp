/*
 * Gives the shared set dialog this screen's caption and shipment-kind expansion.
 */
#include "client/shipment/SetProductDlg.h"

namespace j9460 {

CSetSyohinDlg::CSetSyohinDlg()
    : nuvclient::CSetSyohinDlg(Setting{"販売出荷伝票", SalesFrontExpansion(kShipmentKind)}) {}

}  // namespace j9460
