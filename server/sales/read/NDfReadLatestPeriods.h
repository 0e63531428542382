// Whether a customer or supplier master row still supports a slip on a date, for the refresh of
// a slip from the current masters: its three classification periods, the period of its person
// in charge, and that person's department assignment (read from the employee master at the
// date) must all cover the date. A period covers d when start <= d < end.
//
// The employee is read only for a party whose own periods cover the date.
#pragma once

#include <cstdint>

namespace ado {
class Recordset;
}

namespace nuvndfregist {

struct ReadCall;

namespace latest {

// 1 when every period of the customer row (NTmsm… columns of its current row) covers `date`,
// 0 otherwise. NDFREG_E_CREATE_IF when the employee master reader cannot be created (it is
// created on every call); a missing column or a failing component raises its COM error.
int32_t CheckCustomerPeriods(ReadCall& call, const ado::Recordset& customer, int32_t date);
// The same over a supplier row (NRmsm… columns).
int32_t CheckSupplierPeriods(ReadCall& call, const ado::Recordset& supplier, int32_t date);

}  // namespace latest
}  // namespace nuvndfregist
