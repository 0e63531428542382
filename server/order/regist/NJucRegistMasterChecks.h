// The checks an order slip passes before it is written: its date against the company's
// introduction date, and the masters its header and lines name at the slip date NJuchYmd1. A
// master version, a class period of a partner or product and a project hold a date d when
// start <= d < end. The checks answer true (valid) or false and write nothing; the registering
// roads name the refusal. Components are created at each check's start (NJUCREG_E_CREATE_IF when
// one cannot be); their failures travel as COM errors.
#pragma once

#include <cstdint>

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// True when `slipDate` is on or after the company's CompLastIntroduceDateHanbai.
bool CheckSlipDate(const OrderCall& call, int32_t slipDate);

// Loads into `projects` the projects the header (NJuchPj2ID, NJuchPj3ID) and the lines
// (NJucdPj1ID..3ID) name (4-byte integers only; other values name none) that have not ended by
// the header's NJuchYmd1: a project ending on the slip date is not loaded, so it fails the
// project rule as an unknown one.
void LoadSlipProjects(const OrderCall& call, framework::CPJManager& projects,
                      ado::Recordset& header, ado::Recordset& details);

// The header's party (a customer for kind 80, a supplier otherwise), its billing party, staff,
// department, direct-delivery customer and projects, then every line's product, warehouse and
// projects. `kind86` lets a purchase order without a supplier pass when it also names none by
// estimate. `projects` must be loaded (LoadSlipProjects).
bool CheckMasters(const OrderCall& call, const framework::CPJManager& projects,
                  ado::Recordset& header, ado::Recordset& details, bool kind86);

}  // namespace nuvnjucregist::regist
