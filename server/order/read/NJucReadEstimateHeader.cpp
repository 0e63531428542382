/*
 * Fills an order slip's header from an estimate, starting from a copy of the screen's header and
 * laying the estimate's values over it. Two checks stand in between: an estimate with condition
 * class 0 is refused by raising, while a project that does not fit the slip date only sets
 * NJuchResult to 1 and ends the work early with no error. The projects must be loaded before the
 * call, because an id that is not found counts as a misfit. Employee and department are looked up
 * as of the slip date, and a missing one is passed over.
 */
#include "server/order/read/NJucReadEstimateHeader.h"

#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/NuvBase.h"
#include "server/framework/PJManager.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadRowValues.h"

namespace nuvnjucregist::read {
namespace {

using com::Variant;

struct Copied {
  std::string_view order, estimate;
};
// Copied one to one with no conversion, so each pair must have matching types in both tables.
constexpr Copied kUserFields[] = {{"NJuchVendorType", "NMithVendorType"},
                                  {"NJuchInt1", "NMithInt1"},
                                  {"NJuchInt2", "NMithInt2"},
                                  {"NJuchInt3", "NMithInt3"},
                                  {"NJuchInt4", "NMithInt4"},
                                  {"NJuchInt5", "NMithInt5"},
                                  {"NJuchMoney1", "NMithMoney1"},
                                  {"NJuchMoney2", "NMithMoney2"},
                                  {"NJuchMoney3", "NMithMoney3"},
                                  {"NJuchMoney4", "NMithMoney4"},
                                  {"NJuchMoney5", "NMithMoney5"},
                                  {"NJuchChar1", "NMithChar1"},
                                  {"NJuchChar2", "NMithChar2"},
                                  {"NJuchChar3", "NMithChar3"}};

struct ProjectColumns {
  std::string_view estimate, id, code, name;
};
// Both the date check and the filling of the header run over this table, so a project added here
// is checked as well as copied.
constexpr ProjectColumns kProjects[] = {
    {"NMithPj2ID", "NJuchPj2ID", "NJuchPj2Code", "NJuchPj2Name"},
    {"NMithPj3ID", "NJuchPj3ID", "NJuchPj3Code", "NJuchPj3Name"}};

// A new row of `target` holding the values of the source's current row, column by column by
// name: a screen header whose columns come in another order still lands in the right fields.
void CopyAsNewRow(ado::Recordset& target, const ado::Recordset& source) {
  target.AddNew();
  for (int32_t i = 0; i < source.FieldCount(); ++i)
    framework::CNuvBase::CopyField(target, source, source.Field(i).name);
  // Stores the pending row; the caller moves to it with MoveFirst before it changes any field.
  target.Update();
}

// Whether a header project of the estimate refuses the take-over at `slipDate`.
bool RefusesProject(const framework::CPJManager& projects, int32_t id, int32_t slipDate) {
  // An estimate without a project has nothing to refuse, so 0 and negative ids pass.
  if (id <= 0)
    return false;
  const framework::ProjectRecord* project = projects.FindProject(id);
  // The start date itself is accepted; only an earlier slip date refuses. The null test must come
  // first, as it guards the access to startDate.
  return project == nullptr || slipDate < project->startDate;
}

void SetEmployee(components::IEmployeeReader& employees, ado::Recordset& header,
                 const ado::Recordset& estimate, int32_t slipDate) {
  const int32_t employeeId = LongValue(estimate, "NMithTanOldID");
  ado::RecordsetPtr employee;
  // A failing component is raised as a COM error, unlike an employee who is simply not found,
  // which the next test handles.
  framework::CheckComResult(employees.ReadEmployee(components::IEmployeeReader::kByOldId,
                                                   employeeId, "", slipDate, employee));
  // With no employee for that date the three fields stay as they are, so the id, code and name
  // always change together.
  if (!employee || employee->IsEOF())
    return;
  header.SetValue("NJuchTanOldID", Variant(employeeId));
  header.SetValue("NJuchEmployeeCode", employee->GetValue("EmployeeCode"));
  // Both parts are trimmed before they are joined, so padding from the table cannot widen the gap
  // between the names.
  header.SetValue("NJuchMatch2PersonName",
                  Variant(RowTrimmedText(*employee, "EmployeeLastName") + " " +
                          RowTrimmedText(*employee, "Employee1stName")));
}

void SetDepartment(const OrderCall& call, components::IMasterQuery& departments,
                   ado::Recordset& header, const ado::Recordset& estimate, int32_t slipDate) {
  const int32_t departmentId = LongValue(estimate, "NMithBmnOldID");
  const ado::RecordsetPtr department =
      framework::ComponentQuery::Master(departments, components::kQueryDepartments)
          .Equal("SoshikiOldID", Variant(departmentId))
          .ReferenceDate(slipDate)
          .Open(call.userContext, 3, 3, 1);
  // As with the employee, an unknown department leaves its id, code and name untouched and is no
  // error.
  if (department->RecordCount() == 0)
    return;
  department->MoveFirst();
  header.SetValue("NJuchBmnOldID", Variant(departmentId));
  header.SetValue("NJuchSoshikiCode", department->GetValue("SoshikiCode"));
  header.SetValue("NJuchSoshikiName", department->GetValue("SoshikiName"));
}

}  // namespace

void BuildHeaderFromEstimate(const OrderCall& call, const framework::CPJManager& projects,
                             ado::Recordset& screenHeader, ado::Recordset& estimateHeader,
                             ado::Recordset& header) {
  // Both components are created before any recordset is touched, so a failed creation leaves no
  // half-filled row in the header.
  const auto employees =
      call.Create<components::IEmployeeReader>(components::kClsidEmployeeReaderComponent);
  const auto departments =
      call.Create<components::IMasterQuery>(components::kClsidDepartmentMasterComponent);

  estimateHeader.MoveFirst();
  // Copied before the checks, so a take-over refused because of a project still answers a header
  // row with the screen's own values.
  CopyAsNewRow(header, screenHeader);
  header.MoveFirst();
  // A NULL condition class reads as 0 and is refused too. Raising here ends the whole build.
  if (ShortValue(estimateHeader, "NMithConditionClass") == 0)
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO,
                         "未反映見積伝票からは入力できません。");

