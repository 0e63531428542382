// The checks of a shipment slip that ships from an order-received slip (NSykhNJuchID not 0)
// against that order's lines (table 2009, slip kind 80), by absolute quantities:
//
//   CheckOrderRemain          an approved order: no line ships more than its order line has
//                             open (NJucdSuryo - NJucdRuikei - NJucdHaraiRuikei)
//   CheckUnreflectedOrderQty  an unreflected shipment slip: no line ships more than its order
//                             line ordered (NJucdSuryo); lines of instruction 3 are not compared
//
// Only a real excess answers false; the roads refuse it with NSYKREG_E_DITL_INFO and the check's
// text. A failure on the way is never taken for an excess: the order component that cannot be
// created refuses with NSYKREG_E_CREATE_IF, and its failing reads travel as COM errors (logged by
// the method's frame), so the clerk is never told a quantity is too large when a read failed.
#pragma once

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// Passes an approved shipment header (NSykhCheckDate not 0), one that ships from no order, an
// order that is not approved or has no lines; lines without an order line, or whose order line
// is not found, are not compared. With `zeroShipped` (update) every shipped quantity counts as 0.
// False for a header or lines recordset without rows. When it passes and `orderLines` is not
// null, *orderLines receives the order lines read (on their first row), or stays null when none
// were read.
bool CheckOrderRemain(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                      bool zeroShipped, ado::RecordsetPtr* orderLines);

// Passes a reflected header (NSykhConditionClass not 0), one that ships from no order, and an
// order without lines. `orderLines` (may be null or empty) are the lines CheckOrderRemain read;
// without them the lines are read here.
bool CheckUnreflectedOrderQty(const ShipmentCall& call, ado::Recordset& header,
                              ado::Recordset& lines, ado::Recordset* orderLines);

}  // namespace nuvnsykregist::regist
