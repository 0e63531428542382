// The stock and order-backlog balances a slip moves (StockBalanceComponent), and on top of them
// the arrangement figures NZmsZai2 and NZmsHzan2 of goods that belong to an estimate's
// arrangement: purchase orders made from an estimate add their goods to NZmsHzan2; purchase slips
// that receive such an order add their lines of their own to NZmsZai2 and consume the
// arrangement's material lines (NJucdHaraiRuikei and NZmsZai2 of the material). The rules are at
// the top of NDfRegistStockBalance.cpp.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Hands the whole slip to the stock component (switch -1 lets the slip's effect in, 0 takes it
// back), then the arrangement deltas of kinds 85 and 10. Rows of an order kind (80, 85) move no
// backlog here, only a purchase order's arrangement deltas: the backlog follows the order's lines
// (framework::OrderBacklog), and so do the arrangement figures of the purchase orders the sales
// roads take over (ArrangementFigures, NDfRegistArrangementFigures.h), which therefore do not call
// this with an order kind. A purchase slip's line that takes over an order line counts through
// that line (what it received is the order line's NJucdRuikei), so only its lines of their own
// count here. Answers the last component call's result (non-negative). A component that cannot
// be created refuses with NDFREG_E_CREATE_IF; a component's failure is its COM error.
com::HRESULT UpdateStockBalance(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                                ado::Recordset& details, std::string_view programClass,
                                int16_t vendorType, int16_t stockSwitch);

// Whether UpdateStockBalance of a new slip counts the estimate's stored slips, its own among them
// (a reflected purchase slip made by arrangement of an estimate consumes the materials): then it
// runs only once the slip is written.
bool CountsStoredSlip(int16_t slipKind, ado::Recordset& header);

// Whether the slip belongs to an estimate: kind 10, purchase order `orderId` made from an
// estimate; kind 30, the purchase slip with old id `sourceOldId` names an estimate (then
// `estimateId` and `quantity`, its first goods line's quantity, are set). Answers 1 or 0;
// `quantity` is 0 unless set.
int16_t FindEstimateLink(const RegistCall& call, int16_t slipKind, int32_t orderId,
                         int32_t sourceOldId, com::Currency& quantity, int32_t& estimateId);

// One arrangement delta of a product in a warehouse: NZmsZai2 += `stock`, NZmsHzan2 += `backlog`
// (switch -1), or taken back (switch 0). Answers the component's result.
com::HRESULT ApplyArrangementDelta(const RegistCall& call, int32_t product, int32_t warehouse,
                                   com::Currency stock, com::Currency backlog, int16_t stockSwitch);

// The reflected purchase slips (current and past tables) of estimate `estimateId` other than
// `ownOldId`; a new slip (`ownOldId` 0) does not count the first one found.
int32_t CountEstimateSlips(const RegistCall& call, int32_t estimateId, int32_t ownOldId);

}  // namespace nuvndfregist::regist
