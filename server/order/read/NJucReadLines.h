// The detail lines of an order slip as the screen receives them (layout "NJucdID"): one output row
// per given line, in the given order, the line's own values carried and the fields that mirror
// masters taken as valid at the slip date. Two roads share the rules:
//
//   field                         stored slip (ReadDetailLines)    screen slip (RefreshDetailLines)
//   NJucdNSmsmScd                 product's code; "" without a     kind 7: the line's; else the
//                                   product at the date              product's while it is valid
//                                                                    at the date, else ""
//   NJucdNSmsmZkbn                product's (0 on a kind-7 line);  kind 7: the line's; else the
//                                   0 without a product              product's, else the line's
//   NJucdNSmsmKomi, ReducedTax…   product's; 0 without one         kind 7: 0; else the product's,
//                                                                    else the line's
//   NJucdNEmsCode                 kind 0: the warehouse's code, or the default warehouse "0000"
//                                   (its id then replaces NJucdNEmsSoOldID; without one the id
//                                   stays and the code is ""); kind 7: "" (stored) or the
//                                   line's (screen); other kinds: "" (stored) or the line's
//   NJucdTaxCodeKbn               slip kind 80: the kind of NJucdTaxCode in the tax code master
//                                   (screen: a code the master does not know keeps the line's
//                                   kind); other kinds 0
//   NJucdJHZan                    0                                the line's
//   NJucdPj1..3 ID, Code, Name    the project cache (a stored id that is no 4-byte integer, or
//                                   not cached, gives 0, "", "")
//   every other field             the line's value
//
// A product that is valid on the stored road is simply one the product list answers for the
// date; the screen road checks the three class periods itself, since the screen's line may name
// a product the clerk chose for another date. Products and warehouses come from one list query
// each for the whole slip.
#pragma once

#include <cstdint>

#include "platform/com/HResult.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

// Appends to `result` (an empty "NJucdID" layout) one row per row of `stored` (the slip's stored
// lines, query 2009); `header` is the filled header record on its row (NJuchYmd1, NJuchDkbn).
// REQUIRES: `projects` holds the slip's projects. Answers S_OK. NJUCREG_E_CREATE_IF when the
// product or warehouse list cannot be created; any other failure (the tax code master included)
// is raised as its COM error and leaves `result` partly filled. A slip without lines answers no
// row.
com::HRESULT ReadDetailLines(const OrderCall& call, const framework::CPJManager& projects,
                             ado::Recordset& result, ado::Recordset& stored,
                             const ado::Recordset& header);

// The same for the lines a screen holds (`screen`, layout "NJucdID"), refreshed for `slipDate`;
// the tax code master is read when the first line's NJucdDkbn is 80. Failures as above.
com::HRESULT RefreshDetailLines(const OrderCall& call, const framework::CPJManager& projects,
                                ado::Recordset& result, ado::Recordset& screen, int32_t slipDate);

}  // namespace nuvnjucregist::read
