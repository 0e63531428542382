/*
 * Supplies the building blocks from which a slip's header row is filled: column copies from master
 * rows, number lookups for linked slips, and writers for staff, statement, project and destination
 * columns. The lookups open a query through a component and take its first row; the writers put
 * what was found into the result row and leave committing it to their caller. Most missing rows
 * turn into 0 or empty texts, but a missing partner raises an error. Some writers read ids that an
 * earlier step placed in the result, so the order of calls matters.
 */
#include "server/sales/read/NDfReadHeaderParts.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadProjects.h"

namespace nuvndfregist {
namespace {

// The first row's number column of the slip `id` in one table, or nullopt without a row.
std::optional<int32_t> NumberIn(ReadCall& call, components::ITableQueryFactory& slips,
                                int32_t tableNumber, std::string_view idColumn, int32_t id,
                                std::string_view numberColumn) {
  ado::RecordsetPtr rows = framework::ComponentQuery::Rows(slips, tableNumber)
                               .Equal(idColumn, com::Variant(id))
                               .Open(call.userContext, 3, 3, 3);
  // Answering nullopt, not 0, lets a caller tell a missing slip from one whose number is 0; the
  // sales-side lookup relies on this to decide whether to try its second table.
  if (rows->RecordCount() == 0)
    return std::nullopt;
  rows->MoveFirst();
  return LongValue(*rows, numberColumn);
}

// The same for a slip table whose component's creation is tested (NDFREG_E_CREATE_IF); 0 when
// the id is 0 (no component is created then) or names no slip.
int32_t CheckedNumberIn(ReadCall& call, const com::CLSID& component, int32_t tableNumber,
                        std::string_view idColumn, int32_t id, std::string_view numberColumn) {
  if (id == 0)
    return 0;
  auto slips = CreateComponent<components::ITableQueryFactory>(component, call.errorText);
  return NumberIn(call, *slips, tableNumber, idColumn, id, numberColumn).value_or(0);
}

}  // namespace

void CopyPairs(ado::Recordset& result, const ado::Recordset& master,
               std::span<const ColumnPair> pairs) {
  for (const ColumnPair& pair : pairs)
    CopyMasterValue(result, pair.result, master, pair.master);
}

void CopyPartyColumns(ado::Recordset& result, const ado::Recordset& master,
                      std::span<const PartyColumn> columns, std::string_view PartyColumn::*side) {
  // The member pointer picks which of the entry's master column names is read, so one column table
  // serves customers and suppliers alike.
  for (const PartyColumn& column : columns)
    CopyMasterValue(result, column.result, master, column.*side);
}

void CopyPartyContact(ado::Recordset& result, const ado::Recordset& master,
                      const HeaderParty& party) {
  // The party's own column walk supplies the name pairs, so a contact column is added there and
  // not here.
  ForEachContactColumn(party, [&](std::string_view column, std::string_view masterColumn) {
    CopyMasterValue(result, column, master, masterColumn);
  });
}

void CopyBilledTerms(ado::Recordset& result, const ado::Recordset& billing,
                     const HeaderParty& party) {
  // The shared terms are copied first and the party's own terms second, so a result column named
  // in both lists would keep the value from the own terms.
  CopyPartyColumns(result, billing, kPartyTerms, party.masterColumn);
  CopyPairs(result, billing, party.ownTerms);
}

std::string JoinedAddress(const ado::Recordset& master, std::string_view prefecture,
                          std::string_view city, std::string_view street) {
  // Each part is trimmed on its own, so padding inside the stored columns does not end up in the
  // middle of the address: "東京都 ", "港区 " and "1-2" give "東京都港区1-2". A blank part adds nothing.
  return TrimmedText(master, prefecture) + TrimmedText(master, city) + TrimmedText(master, street);
}

// Does not return: RaiseStep ends the call with the finished text. For the party 得意先 with id 12,
// the part in brackets starts "(得意先OldID:12, ".
void RaiseMissingPartner(ReadCall& call, std::string_view partyName, int32_t partnerOldId,
                         int32_t date) {
  // Built by parts: nothing here is a format.
  std::string message = "伝票日付に有効な";
  message += partyName;
  message += "がマスターにありません。(";
  message += partyName;
  message += "OldID:";
  message += std::to_string(partnerOldId);
  message += ", 伝票日付:";
  message += std::to_string(date);
  message += ")";
  RaiseStep(call.errorText, NDFREG_E_MST_NOT_EXIST, message);
}

int32_t OrderSlipNumber(ReadCall& call, int32_t orderId) {
  return CheckedNumberIn(call, components::kClsidOrderSlipTableComponent, database::kTableNJuch,
                         "NJuchID", orderId, "NJuchDenno");
}

int32_t ShipmentSlipNumber(ReadCall& call, int32_t shipmentId) {
  return CheckedNumberIn(call, components::kClsidShipmentSlipTableComponent, database::kTableNSykh,
                         "NSykhID", shipmentId, "NSykhDenno");
}

int32_t SalesSideSlipNumber(ReadCall& call, int32_t slipId) {
  // An id of 0 means no linked slip, and returning here avoids creating a component for nothing.
  if (slipId == 0)
    return 0;
  auto slips =
      TryCreateComponent<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  // A slip that was moved to the past headers keeps its id there.
  std::optional<int32_t> number =
      NumberIn(call, Use(slips), database::kTableNDfh, "NDfhID", slipId, "NDfhDenno");
  // The past headers are queried only when the current table has no such row. A current slip whose
  // number is 0 is still an answer and does not trigger the second query.
  if (!number)
    number = NumberIn(call, Use(slips), database::kTableOldNDfh, "NDfhID", slipId, "NDfhDenno");
  return number.value_or(0);
}

int32_t EstimateSlipNumber(ReadCall& call, int32_t estimateId) {
  if (estimateId == 0)
    return 0;
  auto estimates = TryCreateComponent<components::ITableQueryFactory>(
      components::kClsidEstimateSlipTableComponent);
  // A missing estimate and an estimate numbered 0 look the same to the caller.
  return NumberIn(call, Use(estimates), database::kTableNMith, "NMithID", estimateId, "NMithDenno")
      .value_or(0);
}

int32_t ArrangementSlipNumber(ReadCall& call, int32_t arrangementId) {
  if (arrangementId == 0)
    return 0;
  auto arrangements = TryCreateComponent<components::ITableQueryFactory>(
      components::kClsidArrangementTableComponent);
  return NumberIn(call, Use(arrangements), database::kTableHanTehai, "HanTehaiID", arrangementId,
                  "HanTehaiDenno")
      .value_or(0);
}

// If a later component cannot be created, the exception leaves the constructor and the pointers
// already filled release theirs.
HeaderComponents::HeaderComponents(framework::ErrorText& errorText)
    : employees(CreateComponent<components::IEmployeeReader>(
          components::kClsidEmployeeReaderComponent, errorText)),
      departments(CreateComponent<components::IMasterQuery>(
          components::kClsidDepartmentMasterComponent, errorText)),
      statements(CreateComponent<components::IBillingStatement>(
          components::kClsidBillingStatementComponent, errorText)) {}

// Defined here because the header only forward-declares the interfaces, and releasing a ComPtr
// needs the complete type.
HeaderComponents::~HeaderComponents() = default;

void WriteEmployee(components::IEmployeeReader& employees, ado::Recordset& result,
                   int32_t employeeOldId, int32_t date) {
  ado::RecordsetPtr employee;
  framework::CheckComResult(employees.ReadEmployee(8, employeeOldId, "", date, employee));
  // A null recordset and an empty one both count as no employee. The columns are cleared so that
  // the result cannot keep the name of someone it held before.
  if (!employee || employee->RecordCount() == 0) {
    SetText(result, "NDfhEmployeeCode", "");
    SetText(result, "NDfhMatch2PersonName", "");
    return;
  }
  employee->MoveFirst();
  // The code is copied as stored, while the name is assembled: "A " and " B" become "A B". The
  // space between is added even when one of the names is blank.
  result.SetValue("NDfhEmployeeCode", employee->GetValue("EmployeeCode"));
  SetText(
      result, "NDfhMatch2PersonName",
      TrimmedText(*employee, "EmployeeLastName") + " " + TrimmedText(*employee, "Employee1stName"));
}

void WriteDepartment(ReadCall& call, components::IMasterQuery& departments, ado::Recordset& result,
                     int32_t departmentOldId, int32_t date) {
  ado::RecordsetPtr department = framework::ComponentQuery::Master(departments, 32)
                                     .Equal("SoshikiOldID", com::Variant(departmentOldId))
                                     .ReferenceDate(date)
                                     .Open(call.userContext, 3, 3, 1);
  // Both columns are cleared together, so a code never remains beside a name that was not found.
  if (department->RecordCount() == 0) {
    SetText(result, "NDfhSoshikiCode", "");
    SetText(result, "NDfhSoshikiName", "");
    return;
  }
  department->MoveFirst();
  result.SetValue("NDfhSoshikiCode", department->GetValue("SoshikiCode"));
  result.SetValue("NDfhSoshikiName", department->GetValue("SoshikiName"));
}

int32_t LatestStatementEnd(components::IBillingStatement& statements, int16_t side,
                           int32_t partyOldId) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(statements.GetStatements(side, partyOldId, rows));
  if (!rows || rows->RecordCount() == 0)
    return 0;
  // The first row is taken as the latest statement, so the result depends on the order in which
  // the component returns the rows.
  rows->MoveFirst();
  return LongValue(*rows, "NSstTo");
}

