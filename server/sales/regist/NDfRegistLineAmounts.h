// The currency arithmetic on the order-received and shipment rows linked to a sales slip (its
// model is at the top of NDfRegistLineAmounts.cpp). The operations read and update the current
// row they are given; they write no table. Amounts in proportion to a quantity divide by a
// quantity; a quantity of 0 leaves the amount it scales unscaled, so a line without a quantity
// never stops a registration.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Line amounts are held within ± this (CalcLineAmount); order totals beyond ± this are stored as
// it.
inline constexpr int64_t kMaxAmount = 9'999'999'999;

// The outstanding amount of an order line row (NJucdZan).
com::Currency CalcOrderLine(const RegistCall& call, const ado::Recordset& orderLine);
// The in-transit amount of a shipment line row, outer tax included (NSykdSekisouGaku).
com::Currency CalcShipmentLine(const RegistCall& call, const ado::Recordset& shipmentLine);
// The amount of `quantity` at `unitPrice`, or the reference amount scaled by quantity /
// reference quantity when the price is 0; with neither a price nor a reference quantity, the
// reference amount's size with the quantity's sign (as it is for a quantity of 0). Rounded by
// the company setting of the kind and held within -kMaxAmount .. kMaxAmount.
com::Currency CalcLineAmount(const RegistCall& call, int16_t slipKind, com::Currency quantity,
                             com::Currency unitPrice, com::Currency referenceQuantity,
                             com::Currency referenceAmount);
// Recomputes the order line row's amount (and for kind 80 cost, selling amount, tax and profit)
// for its current NJucdSuryo; updates the row in place.
void RecalcOrderAmounts(const RegistCall& call, int16_t slipKind, com::Currency referenceQuantity,
                        int32_t referenceDate, ado::Recordset& orderHeader,
                        ado::Recordset& orderLine);
// Recomputes NJuchKingaku1..3 of the order header row from its lines as every order's header
// totals are (framework/OrderTotals.h), the limit with the total's sign when they lie beyond it;
// updates the row.
void CalcOrderTotals(ado::Recordset& orderHeader, ado::Recordset& orderLines);

}  // namespace nuvndfregist::regist
