// The detail lines of a slip refreshed from the current masters: every line the client sent
// becomes one row of the layout "NDfID", in the same order, its columns copied and those that
// mirror a master taken anew as valid on the slip date. Quantities, prices, amounts and tax
// figures are carried over as typed: nothing is recomputed.
//
//   result columns                     refreshed from              when the master gives none
//   NDfNSmsmScd                        the product (its three      ""
//                                        class periods hold, or it
//                                        is of kind 4)
//   NDfNSmsmZkbn, Komi, ReducedTax…    the product                 the client's
//   NDfNEmsCode (goods lines, kind     the warehouse               the warehouse "0000" (its
//     other than 70)                                                 id replaces NDfNEmsSoOldID)
//   NDfAccCode, AccName, AccLongName   the account (when not 0)    ""
//   NDfTaxCodeKbn (kinds 50, 10)       the tax code master         the client's
//   NDfLink1Code and its three names   kind 20 the customer, 60    "" and the client's names
//                                        the supplier, with their
//                                        periods (when not 0)
//   NDfPj1..3 ID, Code, Name           the call's project cache    0 and "" (always on kinds
//                                                                    other than 10 to 60)
//
// Lines of kinds 20 and 60 and tax lines (NDfMkbn 7) keep the product and warehouse codes as
// typed. On a sales slip (first line of kind 50) with an arrival date that is set and differs
// from the slip date, only the products and warehouses also valid on the arrival date count.
// Products and warehouses are read with one list query each for the whole slip.
#pragma once

#include <cstdint>

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist::latest {

// Appends one row to `result` (an empty "NDfID" layout) per line of `lines` and answers S_OK.
// `date` is the header's NDfhYmd1, `arrival` its NDfhYmd3 (0 when not set). REQUIRES: the call's
// project cache holds the slip's projects. Refusals: NDFREG_E_CREATE_IF when the product,
// warehouse, account, customer or supplier master reader (or the employee master reader of a
// period check) cannot be created; the tax code master's creation failure and every component
// or recordset failure are raised as COM errors. Rows added before a failure stay in `result`.
com::HRESULT RefreshDetailLines(ReadCall& call, ado::Recordset& result, ado::Recordset& lines,
                                int32_t date, int32_t arrival);

}  // namespace nuvndfregist::latest
