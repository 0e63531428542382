// The header totals of an order slip the server built: the amounts, the consumption tax and the
// tax included in the amounts, summed from its lines as every order's header totals are
// (framework/OrderTotals.h). Tax lines (line kind 7) carry the slip's tax in NJucdSotozei; every
// other line adds its amount NJucdKingaku and its included tax NJucdUchizei.
#pragma once

namespace ado {
class Recordset;
}

namespace nuvnjucregist::read {

// Sets NJuchKingaku1 (amounts), NJuchKingaku2 (tax; 0 for the tax kind NJuchTax 4) and
// NJuchKingaku3 (included tax) of the header's current row and updates the row. The lines are
// walked through a clone, so their cursor does not move. When amounts and tax together lie
// beyond ±9,999,999,999 the amounts read 9,999,999,999 and both taxes 0, the screen's widest
// total. The recordsets' errors and a sum that leaves the currency range (DISP_E_OVERFLOW) are
// raised as COM errors.
void SetSlipTotals(ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvnjucregist::read
