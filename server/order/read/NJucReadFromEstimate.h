// Building an order slip from an estimate (the body of GetNJucNMit): the estimate header (NMith)
// and its lines (NMitd) are read, the screen's header is copied into a new header and overwritten
// with the estimate's fields (NJucReadEstimateHeader), one order line is built per estimate line
// (NJucReadEstimateLines), one tax line per tax group is added (NJucReadBuiltTax) and the lines
// are summed into the header's totals (NJucReadSlipTotals). Nothing is written to the database:
// the screen registers the slip later.
//
// NJuchResult of the built header says whether the slip may be taken over: 0 built; 1 refused (a
// project of the estimate's header or lines, or a product, not valid at the slip date, more lines
// than a slip holds, or no line to take over). A refusal is no failure.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

// The built slip: one header row (layout "NJuchResult") and its lines (layout "NJucdID"; none
// when the take-over is refused before the lines), each on its first row. The caller owns both.
struct BuiltSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// Builds the slip from the estimate of kind `estimateKind` numbered `estimateNumber`, or, for
// number 0, the one whose id is the screen header's NJuchNMithID. `screenHeader` is read at its
// current row; it changes only when an estimate header project refuses the take-over (its
// NJuchResult becomes 1).
//
// Refusals: NJUCREG_E_RSCOUNT "レコードセットにレコードがありません。" without a screen header
// row; NJUCREG_E_CREATE_IF when a component cannot be created; NJUCREG_E_CREATE_SCHEMA when an
// empty layout cannot be made; the refusals of the header and line steps. An estimate that does
// not exist fails as the recordset's COM error (no current record), as does every failing
// component or recordset call.
BuiltSlip BuildFromEstimate(const OrderCall& call, int16_t estimateKind, int32_t estimateNumber,
                            ado::Recordset* screenHeader);

}  // namespace nuvnjucregist::read
