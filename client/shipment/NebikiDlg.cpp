/*
 * Gives the shared discount dialog this screen's caption and settings section.
 */
#include "client/shipment/NebikiDlg.h"

namespace j9460 {

CNebikiDlg::CNebikiDlg(ui::CWnd* opener)
    : nuvclient::CNebikiDlg(opener, {"販売出荷伝票", "J9460"}) {}

}  // namespace j9460
