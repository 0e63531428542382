// Whether the masters a slip header names exist and are valid at the slip's dates, and whether a
// date still lies after the journal closing date. A master version holds a date d when
// start <= d < end. The checks answer; their callers refuse. Only a component that cannot be
// created and a sales slip dated before its shipment raise from here.
#include <string>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/components/ComponentIds.h"
#include "platform/components/DataInterfaces.h"
#include "platform/components/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesQuery.h"
#include "server/sales/regist/NDfRegist.h"

namespace nuvndfregist {
namespace {

// An id or date NULL names nothing (0).
using nuvtools::LongValue;

constexpr int16_t kPurchaseKind = 10;
constexpr int16_t kSalesKind = 50;
constexpr int16_t kShipmentKind = 25;
constexpr int16_t kPartnerOnlyClass = 7;  // checked for its partner alone
constexpr int16_t kEmployeeRequest = 8;
constexpr int32_t kDepartmentQuery = 32;
constexpr int32_t kCompanySettingsQuery = 19;

bool Holds(const ado::Recordset& row, std::string_view start, std::string_view end, int32_t date) {
  return LongValue(row, start) <= date && date < LongValue(row, end);
}

// A project column: only a 4-byte integer names a project; anything else counts as 0.
int32_t ProjectId(const ado::Recordset& header, std::string_view column) {
  const com::Variant value = header.GetValue(column);
  return value.vt() == com::VT_I4 ? value.i4() : 0;
}

ado::RecordsetPtr Checked(ado::RecordsetPtr rows) {
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

ado::RecordsetPtr ReadCustomer(components::ICustomerLookup& customers, int32_t id, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(customers.ReadCustomer(id, date, rows));
  return Checked(std::move(rows));
}

ado::RecordsetPtr ReadSupplier(components::ISupplierLookup& suppliers, int32_t id, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(suppliers.ReadSupplier(id, date, rows));
  return Checked(std::move(rows));
}

ado::RecordsetPtr ReadEmployee(components::IEmployeeReader& employees, int32_t id, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      employees.ReadEmployee(kEmployeeRequest, id, std::string(), date, rows));
  return Checked(std::move(rows));
}

ado::RecordsetPtr ReadDepartment(components::IMasterQuery& departments, int32_t id, int32_t date,
                                 const std::string& userContext) {
  return SalesQuery::Master(departments, kDepartmentQuery)
      .Equal("SoshikiOldID", com::Variant(id))
      .ReferenceDate(date)
      .Open(userContext, 3, 3, 1);
}

// The projects of the header's second and third project classifications: enabled for the
// program, cached (so existing) and started by the slip date.
bool ProjectsHold(const framework::CPJManager& projects, const ado::Recordset& header,
                  int32_t slipDate) {
  const std::pair<std::string_view, int32_t> columns[] = {{"NDfhPj2ID", 1}, {"NDfhPj3ID", 2}};
  for (const auto& [column, classIndex] : columns) {
    const int32_t id = ProjectId(header, column);
    if (!projects.IsClassEnabled(id, classIndex))
      return false;
    const framework::ProjectRecord* project = projects.FindProject(id);
    if (project == nullptr || project->startDate > slipDate)
      return false;
  }
  return true;
}

}  // namespace

// A partner (customer or supplier) holds on `date` when its three classes do and, when it names
// an employee, that employee and the employee's department do too. A partner without an employee
// is legal: the monthly totals leave out its employee rows, and its slips pass here. `prefix` is
// its master's column prefix.
bool CNDfRegist::CheckPartnerPeriod(const ado::Recordset& partner, const std::string& prefix,
                                    int32_t date) {
  static constexpr std::pair<std::string_view, std::string_view> kClassPeriods[] = {
      {"KbnRealStartDate1", "KbnRealEndDate1"},
      {"KbnRealStartDate2", "KbnRealEndDate2"},
      {"KbnRealStartDate3", "KbnRealEndDate3"},
  };
  for (const auto& [start, end] : kClassPeriods) {
    if (!Holds(partner, prefix + std::string(start), prefix + std::string(end), date))
      return false;
  }
  const int32_t employeeId = LongValue(partner, prefix + "EmployeeOldID");
  if (employeeId == 0)
    return true;
  if (!Holds(partner, prefix + "EmpRealStartDate", prefix + "EmpRealEndDate", date))
    return false;
  const auto employees = CreateComponent<components::IEmployeeReader>(
      components::kClsidEmployeeReaderComponent, errorText());
  const ado::RecordsetPtr employee = ReadEmployee(*employees, employeeId, date);
  return !employee->IsEOF() &&
         Holds(*employee, "EmployeeSoshikiRealStartDate", "EmployeeSoshikiRealEndDate", date);
}

bool CNDfRegist::CheckCustomerPeriod(const ado::Recordset& customer, int32_t date) {
  return CheckPartnerPeriod(customer, "NTmsm", date);
}

bool CNDfRegist::CheckSupplierPeriod(const ado::Recordset& supplier, int32_t date) {
  return CheckPartnerPeriod(supplier, "NRmsm", date);
}

bool CNDfRegist::CheckCustomerHeader(ado::Recordset& header) {
  const auto customers = CreateComponent<components::ICustomerLookup>(
      components::kClsidCustomerLookupComponent, errorText());
  const auto employees = CreateComponent<components::IEmployeeReader>(
      components::kClsidEmployeeReaderComponent, errorText());
  const auto departments = CreateComponent<components::IMasterQuery>(
      components::kClsidDepartmentMasterComponent, errorText());
  header.MoveFirst();
  const int16_t slipKind = nuvtools::ShortValue(header, "NDfhDkbn");
  const int32_t slipDate = LongValue(header, "NDfhYmd1");

  // A sales slip may carry a second date, at which its partners must hold too.
  bool secondDate = false;
  int32_t secondDay = 0;
  if (slipKind == kSalesKind) {
    secondDay = LongValue(header, "NDfhYmd3");
    secondDate = secondDay != 0 && secondDay != slipDate;
    const int32_t shipmentId = LongValue(header, "NDfhNSykhID");
    if (shipmentId != 0) {
      const auto shipments = CreateComponent<components::ITableQueryFactory>(
          components::kClsidShipmentSlipTableComponent, errorText());
      const ado::RecordsetPtr shipment = SalesQuery::Rows(*shipments, database::kTableNSykh)
                                             .Equal("NSykhDkbn", com::Variant(kShipmentKind))
                                             .Equal("NSykhID", com::Variant(shipmentId))
                                             .Open(callerContext(), 3, 3, 3);
      if (!shipment->IsEOF() && slipDate < LongValue(*shipment, "NSykhYmd1"))
        Fail(NDFREG_E_HEAD_INFO, "売上日が出荷日よりも前に指定されています。");
    }
  }

  ado::RecordsetPtr partner =
      ReadCustomer(*customers, LongValue(header, "NDfhLink1OldID"), slipDate);
  if (partner->IsEOF() || !CheckCustomerPeriod(*partner, slipDate))
    return false;
  if (slipKind == kSalesKind &&
      LongValue(*partner, "NTmsmOcdOldID") != LongValue(*partner, "NTmsmOldID")) {
    partner = ReadCustomer(*customers, LongValue(*partner, "NTmsmOcdOldID"), slipDate);
    if (partner->IsEOF() || !CheckCustomerPeriod(*partner, slipDate))
      return false;
  }
  // The partner read last (the billing customer when there is one) at the second date.
  if (secondDate && !CheckCustomerPeriod(*partner, secondDay))
    return false;
  if (nuvtools::ShortValue(header, "NDfhDenku") == kPartnerOnlyClass)
    return true;

  const ado::RecordsetPtr employee =
      ReadEmployee(*employees, LongValue(header, "NDfhTanOldID"), slipDate);
  if (employee->IsEOF() || (secondDate && !Holds(*employee, "EmployeeRealStartDate",
                                                 "EmployeeRealEndDate", secondDay))) {
    return false;
  }
  const ado::RecordsetPtr department =
      ReadDepartment(*departments, LongValue(header, "NDfhBmnOldID"), slipDate, callerContext());
  if (department->IsEOF() || (secondDate && !Holds(*department, "SoshikiRealStartDate",
                                                   "SoshikiRealEndDate", secondDay))) {
    return false;
  }
  const int32_t destinationId = LongValue(header, "NDfhCykOldID");
  if (destinationId != 0) {
    const ado::RecordsetPtr destination = ReadCustomer(*customers, destinationId, slipDate);
    if (destination->IsEOF() ||
        (secondDate && !Holds(*destination, "NTmsmRealStartDate", "NTmsmRealEndDate", secondDay))) {
      return false;
    }
  }
  return ProjectsHold(projects_, header, slipDate);
}

bool CNDfRegist::CheckSupplierHeader(ado::Recordset& header) {
  const auto suppliers = CreateComponent<components::ISupplierLookup>(
      components::kClsidSupplierLookupComponent, errorText());
  const auto employees = CreateComponent<components::IEmployeeReader>(
      components::kClsidEmployeeReaderComponent, errorText());
  const auto departments = CreateComponent<components::IMasterQuery>(
      components::kClsidDepartmentMasterComponent, errorText());
  header.MoveFirst();
  const int16_t slipKind = nuvtools::ShortValue(header, "NDfhDkbn");
  const int32_t slipDate = LongValue(header, "NDfhYmd1");

  const ado::RecordsetPtr supplier =
      ReadSupplier(*suppliers, LongValue(header, "NDfhLink1OldID"), slipDate);
  if (supplier->IsEOF() || !CheckSupplierPeriod(*supplier, slipDate))
    return false;
  if (slipKind == kPurchaseKind &&
      LongValue(*supplier, "NRmsmOcdOldID") != LongValue(*supplier, "NRmsmOldID")) {
    const ado::RecordsetPtr payee =
        ReadSupplier(*suppliers, LongValue(*supplier, "NRmsmOcdOldID"), slipDate);
    if (payee->IsEOF() || !CheckSupplierPeriod(*payee, slipDate))
      return false;
  }
  if (nuvtools::ShortValue(header, "NDfhDenku") == kPartnerOnlyClass)
    return true;
  if (ReadEmployee(*employees, LongValue(header, "NDfhTanOldID"), slipDate)->IsEOF())
    return false;
  if (ReadDepartment(*departments, LongValue(header, "NDfhBmnOldID"), slipDate, callerContext())
          ->IsEOF())
    return false;
  return ProjectsHold(projects_, header, slipDate);
}

bool CNDfRegist::CheckWarehouse(ado::Recordset& header) {
  const auto codes = CreateComponent<components::ITableQueryFactory>(
      components::kClsidClassificationCodeComponent, errorText());
  header.MoveFirst();
  const int32_t slipDate = LongValue(header, "NDfhYmd1");
  // A transfer slip names its issuing warehouse in NDfhNMithID and its receiving one in
  // NDfhNJuchID.
  for (const std::string_view column : {"NDfhNMithID", "NDfhNJuchID"}) {
    const ado::RecordsetPtr warehouse =
        SalesQuery::Rows(*codes, database::kTableNEms)
            .Equal("NEmsDkbn", com::Variant(int16_t{1}))
            .Equal("NEmsSkbn", com::Variant(int16_t{41}))
            .Equal("NEmsOldID", com::Variant(LongValue(header, column)))
            .ReferenceDate(slipDate)
            .Open(callerContext(), 3, 3, 1);
    if (warehouse->IsEOF())
      return false;
  }
  return true;
}

bool CNDfRegist::CheckJournalCloseDate(int32_t date) {
  const auto company = CreateComponent<components::IMasterQuery>(
      components::kClsidCompanySettingsComponent, errorText());
  const ado::RecordsetPtr settings =
      SalesQuery::Master(*company, kCompanySettingsQuery).Open(callerContext(), 3, 3, 1);
  // Without the company's settings row reading it fails as the recordset's error.
  const int32_t closed = nuvtools::LongValue(*settings, "CompLastSiwakeCloseDate");
  return closed == 0 || date > closed;
}

}  // namespace nuvndfregist
