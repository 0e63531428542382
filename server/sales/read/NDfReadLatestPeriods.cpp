/*
 * Answers 1 when a customer or supplier row is valid on a date and 0 when it is not. Both entry
 * points share CheckPartyPeriods and differ only in the column prefix they pass. The periods
 * stored on the party row are tested first, then the employee it names is read and tested as well.
 */
#include "server/sales/read/NDfReadLatestPeriods.h"

#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadProductLine.h"

namespace nuvndfregist::latest {
namespace {

// Looks an employee up by history id.
constexpr int16_t kEmployeeByOldId = 8;

bool Covers(const ado::Recordset& row, const std::string& start, const std::string& end,
            int32_t date) {
  return PeriodHolds(LongValue(row, start), LongValue(row, end), date);
}

int32_t CheckPartyPeriods(ReadCall& call, const ado::Recordset& party, std::string_view prefix,
                          int32_t date) {
  // Created before any period is tested, so a failed creation is refused even for a row that would
  // have answered 0.
  auto employees = CreateComponent<components::IEmployeeReader>(
      components::kClsidEmployeeReaderComponent, call.errorText);
  const std::string p(prefix);
  // With prefix "NTmsm" and "2" this tests NTmsmKbnRealStartDate2 and NTmsmKbnRealEndDate2; one
  // period that does not hold is enough for 0.
  for (const char* n : {"1", "2", "3"}) {
    if (!Covers(party, p + "KbnRealStartDate" + n, p + "KbnRealEndDate" + n, date))
      return 0;
  }
  if (!Covers(party, p + "EmpRealStartDate", p + "EmpRealEndDate", date))
    return 0;
  ado::RecordsetPtr employee;
  framework::CheckComResult(employees->ReadEmployee(
      kEmployeeByOldId, LongValue(party, p + "EmployeeOldID"), std::string(), date, employee));
  // An employee without a row makes the party invalid; it is not treated as an error.
  if (!employee || employee->RecordCount() == 0)
    return 0;
  employee->MoveFirst();
  return Covers(*employee, "EmployeeSoshikiRealStartDate", "EmployeeSoshikiRealEndDate", date) ? 1
                                                                                               : 0;
}

}  // namespace

int32_t CheckCustomerPeriods(ReadCall& call, const ado::Recordset& customer, int32_t date) {
  return CheckPartyPeriods(call, customer, "NTmsm", date);
}

int32_t CheckSupplierPeriods(ReadCall& call, const ado::Recordset& supplier, int32_t date) {
  return CheckPartyPeriods(call, supplier, "NRmsm", date);
}

}  // namespace nuvndfregist::latest
