#include "server/sales/regist/NDfRegistMasterChecks.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/PJManager.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLinkedSlips.h"

namespace nuvndfregist::regist {
namespace {

using framework::PartnerSide;

constexpr int16_t kPartnerOnlyClass = 7;  // checked for its partner alone
constexpr int16_t kEmployeeRequest = 8;

bool VersionHolds(const ado::Recordset& row, std::string_view start, std::string_view end,
                  int32_t date) {
  return LongValue(row, start) <= date && date < LongValue(row, end);
}

// A project column: only a 4-byte integer names a project; anything else counts as 0.
int32_t ProjectId(const ado::Recordset& header, std::string_view column) {
  const com::Variant value = header.GetValue(column);
  return value.vt() == com::VT_I4 ? value.i4() : 0;
}

ado::RecordsetPtr ReadEmployee(components::IEmployeeReader& employees, int32_t id, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      employees.ReadEmployee(kEmployeeRequest, id, std::string(), date, rows));
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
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

// The header checks both sides share, over the components they create at their start.
class PartnerHeaderCheck {
 public:
  PartnerHeaderCheck(const RegistCall& call, const PartnerSide& side)
      : call_(call),
        partners_(side, call.errorText),
        employees_(CreateComponent<components::IEmployeeReader>(
            components::kClsidEmployeeReaderComponent, call.errorText)),
        departments_(CreateComponent<components::IMasterQuery>(
            components::kClsidDepartmentMasterComponent, call.errorText)) {}

  // The partner (NDfhLink1OldID) at the slip date and, on a slip of `billedKind` billed through
  // another partner, that billing partner too; the partner read last also at `secondDay` when
  // it is not 0. Then, unless the slip is of the partner-only class: its employee and department
  // (also at `secondDay`), with `destination` its direct-delivery destination (a customer,
  // NDfhCykOldID, when it names one; the customer side only), and its projects.
  bool Check(ado::Recordset& header, int16_t billedKind, int32_t secondDay, bool destination) {
    const PartnerSide& side = partners_.side();
    const int16_t slipKind = ShortValue(header, "NDfhDkbn");
    const int32_t slipDate = LongValue(header, "NDfhYmd1");
    const bool secondDate = secondDay != 0;

    ado::RecordsetPtr partner = partners_.Rows(LongValue(header, "NDfhLink1OldID"), slipDate);
    if (partner->IsEOF() || !CheckPartnerPeriod(call_, *partner, side, slipDate))
      return false;
    if (slipKind == billedKind &&
        LongValue(*partner, side.billingColumn) != LongValue(*partner, side.oldIdColumn)) {
      partner = partners_.Rows(LongValue(*partner, side.billingColumn), slipDate);
      if (partner->IsEOF() || !CheckPartnerPeriod(call_, *partner, side, slipDate))
        return false;
    }
    // The partner read last (the billing partner when there is one) at the second date.
    if (secondDate && !CheckPartnerPeriod(call_, *partner, side, secondDay))
      return false;
    if (ShortValue(header, "NDfhDenku") == kPartnerOnlyClass)
      return true;

    const ado::RecordsetPtr employee =
        ReadEmployee(*employees_, LongValue(header, "NDfhTanOldID"), slipDate);
    if (employee->IsEOF() || (secondDate && !VersionHolds(*employee, "EmployeeRealStartDate",
                                                          "EmployeeRealEndDate", secondDay))) {
      return false;
    }
    const ado::RecordsetPtr department =
        framework::ComponentQuery::Master(*departments_, components::kQueryDepartments)
            .Equal("SoshikiOldID", com::Variant(LongValue(header, "NDfhBmnOldID")))
            .ReferenceDate(slipDate)
            .Open(call_.userContext, 3, 3, 1);
    if (department->IsEOF() || (secondDate && !VersionHolds(*department, "SoshikiRealStartDate",
                                                            "SoshikiRealEndDate", secondDay))) {
      return false;
    }
    const int32_t destinationId = destination ? LongValue(header, "NDfhCykOldID") : 0;
    if (destinationId != 0) {
      const ado::RecordsetPtr row = partners_.Rows(destinationId, slipDate);
      if (row->IsEOF() || (secondDate && !VersionHolds(*row, "NTmsmRealStartDate",
                                                       "NTmsmRealEndDate", secondDay))) {
        return false;
      }
    }
    return ProjectsHold(call_.caches.projects, header, slipDate);
  }

