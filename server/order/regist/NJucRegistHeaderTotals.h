// The stored header totals of an order slip are what its written lines give
// (framework/OrderTotals.h), never what the client sent: the server writes the lines itself (an
// empty tax line goes, a tax line takes a product and a tax code), so a client cannot know them
// in advance, and the slips taken from the order, its lists and the sales and shipment servers
// rewriting it all read the header.
#pragma once

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// Writes the totals of `lines` (the built NJucd rows) into the header's current row and updates
// it; the cursors stay. NJUCREG_E_DITL_INFO with the screens' text 1805 when the amount, or the
// amount with the tax, lies outside ±9,999,999,999.
void SetHeaderTotals(const OrderCall& call, ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvnjucregist::regist
