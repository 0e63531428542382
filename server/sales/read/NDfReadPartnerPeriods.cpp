/*
 * Tests whether a party's master data holds on a date by comparing start and end columns read from
 * its row. The single checks build their column names from the side's prefix, so customers and
 * suppliers share the code. CheckPartnerPeriods chains them into one yes or no, going from the
 * party row to its employee and then to that employee's department.
 */
#include "server/sales/read/NDfReadPartnerPeriods.h"

#include <string>
#include <string_view>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {
namespace {

// A column of the side's master: its prefix (NTmsm, NRmsm) and the common tail.
std::string Column(const framework::PartnerSide& side, std::string_view tail) {
  std::string column(side.table);
  column += tail;
  return column;
}

// With start 100 and end 200, dates 100 and 199 are covered and 200 is not. Equal start and end
// cover no date.
bool Covers(const ado::Recordset& row, const std::string& start, const std::string& end,
            int32_t date) {
  return PeriodCovers(LongValue(row, start), LongValue(row, end), date);
}

}  // namespace

bool ClassificationsCover(const framework::PartnerSide& side, const ado::Recordset& party,
                          int32_t date) {
  // The loop variable is a character, so adding it appends the digit to the column name. The first
  // period that misses the date ends the loop, and later columns are not read.
  for (char n : {'1', '2', '3'}) {
    const std::string start = Column(side, "KbnRealStartDate") + n;
    const std::string end = Column(side, "KbnRealEndDate") + n;
    if (!Covers(party, start, end, date))
      return false;
  }
  return true;
}

bool PersonInChargeCovers(const framework::PartnerSide& side, const ado::Recordset& party,
                          int32_t date) {
  return Covers(party, Column(side, "EmpRealStartDate"), Column(side, "EmpRealEndDate"), date);
}

// Searches by id, with the code argument left empty.
ado::RecordsetPtr EmployeeAt(components::IEmployeeReader& employees, int32_t employeeOldId,
                             int32_t date) {
  ado::RecordsetPtr employee;
  framework::CheckComResult(employees.ReadEmployee(components::IEmployeeReader::kByOldId,
                                                   employeeOldId, "", date, employee));
  // A null recordset and an empty one both mean no employee; a failed call has already been raised
  // above.
  if (!employee || employee->RecordCount() == 0)
    return nullptr;
  employee->MoveFirst();
  return employee;
}

// The column names are fixed because the row comes from the employee reader, whichever side the
// party is on.
bool DepartmentAssignmentCovers(const ado::Recordset& employee, int32_t date) {
  return Covers(employee, "EmployeeSoshikiRealStartDate", "EmployeeSoshikiRealEndDate", date);
}

int32_t CheckPartnerPeriods(ReadCall& call, const framework::PartnerSide& side,
                            const ado::Recordset& party, int32_t date) {
  auto employees = CreateComponent<components::IEmployeeReader>(
      components::kClsidEmployeeReaderComponent, call.errorText);
  if (!ClassificationsCover(side, party, date) || !PersonInChargeCovers(side, party, date))
    return 0;
  const ado::RecordsetPtr employee =
      EmployeeAt(*employees, LongValue(party, side.employeeColumn), date);
  // The null test must come first, since the second check dereferences the row.
  if (!employee || !DepartmentAssignmentCovers(*employee, date))
    return 0;
  return 1;
}

int32_t CheckCustomerPeriods(ReadCall& call, const ado::Recordset& customer, int32_t date) {
  return CheckPartnerPeriods(call, framework::kCustomerSide, customer, date);
}

int32_t CheckSupplierPeriods(ReadCall& call, const ado::Recordset& supplier, int32_t date) {
  return CheckPartnerPeriods(call, framework::kSupplierSide, supplier, date);
}

}  // namespace nuvndfregist