void WriteStatementEnd(components::IBillingStatement& statements, ado::Recordset& result,
                       int16_t side) {
  // The party id comes from the result row and not from a parameter. Run before the billing party
  // is written, this would look up the statements of whatever id stands there.
  const int32_t end = LatestStatementEnd(statements, side, LongValue(result, "NDfhNTmsmOcdOldID"));
  result.SetValue("NDfhNSstTo", com::Variant(end));
}

void WriteHeaderProjects(ReadCall& call, ado::Recordset& result, const ado::Recordset& stored) {
  struct Columns {
    std::string_view id, code, name;
  };
  // One entry per project slot. The id is read from the stored row under the same column name that
  // receives it in the result.
  static constexpr Columns kProjects[] = {{"NDfhPj2ID", "NDfhPj2Code", "NDfhPj2Name"},
                                          {"NDfhPj3ID", "NDfhPj3Code", "NDfhPj3Name"}};
  // A project the master no longer holds reads back as no project.
  for (const Columns& columns : kProjects)
    PutProject(call, result, ProjectIdValue(stored, columns.id), columns.id, columns.code,
               columns.name);
}

std::optional<OrderHeader> GetOrderHeader(ReadCall& call, int32_t orderId) {
  if (orderId < 1)
    return std::nullopt;
  auto orders = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderSlipTableComponent, call.errorText);
  ado::RecordsetPtr order = framework::ComponentQuery::Rows(*orders, database::kTableNJuch)
                                .Equal("NJuchID", com::Variant(orderId))
                                .Open(call.userContext, 3, 0, 1);
  if (order->RecordCount() == 0)
    return std::nullopt;
  order->MoveFirst();
  // The two values are copied out, so nothing in the answer depends on the recordset or the
  // component, which are released on return.
  return OrderHeader{LongValue(*order, "NJuchYmd1"), LongValue(*order, "NJuchCykOldID")};
}

