// The line step of a sales slip built from a source slip: every source line that can be taken
// over becomes one new line of the layout "NDfID", in the source's order, numbered NDfEda 0, 1,
// ... without gaps.
//
//   source kind        lines   done flag      delivered quantity                links
//   90 estimate        NMitd   none           none (all is taken)               none
//   80 order received  NJucd   NJucdSumiFlg   NJucdRuikei + NJucdHaraiRuikei    NDfNJucdID
//   85 purchase order  NJucd   NJucdSumiFlg   NJucdRuikei                       NDfNJucdID
//   25 shipment        NSykd   NSykdSumiFlg   NSykdRuikei + NSykdRuikei2        NDfNJucdID
//                                                                                 (its order's),
//                                                                                 NDfNSykdID
//
// Done lines (flag 1) and consumption-tax lines (kind 7) are skipped. A line is taken only when
// its product is valid on the new slip's date NDfhYmd1 (and, unless the product is of kind 4, in
// all three classification periods), a shipment goods line's warehouse is valid then, and each
// of its projects is known and started by then; the first line that fails stops the step with
// NDfhResult 1 in the new header, the lines before it kept. A goods line of an order or estimate
// whose warehouse is no longer valid takes the product's warehouse, or the default "0000". The
// quantity of a goods line of an order or shipment becomes what is still open, its cases and
// amounts recomputed for it. The tax rules are NDfReadSourceTax's.
//
// Products and warehouses are read with one list query each for the whole source slip; nothing
// is written to the database.
#pragma once

#include <cstdint>

#include "platform/com/HResult.h"
#include "server/sales/read/NDfReadFwd.h"

namespace nuvndfregist {

// Appends the taken lines to `result` (an empty "NDfID" layout) and answers S_OK, also when it
// stopped on a line that cannot be taken over (NDfhResult 1 in `header`). `header` is the new
// header on its row (NDfhMotoDenpYmd written here), `sourceHeader` the source header on its
// first row. REQUIRES: the call's project cache holds the source's projects. Refusals:
// NDFREG_E_CREATE_IF when the product, classification code, tax rate or company settings
// component cannot be created; every other failure passes as a COM error, the lines added
// before it left in `result`.
com::HRESULT BuildLinesFromSource(ReadCall& call, int16_t kind, ado::Recordset& header,
                                  const ado::Recordset& sourceHeader, ado::Recordset& sourceLines,
                                  ado::Recordset& result);

}  // namespace nuvndfregist
