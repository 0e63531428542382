// Whether the masters a slip header names exist and are valid at the slip's dates, and whether a
// date still lies after the journal closing date. A master version holds a date d when
// start <= d < end. The checks answer true (valid) or false and write nothing; their callers
// refuse. Each creates its components at its start (NDFREG_E_CREATE_IF when one cannot be
// created) and reads the header's first row; the call's project cache must be loaded
// (CheckSlipProjects). Component and recordset failures are COM errors.
#pragma once

#include <cstdint>

#include "server/framework/PartnerSide.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Customer-side slip (kinds 30, 50, 60): customer, for kind 50 its billing customer and, when
// NDfhYmd3 is set and differs from NDfhYmd1, their validity at NDfhYmd3 too; then (unless the
// class NDfhDenku is 7) employee, department, delivery destination and projects. A kind 50
// slip dated before its shipment slip raises NDFREG_E_HEAD_INFO.
bool CheckCustomerHeader(const RegistCall& call, ado::Recordset& header);
// Supplier-side slip (kinds 10, 20): supplier, for kind 10 its payee; then (unless class 7)
// employee, department and projects.
bool CheckSupplierHeader(const RegistCall& call, ado::Recordset& header);
// Transfer slip: both warehouses (NDfhNMithID issuing, NDfhNJuchID receiving) at NDfhYmd1.
bool CheckWarehouse(const RegistCall& call, ado::Recordset& header);
// The class periods of a partner row of `side` hold `date`, and so do its employee and the
// employee's department when it names one (a partner without an employee is legal).
bool CheckPartnerPeriod(const RegistCall& call, const ado::Recordset& partner,
                        const framework::PartnerSide& side, int32_t date);
// True when the journal closing date is unset (0) or `date` lies after it.
bool CheckJournalCloseDate(const RegistCall& call, int32_t date);

}  // namespace nuvndfregist::regist
