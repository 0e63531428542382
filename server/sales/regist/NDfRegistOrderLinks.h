// The order-received and purchase-order slips (NJuch, NJucd) a sales or purchase slip is made
// from: the quantities its lines carry into the order lines, and the order header that follows
// them. Read through OrderSlipTableComponent and written through its record writer, each changed
// row compared with the stored one (CBOHanCommon::SetFieldsByTable), inside the calling method's
// business call. A component that cannot be created refuses with NDFREG_E_CREATE_IF; a
// component's failure is its COM error.
#pragma once

#include <cstdint>

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Order lines a sales slip's lines move, against order received `orderId` (kind 80; 0: nothing).
// Only lines linked to both an order line and a shipment line count (the shipment took the
// quantity out of the order line's shipped-unsold NJucdHaraiRuikei first). `takeBack` gives the
// quantities back to shipped-unsold; applying moves them to invoiced (NJucdRuikei), a plain line
// only when it closes its order line (NDfSiji not 0) or `approval` is set. Then UpdateOrderSlip.
// No stored order header: nothing is written. Answers S_OK.
com::HRESULT UpdateOrderBalance(const RegistCall& call, int32_t orderId, ado::Recordset& salesLines,
                                std::string_view programClass, int32_t vendorType, bool takeBack,
                                bool approval);
// The same for an update of a shipment-linked sales slip: each stored line's quantity is replaced
// by its new line's (a removed line gives its quantity back). Answers S_OK.
com::HRESULT UpdateOrderBalanceOnUpdate(const RegistCall& call, int32_t orderId,
                                        ado::Recordset& newLines, ado::Recordset& storedLines,
                                        std::string_view programClass, int32_t vendorType);
// Delete of an order-linked slip `slipId`: its stored lines' quantities leave the order lines,
// a raised line giving back what is no longer delivered of it (framework::OrderLineRaises;
// `givenBack` set when one did), each reopened when below its ordered quantity; each order line
// touched is appended to `collected` (order-line layout) with NJucdSuryo = what it gave back. A
// cancelled order (NJuchCloseDate not 0) refuses with NDFREG_E_DITL_INFO. Answers S_OK.
com::HRESULT RevertOrderLines(const RegistCall& call, int16_t orderKind, int32_t orderId,
                              int32_t slipId, std::string_view programClass, int32_t vendorType,
                              ado::Recordset& collected, bool& givenBack);
// Rewrites the order header from its lines: NJuchDenku 1 when every line but tax lines is done,
// the caller's stamps, the totals when `recomputeTotals` is 1. An order left without lines is
// deleted. `headerRow` (an empty order-header layout) receives the stored header. No stored
// header: nothing. Answers S_OK.
com::HRESULT UpdateOrderSlip(const RegistCall& call, int16_t orderKind,
                             std::string_view programClass, int32_t vendorType,
                             int32_t recomputeTotals, int32_t orderId, ado::Recordset& headerRow);
// Purchase-order line `orderLineId`: NJucdHaraiRuikei becomes `quantity` (`replace`) or grows by
// it. A line that is not stored is left alone.
void AddOrderLineHaraiRuikei(const RegistCall& call, int32_t orderLineId, com::Currency quantity,
                             bool replace);

}  // namespace nuvndfregist::regist
