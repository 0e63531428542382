// Writing an order slip's rows through the order slip table component's record writer and the
// order tables' field tables: the header of a new slip (its new id stamped into the header and
// every line), its lines, and the stored lines of a replaced slip brought level with its new ones.
#pragma once

#include <cstdint>

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// Writes the one-row header result; its NJuchID becomes the new id, and so does every line's
// NJucdNHedID. NJUCREG_E_RSCOUNT without a header row, NJUCREG_E_CREATE_IF /
// NJUCREG_E_CREATE_SCHEMA when the writer or the layout cannot be made.
// `together`: as InsertDetailRecords's, the header kept only where its id is known now.
void InsertHeaderRecord(const OrderCall& call, ado::Recordset& header, ado::Recordset& lines,
                        bool together = false);
// Writes every line of the detail result in one writer call (NJUCREG_E_RSCOUNT without lines).
// `together`: the writer keeps them for the table's next use or the commit, with the lines of
// the other orders the same outer call makes (the purchase orders of an arrangement slip).
void InsertDetailRecords(const OrderCall& call, ado::Recordset& lines, bool together = false);
// Makes the stored lines of a slip equal to the detail result: lines with NJucdID 0 inserted,
// lines whose id is stored updated in the columns that differ, stored lines the result lacks
// deleted, in that order. A result line naming an id that is not stored is left out.
// NJUCREG_E_RSCOUNT when the result has no line (nothing is deleted then).
void UpdateDetailRecords(const OrderCall& call, ado::Recordset& lines, ado::Recordset& stored);
// Forgets the images the sales slips taken from order `orderId` keep of its lines (NJucdImage:
// what their delete would put back): a clerk who changes or deletes the order has the last word
// on its lines, which a later delete of such a slip must not write over.
void ForgetOrderImages(const OrderCall& call, int32_t orderId);

}  // namespace nuvnjucregist::regist