 private:
  const RegistCall& call_;
  PartnerLookup partners_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> departments_;
};

}  // namespace

// A partner holds on `date` when its three classes do and, when it names an employee, that
// employee and the employee's department do too. A partner without an employee is legal: the
// monthly totals leave out its employee rows, and its slips pass here.
bool CheckPartnerPeriod(const RegistCall& call, const ado::Recordset& partner,
                        const PartnerSide& side, int32_t date) {
  static constexpr std::pair<std::string_view, std::string_view> kClassPeriods[] = {
      {"KbnRealStartDate1", "KbnRealEndDate1"},
      {"KbnRealStartDate2", "KbnRealEndDate2"},
      {"KbnRealStartDate3", "KbnRealEndDate3"},
  };
  const std::string prefix(side.table);
  for (const auto& [start, end] : kClassPeriods) {
    if (!VersionHolds(partner, prefix + std::string(start), prefix + std::string(end), date))
      return false;
  }
  const int32_t employeeId = LongValue(partner, side.employeeColumn);
  if (employeeId == 0)
    return true;
  if (!VersionHolds(partner, prefix + "EmpRealStartDate", prefix + "EmpRealEndDate", date))
    return false;
  const auto employees = CreateComponent<components::IEmployeeReader>(
      components::kClsidEmployeeReaderComponent, call.errorText);
  const ado::RecordsetPtr employee = ReadEmployee(*employees, employeeId, date);
  return !employee->IsEOF() && VersionHolds(*employee, "EmployeeSoshikiRealStartDate",
                                            "EmployeeSoshikiRealEndDate", date);
}

bool CheckCustomerHeader(const RegistCall& call, ado::Recordset& header) {
  PartnerHeaderCheck check(call, framework::kCustomerSide);
  header.MoveFirst();
  const int32_t slipDate = LongValue(header, "NDfhYmd1");

  // A sales slip may carry a second date, at which its partners must hold too.
  int32_t secondDay = 0;
  if (ShortValue(header, "NDfhDkbn") == kSalesSlip) {
    const int32_t second = LongValue(header, "NDfhYmd3");
    secondDay = second != slipDate ? second : 0;
    const int32_t shipmentId = LongValue(header, "NDfhNSykhID");
    if (shipmentId != 0) {
      const auto shipments = CreateComponent<components::ITableQueryFactory>(
          components::kClsidShipmentSlipTableComponent, call.errorText);
      const ado::RecordsetPtr shipment = ReadShipmentHeader(call, *shipments, shipmentId);
      if (!shipment->IsEOF() && slipDate < LongValue(*shipment, "NSykhYmd1")) {
        RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kSalesBeforeShipmentMessage);
      }
    }
  }
  return check.Check(header, kSalesSlip, secondDay, true);
}

bool CheckSupplierHeader(const RegistCall& call, ado::Recordset& header) {
  PartnerHeaderCheck check(call, framework::kSupplierSide);
  header.MoveFirst();
  return check.Check(header, kPurchaseSlip, 0, false);
}

bool CheckWarehouse(const RegistCall& call, ado::Recordset& header) {
  const auto codes = CreateComponent<components::ITableQueryFactory>(
      components::kClsidClassificationCodeComponent, call.errorText);
  header.MoveFirst();
  const int32_t slipDate = LongValue(header, "NDfhYmd1");
  // A transfer slip names its issuing warehouse in NDfhNMithID and its receiving one in
  // NDfhNJuchID.
  for (const std::string_view column : nuvschema::columns::kNDfhTransferWarehouses) {
    const ado::RecordsetPtr warehouse =
        framework::ComponentQuery::Rows(*codes, database::kTableNEms)
            .Equal("NEmsDkbn", com::Variant(int16_t{1}))
            .Equal("NEmsSkbn", com::Variant(int16_t{41}))
            .Equal("NEmsOldID", com::Variant(LongValue(header, column)))
            .ReferenceDate(slipDate)
            .Open(call.userContext, 3, 3, 1);
    if (warehouse->IsEOF())
      return false;
  }
  return true;
}

bool CheckJournalCloseDate(const RegistCall& call, int32_t date) {
  const auto company = CreateComponent<components::IMasterQuery>(
      components::kClsidCompanySettingsComponent, call.errorText);
  const ado::RecordsetPtr settings =
      framework::ComponentQuery::Master(*company, components::kQueryCompanySettings)
          .Open(call.userContext, 3, 3, 1);
  // Without the company's settings row reading it fails as the recordset's error.
  const int32_t closed = LongValue(*settings, "CompLastSiwakeCloseDate");
  return closed == 0 || date > closed;
}

}  // namespace nuvndfregist::regist
