// The header of an order slip built from an estimate: the screen's header with the estimate's
// staff, department, projects and user fields over it. What the estimate does not give keeps the
// screen's value (the customer, the slip date, number and kind, the tax kind, the mark ...); the
// built slip is always current (condition class 1) and neither approved nor closed, and names no
// direct-delivery destination.
#pragma once

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::read {

// Adds to `header` (the empty layout "NJuchResult") one row: a copy of the screen header's current
// row with the fields of the estimate header's first row over it, and leaves `header` on it.
// The staff (NJuchTanOldID, NJuchEmployeeCode, NJuchMatch2PersonName) and the department
// (NJuchBmnOldID, NJuchSoshikiCode, NJuchSoshikiName) are taken only when valid at the slip date;
// NJuchTanmei is the estimate's either way. `projects` holds the estimate's projects.
//
// An estimate header project (NMithPj2ID, NMithPj3ID) not in `projects`, or starting after the
// slip date, leaves the copy of the screen's header as it is: NJuchResult becomes 1 there and in
// the screen's header (a refusal of the take-over, no failure).
//
// Refusals: NJUCREG_E_CREATE_IF when the employee or department component cannot be created;
// NJUCREG_E_HEAD_INFO "未反映見積伝票からは入力できません。" for an estimate not yet reflected
// (NMithConditionClass 0). Components' and recordsets' failures are raised as COM errors.
void BuildHeaderFromEstimate(const OrderCall& call, const framework::CPJManager& projects,
                             ado::Recordset& screenHeader, ado::Recordset& estimateHeader,
                             ado::Recordset& header);

}  // namespace nuvnjucregist::read
