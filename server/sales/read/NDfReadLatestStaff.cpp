/*
 * Rewrites the employee and department columns of a slip header row, with up to two lookups for
 * each. The first goes by the id the row holds; the second, made only when the first gives no
 * usable row, goes by the default key. One shared filter decides what is usable. The two refreshes
 * write separate columns, so neither depends on the other having run.
 */
#include "server/sales/read/NDfReadLatestStaff.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/EmployeeCodes.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLatestHeaderParts.h"
#include "server/sales/read/NDfReadProductLine.h"

namespace nuvndfregist::latest {
namespace {

using com::Variant;

constexpr int16_t kEmployeeByCode = components::IEmployeeReader::kByCode;
constexpr int16_t kEmployeeByOldId = components::IEmployeeReader::kByOldId;
// The department every company has.
constexpr int32_t kDefaultDepartment = 1;

// The first row of a master answer that is valid on the arrival date when one is given, or null.
ado::RecordsetPtr Usable(ado::RecordsetPtr rows, std::string_view prefix,
                         std::optional<int32_t> arrival) {
  // A null answer and an empty one both mean that the key has no row.
  if (!rows || rows->RecordCount() == 0)
    return nullptr;
  rows->MoveFirst();
  const std::string p(prefix);
  // Only the first row is judged; a later row that covers the arrival date is not tried. The slip
  // date is not tested here because the lookups have already passed it to the master.
  if (arrival && !PeriodHolds(LongValue(*rows, p + "RealStartDate"),
                              LongValue(*rows, p + "RealEndDate"), *arrival))
    return nullptr;
  return rows;
}

// Callers fill only the key that `kind` selects: an empty code goes with an id, and id 0 with a
// code. A failed call raises here, so it is not mistaken for a missing employee and answered with
// the default.
ado::RecordsetPtr ReadEmployee(components::IEmployeeReader& employees, int16_t kind, int32_t oldId,
                               const std::string& code, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(employees.ReadEmployee(kind, oldId, code, date, rows));
  return rows;
}

// The code of the employee who stands for no-one at `date`; without a code-length setting then,
// the longest.
std::string DefaultEmployeeCode(ReadCall& call, int32_t date) {
  auto history = CreateComponent<components::IMasterQuery>(components::kClsidCodeHistoryComponent,
                                                           call.errorText);
  return framework::AllZeroEmployeeCode(
      framework::EmployeeCodeLength(*history, call.userContext, date).value_or(0));
}

void WriteEmployee(ado::Recordset& result, const ado::Recordset& employee) {
  CopyMasterValue(result, "NDfhEmployeeCode", employee, "EmployeeCode");
  // The parts are joined by one space, so an employee with both parts blank gives a lone space.
  SetText(
      result, "NDfhMatch2PersonName",
      TrimmedBoth(employee, "EmployeeLastName") + " " + TrimmedBoth(employee, "Employee1stName"));
}

void WriteDepartment(ado::Recordset& result, const ado::Recordset& department) {
  CopyMasterValue(result, "NDfhSoshikiCode", department, "SoshikiCode");
  CopyMasterValue(result, "NDfhSoshikiName", department, "SoshikiName");
}

ado::RecordsetPtr ReadDepartment(ReadCall& call, components::IMasterQuery& departments,
                                 const Variant& oldId, int32_t date) {
  return framework::ComponentQuery::Master(departments, components::kQueryDepartments)
      .Equal("SoshikiOldID", oldId)
      .ReferenceDate(date)
      .Open(call.userContext, 3, 3, 1);
}

}  // namespace

void RefreshPersonInCharge(ReadCall& call, components::IEmployeeReader& employees,
                           ado::Recordset& result, int32_t date, std::optional<int32_t> arrival) {
  if (ado::RecordsetPtr employee = Usable(
          ReadEmployee(employees, kEmployeeByOldId, LongValue(result, "NDfhTanOldID"), "", date),
          "Employee", arrival)) {
    WriteEmployee(result, *employee);
    return;
  }
  // The code-length setting is read only here, once the row's own employee has proved unusable.
  const std::string code = DefaultEmployeeCode(call, date);
  if (ado::RecordsetPtr fallback =
          Usable(ReadEmployee(employees, kEmployeeByCode, 0, code, date), "Employee", arrival)) {
    // The id changes together with the code and name; otherwise the row would show the default
    // employee under another one's id.
    result.SetValue("NDfhTanOldID", Variant(LongValue(*fallback, "EmployeeOldID")));
    WriteEmployee(result, *fallback);
  }
}

void RefreshDepartment(ReadCall& call, components::IMasterQuery& departments,
                       ado::Recordset& result, int32_t date, std::optional<int32_t> arrival) {
  if (ado::RecordsetPtr department =
          Usable(ReadDepartment(call, departments, result.GetValue("NDfhBmnOldID"), date),
                 "Soshiki", arrival)) {
    WriteDepartment(result, *department);
    return;
  }
  if (ado::RecordsetPtr fallback =
          Usable(ReadDepartment(call, departments, Variant(kDefaultDepartment), date), "Soshiki",
                 arrival)) {
    // The stored id is the one the found row reports, not the constant used to look it up.
    result.SetValue("NDfhBmnOldID", Variant(LongValue(*fallback, "SoshikiOldID")));
    WriteDepartment(result, *fallback);
  }
}

}  // namespace nuvndfregist::latest
