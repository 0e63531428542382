// Whether a slip's lines still fit what its linked order or shipment has left (the rules are at
// the top of NDfRegistRemainChecks.cpp). The checks read only and answer; the caller refuses
// with the message of its slip kind. A header or line recordset that is null or empty raises
// NDFREG_E_HEAD_INFO (the slip was changed meanwhile). A handed-back recordset belongs to the
// caller, on its first row.
#pragma once

#include <optional>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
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
// What a sales slip's lines are refused for when they do not take the order lines of their
// shipment lines: the code and the text.
struct LineRefusal {
  com::HRESULT code;
  std::string_view text;
};
// A sales slip's line that names a shipment line names the order line that shipment line ships
// from: a line naming none takes it (the lines are changed). Refused when a line names a shipment
// line that the shipment the header names (if any) does not hold (NDFREG_E_HEAD_INFO, the slip
// was changed meanwhile), or another order line than its shipment line's (NDFREG_E_DITL_INFO,
// kOrderLineOfShipmentMessage).
std::optional<LineRefusal> TakeShipmentOrderLines(const RegistCall& call, ado::Recordset& header,
                                                  ado::Recordset& lines);

}  // namespace nuvndfregist::regist
