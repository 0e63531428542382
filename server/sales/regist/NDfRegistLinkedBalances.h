// What a reflected sales or purchase slip that takes over the lines of an order received, a
// purchase order or a shipment does to that slip when it is saved: the order lines' sold totals,
// finished lines closed, quantities corrected to what was delivered, lines the slip left out
// released, the order slip renumbered and taxed again; the order backlog and a purchase order's
// arrangement figures follow the order's lines (NDfRegistLinkedRoad.h). Runs under the program
// lock of the linked slip's screen.
//
// Words used here and by the update counterpart (NDfRegistLinkedBalancesOnUpdate), for an order
// line of an order slip of kind K (80 order received, 85 purchase order); sold is NJucdRuikei:
//   delivered total  sold + NJucdHaraiRuikei (shipped, not yet sold) for K 80, else sold
//   open remainder   NJucdSuryo - the delivered total
//   finish type      2 for K 80 with shipped quantities, 50 for K 80, 10 for K 85
//   stock rows       copies of the written order lines whose NJucdSuryo is the order backlog
//                    that moved
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/OrderLineRaises.h"
#include "server/sales/regist/NDfRegistFwd.h"
#include "server/sales/regist/NDfRegistLinkedSlips.h"

namespace framework {
class CProgramLock;
}

namespace nuvndfregist::regist {

// `fromUpdate` 0 from the insert road (`lines` the client's), 1 from the update road (`lines` the
// new version's as written, a line without an instruction given the partial one). `header`
// carries the saved slip's NDfhID, under which what the take-over changes on the order beyond
// what it sells is kept (NDfRegistOrderImages.h).
// Answers the last layout creation's code, or S_OK on the order road.
com::HRESULT UpdateLinkedSlips(const RegistCall& call, ado::Recordset& header,
                               ado::Recordset& lines, std::string_view programClass,
                               int16_t vendorType, int32_t fromUpdate);

// The order road's balances: the saved slip's `lines` applied to the open lines of order
// `orderId` of kind `orderKind` by their instruction NDfSiji (1 whole quantity: the line is
// finished and its quantity set to what was delivered; 2 partial: sold grows (goods lines only),
// the line finishes when it reaches its quantity, beyond it only on an order not approved; 3
// correction: the line takes the slip's quantity and is finished; 0: nothing; any other value:
// partial). With `fromUpdate`
// 0 the order's open lines no saved line takes over are released as well: cut to what was
// delivered, or deleted when nothing was; the order's lines are then numbered again from 0.
// Every written line is appended to `stockRows` (an order-line layout) with its backlog;
// `changed` becomes 1 when a line's quantity changed or a line was released (the order's tax
// lines are then built again for kind 80). No stored order header: nothing. Refusals
// (NDFREG_E_DITL_INFO): taking over a finished order line, beyond the quantity of an approved
// order, releasing a line of an approved order by a reflected slip, releasing a line that
// unreflected slips still take over.
// What was written before a refusal stays for the calling method's vote to undo.
com::HRESULT ApplyOrderLines(const RegistCall& call, int16_t orderKind, int32_t orderId,
                             std::string_view programClass, int16_t vendorType,
                             ado::Recordset& lines, ado::Recordset& stockRows, int32_t& changed,
                             int32_t fromUpdate);

// ---- Shared with the update counterpart and the reversal ---------------------------------------

// Takes the program lock `lockId` for the caller's account; refused: NDFREG_E_PRG_LOCK.
void LockLinkedProgram(const RegistCall& call, framework::CProgramLock& lock,
                       std::string_view lockId);

// An empty order-line layout holding a copy of every row of `asRead` (the rows the line steps
// edit), the products those rows name loaded as at `orderDate` (LoadProducts).
ado::RecordsetPtr WorkingOrderLines(const RegistCall& call, ado::Recordset& asRead,
                                    int32_t orderDate);

// The order slip's table interface and record writer (NDFREG_E_CREATE_IF when not created).
using LinkedOrderTables = SlipTables;
LinkedOrderTables OpenLinkedOrderTables(const RegistCall& call);

// The order header row(s) and the lines of an order (`openOnly`: only lines not finished), in
// line-number order.
ado::RecordsetPtr ReadLinkedOrderHeader(const RegistCall& call, const LinkedOrderTables& tables,
                                        int16_t orderKind, int32_t orderId);
ado::RecordsetPtr ReadLinkedOrderLines(const RegistCall& call, const LinkedOrderTables& tables,
                                       int16_t orderKind, int32_t orderId, bool openOnly);

// The stored lines (NDf) of slip `slipId`, in line-number order.
ado::RecordsetPtr ReadStoredSlipLines(const RegistCall& call, int32_t slipId);

// A quantity kept with `fromDecimals` places as a line with `toDecimals` places counts it.
com::Currency ToLineDecimals(com::Currency quantity, int16_t fromDecimals, int16_t toDecimals);
com::Currency DeliveredTotal(int16_t orderKind, const ado::Recordset& orderLine);
com::Currency OpenRemainder(int16_t orderKind, const ado::Recordset& orderLine);
int16_t FinishType(int16_t orderKind, const ado::Recordset& orderLine);
// The current row of `working`: NJucdSuryo := its delivered total, the case count and the
// amounts follow (RecalcOrderAmounts against the previous quantity, at `orderDate`).
void SetQuantityToDelivered(const RegistCall& call, int16_t orderKind, int32_t orderDate,
                            ado::Recordset& orderHeader, ado::Recordset& working);

// Writes the current row of `working` (stamped with the caller's program class and vendor type)
// over its stored row, found by NJucdID among `asRead`, sending only the changed columns; then
// appends a copy to `stockRows` with NJucdSuryo := `backlog`.
void WriteLinkedOrderLine(const RegistCall& call, const LinkedOrderTables& tables,
                          ado::Recordset& asRead, ado::Recordset& working,
                          std::string_view programClass, int16_t vendorType,
                          ado::Recordset& stockRows, com::Currency backlog);

// Deletes order line `orderLineId` (a negative answer of the writer is its COM error).
void DeleteLinkedOrderLine(const RegistCall& call, const LinkedOrderTables& tables,
                           int32_t orderLineId);

// An order received whose quantities changed gets its consumption-tax lines anew: the stored
// tax lines are deleted and InsertOrderTaxLines builds them from `lines` (the order's lines as
// read afresh). Nothing without lines.
void RebuildOrderTaxLines(const RegistCall& call, const LinkedOrderTables& tables,
                          ado::Recordset& orderHeader, ado::Recordset& lines,
                          std::string_view programClass, int16_t vendorType);
// After a take-back that keeps no image gave a raise of order received `orderId` back: its tax
// lines made anew from its lines as stored, each keeping its id (framework::RewriteOrderTaxLines).
// Nothing for an order no longer stored.
void RewriteOrderTaxLines(const RegistCall& call, int32_t orderId, std::string_view programClass,
                          int16_t vendorType);

// The amounts of a raised or given-back line of the order of `orderHeader` (its current row) of
// kind `orderKind` (framework::OrderLineRaises): RecalcOrderAmounts at the order's date.
framework::OrderLineRecalc RaisedLineAmounts(const RegistCall& call, int16_t orderKind,
                                             ado::Recordset& orderHeader);
// Who asks for the order's line images and raises: the call's user context and error text, and
// NDFREG_E_CREATE_IF for a component that cannot be created.
framework::ImageCaller OrderImageCaller(const RegistCall& call);

}  // namespace nuvndfregist::regist
