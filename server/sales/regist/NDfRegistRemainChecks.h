// Whether a slip's lines still fit what its linked order or shipment has left (the rules are at
// the top of NDfRegistRemainChecks.cpp). The checks read only and answer; the caller refuses
// with the message of its slip kind. A header or line recordset that is null or empty raises
// NDFREG_E_HEAD_INFO (the slip was changed meanwhile). A handed-back recordset belongs to the
// caller, on its first row.
#pragma once

#include "platform/ado/Recordset.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Kinds 10 and 50, not approved, linked to an approved order: each line fits the order line's
// remainder (compared as 0 with `noQuantityTest`).
bool CheckOrderRemain(const RegistCall& call, ado::Recordset* header, ado::Recordset* details,
                      bool noQuantityTest, bool handBack, ado::RecordsetPtr* orderLines);
// An unreflected slip (condition class 0) of kind 10 or 50 linked to an order: each line fits
// the ordered quantity. `orderLines` may be null (read here).
bool CheckUnreflectedOrderQty(const RegistCall& call, ado::Recordset& header,
                              ado::Recordset& details, ado::Recordset* orderLines);
// An unreflected, unapproved sales slip linked to a shipment: each line fits the shipment line's
// in-transit remainder.
bool CheckShipmentRemain(const RegistCall& call, ado::Recordset* header, ado::Recordset* details,
                         bool noQuantityTest, bool handBack, ado::RecordsetPtr* shipmentLines);
// Kinds 10 and 50: the order and the shipment slip the header names are stored (a slip made from
// one deleted since the screen proposed it would take over, and later give back, lines no slip
// holds).
bool LinkedSlipsStored(const RegistCall& call, ado::Recordset& header);
// A sales slip's line that names a shipment line names the order line that shipment line ships
// from: a line naming none takes it (the lines are changed). False when a line names another
// order line, or a shipment line that the shipment the header names (if any) does not hold.
bool TakeShipmentOrderLines(const RegistCall& call, ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvndfregist::regist
