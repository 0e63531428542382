// The checks the insert and update roads share.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvnsykregist {

struct ShipmentCall;

namespace regist {

// The pre-write check component; its failure code passes unchanged.
void RunPreWriteCheck(const ShipmentCall& call);
// NSYKREG_E_INVALID_DATE "伝票日付が過去領域を指しています。" for a date before the company start.
void RequireDateInPeriod(const ShipmentCall& call, int32_t date);
// The slip's projects loaded, then its masters at its date: NSYKREG_E_MST_NOT_EXIST.
void RequireMasters(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines);
// CheckOrderRemain (with `zeroShipped` on an update) and CheckUnreflectedOrderQty:
// NSYKREG_E_DITL_INFO with the failing check's text.
void RequireOrderRemain(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                        bool zeroShipped, ado::RecordsetPtr* orderLines);
void RequireOrderQuantity(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                          ado::Recordset* orderLines);
// Whether a line other than a tax line carries an instruction.
bool AnyInstruction(ado::Recordset& lines);

}  // namespace regist
}  // namespace nuvnsykregist