void WriteDestinationColumns(ado::Recordset& result, const ado::Recordset* destination) {
  // A null pointer means no destination, and all four columns are reset so that none survives from
  // an earlier one. The destination's id is not touched here; the caller keeps it in step.
  if (destination == nullptr) {
    SetText(result, "NDfhNTmsm3Tcd", "");
    SetText(result, "NDfhMatch3PersonLastName", "");
    SetText(result, "NDfhMatch3Person1stName", "");
    result.SetValue("NDfhNTmsm3DeliveryDays", com::Variant(int32_t{0}));
    return;
  }
  CopyMasterValue(result, "NDfhNTmsm3Tcd", *destination, "NTmsmTcd");
  CopyMasterValue(result, "NDfhMatch3PersonLastName", *destination, "NTmsmPersonLastName");
  CopyMasterValue(result, "NDfhMatch3Person1stName", *destination, "NTmsmPerson1stName");
  CopyMasterValue(result, "NDfhNTmsm3DeliveryDays", *destination, "NTmsmDeliveryDays");
}

// Unlike WriteDestinationColumns, this leaves the delivery days alone and clears nothing when a
// lookup fails, so columns filled earlier stay as they were.
void WriteOrderDestination(ReadCall& call, PartnerLookup& customers, ado::Recordset& result,
                           int32_t orderId) {
  const std::optional<OrderHeader> order = GetOrderHeader(call, orderId);
  if (!order || order->directDeliveryOldId <= 0)
    return;
  // The order's date decides, not the slip's: a destination that was valid when the order was
  // placed is found even if it ended before the purchase slip's date.
  ado::RecordsetPtr destination = customers.At(order->directDeliveryOldId, order->date);
  if (!destination)
    return;
  // Written only after every lookup has succeeded, so the id and the names change together or not
  // at all.
  result.SetValue("NDfhCykOldID", com::Variant(order->directDeliveryOldId));
  CopyMasterValue(result, "NDfhNTmsm3Tcd", *destination, "NTmsmTcd");
  CopyMasterValue(result, "NDfhMatch3PersonLastName", *destination, "NTmsmPersonLastName");
  CopyMasterValue(result, "NDfhMatch3Person1stName", *destination, "NTmsmPerson1stName");
}

}  // namespace nuvndfregist
