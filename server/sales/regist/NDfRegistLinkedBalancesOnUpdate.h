// The linked order, purchase order or shipment slip of a reflected slip replaced by a new
// version follows the difference between the two versions, not the whole new slip. (The update
// road no longer calls this: it takes the stored version's effects back whole, from whichever
// slip it named, and applies the new version as it stands, so a changed or dropped link leaves
// nothing behind; NDfRegistUpdate.h.) Unlike the
// insert road it ignores the lines' instructions, never releases, deletes or renumbers order
// lines, and can open a finished order line again. The words (delivered total, open remainder,
// finish type, stock rows) are those of NDfRegistLinkedBalances.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// `replacedId` is the NDfhID of the version being replaced, whose lines are still stored. Answers
// the last layout creation's code, or S_OK on the order road.
com::HRESULT UpdateLinkedSlipsOnUpdate(const RegistCall& call, int32_t replacedId,
                                       ado::Recordset& header, ado::Recordset& lines,
                                       std::string_view programClass, int16_t vendorType);

// The order road's balances of a new version: each stored goods line of version `replacedId`
// that takes over an order line of order `orderId` and is still in `lines` moves the order
// line's sold total by the difference (the stored quantity in the new line's decimals); a line
// that reaches its quantity is finished (beyond it the quantity grows to what was delivered,
// refused on an approved order), one that falls below it is open again. A stored line no
// longer in `lines` gives its quantity back. Changed lines go to `applyRows` with the backlog
// consumed, given-back lines to `revertRows` with the quantity given back. `changed` becomes 1
// when a line's quantity was raised (an order received then gets its tax lines anew). A
// cancelled order (NJuchCloseDate) refuses a change or a removal with NDFREG_E_DITL_INFO. No
// stored order header or no order lines: nothing.
com::HRESULT ApplyOrderLinesOnUpdate(const RegistCall& call, int16_t orderKind, int32_t orderId,
                                     int32_t replacedId, std::string_view programClass,
                                     int16_t vendorType, ado::Recordset& lines,
                                     ado::Recordset& revertRows, ado::Recordset& applyRows,
                                     int32_t& changed);

}  // namespace nuvndfregist::regist
