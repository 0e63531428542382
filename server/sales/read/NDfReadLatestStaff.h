// The person in charge and the department of a slip header refreshed from the current masters
// (both party sides of the refresh share them). Each is looked up again as valid on the slip
// date; one the master no longer holds then gives way to the default: the employee whose code
// is all zeros (as many as the code-length settings give employee codes), or the department
// with history id 1. When the arrival-date check is on, whatever is taken must also be valid on
// the arrival date. When neither is usable nothing more is written: the id stays the client's
// and the code and name columns keep what the new row holds.
//
//   result columns                          taken from
//   NDfhEmployeeCode, NDfhMatch2PersonName  EmployeeCode; EmployeeLastName + " " + Employee1stName
//   NDfhTanOldID (only for the default)     EmployeeOldID
//   NDfhSoshikiCode, NDfhSoshikiName        SoshikiCode, SoshikiName
//   NDfhBmnOldID (only for the default)     SoshikiOldID
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ado {
class Recordset;
}
namespace components {
class IEmployeeReader;
class IMasterQuery;
}  // namespace components

namespace nuvndfregist {

struct ReadCall;

namespace latest {

// Refreshes the employee of the result row's NDfhTanOldID as valid on `date` (and, when
// `arrival` is set, on that date too). The code history query component is created only when
// the default employee is needed: NDFREG_E_CREATE_IF when it cannot be. Component and recordset
// failures are raised as COM errors.
void RefreshPersonInCharge(ReadCall& call, components::IEmployeeReader& employees,
                           ado::Recordset& result, int32_t date, std::optional<int32_t> arrival);
// The same for the department of the result row's NDfhBmnOldID (organisation query 32).
void RefreshDepartment(ReadCall& call, components::IMasterQuery& departments,
                       ado::Recordset& result, int32_t date, std::optional<int32_t> arrival);

}  // namespace latest
}  // namespace nuvndfregist
