// The checks the roads share.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The pre-write check component; its failure code passes unchanged.
void RunPreWriteCheck(const ShipmentCall& call);
// NSYKREG_E_INVALID_DATE "伝票日付が過去領域を指しています。" for a date before the company start.
void RequireDateInPeriod(const ShipmentCall& call, int32_t date);
// The slip's projects loaded, then its masters at its date and the products its lines name:
// NSYKREG_E_MST_NOT_EXIST.
void RequireMasters(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines);
// CheckOrderRemain (with `zeroShipped` on an update) and CheckUnreflectedOrderQty:
// NSYKREG_E_DITL_INFO with the failing check's text.
void RequireOrderRemain(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                        bool zeroShipped, ado::RecordsetPtr* orderLines);
void RequireOrderQuantity(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                          ado::Recordset* orderLines);
// Which of a slip's lines book its order anew: none (a slip that stays reflected on its order, or
// stays unreflected), those with an instruction (a new slip), every line naming an order line (a
// stored slip that turns reflected or moves to another order).
enum class OrderBooks { None, InstructedLines, EveryLine };
// The order-received slip a shipment's lines name (NSykhNJuchID; kind 80) holds every order line
// they name (NSykdNJucdID, tax lines aside), and a slip naming no order names no order line; else
// the client's copy is stale: NSYKREG_E_HEAD_INFO kTextSlipChanged (an order gone since too). A
// slip that books its order anew does not book a closed order (NSYKREG_E_DITL_INFO
// kTextOrderCancelled), and no line that books names a finished order line (NSYKREG_E_DITL_INFO
// framework::kOrderShippedMessage). Changes nothing.
void RequireOrderLinks(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                       OrderBooks books);
// Whether a line other than a tax line carries an instruction.
bool AnyInstruction(ado::Recordset& lines);

// The stored header and lines of a slip whose state the approval or close road changes.
struct StoredSlipRows {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};
// Reads slip `slipId` for writing, its header on its first row. False when its header or its
// lines are gone; `missingCode` then names which (NSYKREG_E_HEAD_INFO or NSYKREG_E_DITL_INFO).
bool ReadStoredSlipRows(const ShipmentCall& call, int32_t slipId, StoredSlipRows& slip,
                        com::HRESULT& missingCode);

}  // namespace nuvnsykregist::regist
