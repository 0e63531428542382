// The header totals of a slip are what its written lines give, never what the client sent: the
// monthly totals, the journal slip and the statements read them from the header, so a header
// that disagrees with its lines would put figures in the books that no line carries.
//
//   NDfhKingaku1   the amount    the lines' NDfKingaku, tax lines (NDfMkbn 7) left out
//   NDfhKingaku2   the tax       the tax lines' NDfSotozei; 0 under the tax method NDfhTax 4
//   NDfhKingaku3   the included  the included-tax lines' NDfUchizei (NDfMkbn 7, NDfKomi 1: the
//                  tax           tax the server works out per rate, or a tax adjustment's own)
//                                where the slip has any, else the other lines' NDfUchizei
//
// This is the reader's arithmetic for a slip it proposes, but for its cap: an amount whose total
// with the tax reaches 10,000,000,000 (or -10,000,000,000) is refused rather than stored as
// 9,999,999,999.
#pragma once

#include "platform/ado/Recordset.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Writes the three totals of `lines` (an NDf layout, every row a written line) into the
// header's current row and commits it; the cursors of both move. NDFREG_E_DITL_INFO with message
// 1805 when the amount, or the amount with the tax, lies outside ±9,999,999,999.
void SetHeaderTotals(const RegistCall& call, ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvndfregist::regist