  const int32_t slipDate = LongValue(screenHeader, "NJuchYmd1");
  for (const ProjectColumns& columns : kProjects) {
    // One misfitting project is enough; the second is then not looked at.
    if (RefusesProject(projects, RowProjectId(estimateHeader, columns.estimate), slipDate)) {
      // The mark goes into the screen's recordset as well as the new header, and each needs its
      // own Update. Since nothing is raised, a caller has to read NJuchResult to notice the
      // refusal.
      screenHeader.SetValue("NJuchResult", Variant(int32_t{1}));
      screenHeader.Update();
      header.SetValue("NJuchResult", Variant(int32_t{1}));
      header.Update();
      return;
    }
  }

  // Written explicitly because the copied row may bring a 1 from an earlier refused attempt.
  header.SetValue("NJuchResult", Variant(int32_t{0}));
  header.SetValue("NJuchNMithID", estimateHeader.GetValue("NMithID"));
  header.SetValue("NJuchTanmei", estimateHeader.GetValue("NMithTanmei"));
  header.SetValue("NJuchCykOldID", Variant(int32_t{0}));
  // Emptied before the lookups below, so that a code or name they find is not wiped again if its
  // column is in this list.
  for (std::string_view column : nuvschema::columns::kNJuchEstimateEmptied)
    header.SetValue(column, Variant(""));
  const int32_t headerDate = LongValue(header, "NJuchYmd1");
  SetEmployee(*employees, header, estimateHeader, headerDate);
  SetDepartment(call, *departments, header, estimateHeader, headerDate);
  for (const ProjectColumns& columns : kProjects) {
    // After the check above, a positive id is known to be found. A null project therefore means
    // that the estimate has none, and the 0 and empty texts replace any project the screen had
    // entered.
    const framework::ProjectRecord* project =
        projects.FindProject(RowProjectId(estimateHeader, columns.estimate));
    header.SetValue(columns.id, Variant(project != nullptr ? project->id : int32_t{0}));
    header.SetValue(columns.code, Variant(project != nullptr ? project->code : std::string()));
    header.SetValue(columns.name, Variant(project != nullptr ? project->name : std::string()));
  }
  for (const Copied& column : kUserFields)
    header.SetValue(column.order, estimateHeader.GetValue(column.estimate));
  // The new slip starts with condition class 1 and blank check and close fields, so that nothing
  // the copied screen row held there carries over.
  header.SetValue("NJuchConditionClass", Variant(int16_t{1}));
  header.SetValue("NJuchCheckDate", Variant(int32_t{0}));
  header.SetValue("NJuchCheckUserID", Variant(""));
  header.SetValue("NJuchCloseDate", Variant(int32_t{0}));
  header.SetValue("NJuchCloseUserID", Variant(""));
  // Stores all the changes since the copy in one step; until here they are only pending on the
  // current row.
  header.Update();
}

}  // namespace nuvnjucregist::read
