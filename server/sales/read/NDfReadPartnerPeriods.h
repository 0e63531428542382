// Whether the master still supports a customer or supplier on a date: the three classification
// periods of the party row, the period of its person in charge, and the department assignment of
// that employee as the employee reader gives it at the date. A period covers a date d when
// start <= d < end (the end is the first day outside). The refreshes of a stored slip and the
// header lookup of the entry screen ask these questions; the steps are exposed one by one for the
// lookup, which answers a different status for each.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "server/framework/PartnerSide.h"

namespace components {
class IEmployeeReader;
}

namespace nuvndfregist {

struct ReadCall;

// Whether start <= date < end.
constexpr bool PeriodCovers(int32_t start, int32_t end, int32_t date) {
  return start <= date && date < end;
}

// The three classification periods (…KbnRealStartDate1..3 / …KbnRealEndDate1..3) of the party
// row's current row cover `date`. A missing column is raised as the recordset's COM error.
bool ClassificationsCover(const framework::PartnerSide& side, const ado::Recordset& party,
                          int32_t date);
// The person in charge's period (…EmpRealStartDate / …EmpRealEndDate) covers `date`.
bool PersonInChargeCovers(const framework::PartnerSide& side, const ado::Recordset& party,
                          int32_t date);
// The employee valid at `date` (reader call 8 by OldID, an empty code), on its first row; null
// when it has none. A failing reader is raised as its COM error.
ado::RecordsetPtr EmployeeAt(components::IEmployeeReader& employees, int32_t employeeOldId,
                             int32_t date);
// The employee row's department assignment (EmployeeSoshikiRealStartDate / …EndDate) covers
// `date`.
bool DepartmentAssignmentCovers(const ado::Recordset& employee, int32_t date);

// 1 when the classifications, the person in charge's period, an employee row at the date and its
// department assignment all cover `date`, else 0; each later check runs only when the earlier
// ones passed (the employee is read only for a party whose own periods cover the date). The
// employee reader is created first, on every call: when it cannot be created the step refuses
// with NDFREG_E_CREATE_IF "インターフェースの取得に失敗しました。". Component and recordset
// failures (a missing column included) are raised as COM errors.
int32_t CheckCustomerPeriods(ReadCall& call, const ado::Recordset& customer, int32_t date);
int32_t CheckSupplierPeriods(ReadCall& call, const ado::Recordset& supplier, int32_t date);
// The same for the side's party row.
int32_t CheckPartnerPeriods(ReadCall& call, const framework::PartnerSide& side,
                            const ado::Recordset& party, int32_t date);

}  // namespace nuvndfregist
