// Whether the masters a shipment slip names exist and hold at the slip date. A master version,
// a class period of a customer or product and an employee's department period hold a date d when
// start <= d < end; a project holds it when its class is enabled for the program, it is loaded in
// the call's project cache (LoadSlipProjects) and it started by d.
//
// The checks answer true or false and write nothing; the roads name the refusal (0x80040207 on
// insert and update, 0x8004020C on delete). A master reader that cannot be created refuses with
// NSYKREG_E_CREATE_IF; the readers' failures travel as COM errors.
#pragma once

#include <cstdint>

#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The header's masters at its NSykhYmd1, then the lines' at the same date (`productsRead` as
// CheckDetailMasters takes it).
bool CheckMasters(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                  bool productsRead = false);

// At `date` (0: the header's NSykhYmd1, read from its first row): the customer NSykhLink1OldID
// and, when it is billed through another customer, that one (both CheckCustomerPeriod), the
// employee NSykhTanOldID, the department NSykhBmnOldID, the direct-delivery destination
// NSykhCykOldID when it names one (a customer row, no period test), and the projects NSykhPj2ID
// and NSykhPj3ID (classes 1 and 2) when they name one.
bool CheckHeaderMasters(const ShipmentCall& call, ado::Recordset& header, int32_t date);

// The customer row's three class periods and its employee period hold `date`, and its employee
// NTmsmEmployeeOldID exists then with a department period that holds it.
bool CheckCustomerPeriod(const ShipmentCall& call, const ado::Recordset& customer, int32_t date);

// Every line but tax lines (NSykdMkbn 7): its product's three class periods hold `date` (a
// product the reader does not return, and one of NSmsmMkbn 4, is not tested); a goods line
// (NSykdMkbn 0) names a warehouse valid at `date`; its projects NSykdPj1ID..3ID (classes 0, 1, 2)
// hold. The call's product and warehouse caches are emptied and filled with the rows read in one
// call each. With `productsRead`, every line but tax lines must also name a product the read
// returned (one the master holds at the slip date), and the lines are left on their first row:
// the client's lines are held to it; a stored slip (its delete, its disposal) is not, so that a
// product ended since does not keep the slip.
bool CheckDetailMasters(const ShipmentCall& call, ado::Recordset& lines, int32_t date,
                        bool productsRead = false);

}  // namespace nuvnsykregist::regist
