/*
 * Rebuilds a slip from the masters: RefreshFromMasters clones the given recordsets, loads the
 * slip's projects into the call's cache, builds the new header through HeaderRefresh and then
 * hands the lines to RefreshDetailsFromMasters. The project load has to come first because header
 * and lines both look their projects up in that cache. HeaderRefresh::Row alternates copies of
 * sent columns with master lookups, and some lookups take their id from the row being built, so
 * the order of its steps matters.
 */
#include "server/shipment/read/NSykReadRefresh.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/EmployeeCodes.h"
#include "server/framework/MasterRows.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadHeaderMasters.h"
#include "server/shipment/read/NSykReadRefreshLines.h"
#include "server/shipment/read/NSykReadRows.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

constexpr int16_t kEmployeeByCode = components::IEmployeeReader::kByCode;
// The department every company has.
constexpr int32_t kDefaultDepartment = 1;

// Header field, then the customer master column that fills it.
constexpr std::string_view kDeliveryTexts[][2] = {
    {"NSykhNTmsm3Tcd", "NTmsmTcd"},
    {"NSykhMatch3PersonLastName", "NTmsmPersonLastName"},
    {"NSykhMatch3Person1stName", "NTmsmPerson1stName"}};

// Whether `date` lies in [start, end) of the row's two columns.
// A master's number as the record takes it: NULL reads as 0.
Variant Number(const ado::Recordset& row, std::string_view column) {
  const Variant value = row.GetValue(column);
  return value.IsNull() || value.IsEmpty() ? Variant(int32_t{0}) : value;
}

// One object serves all header rows of a refresh. It keeps a reference to the call, which must
// outlive it.
class HeaderRefresh {
 public:
  explicit HeaderRefresh(const ShipmentCall& call) : call_(call), masters_(call) {}

  // Fills the new row from the current row of `in` without moving its cursor. The steps for the
  // person in charge and the department take their ids from `out`, so the copies before them must
  // have put those ids there.
  void Row(ado::Recordset& out, const ado::Recordset& in) const {
    CopyColumns(out, in, columns::kNSykhRefreshSlip);
    const int32_t date = LongValue(in, "NSykhYmd1");
    PutCustomer(out, in, date);
    CopyColumns(out, in, columns::kNSykhRefreshLinks);
    PutPersonInCharge(out, date);
    out.SetValue("NSykhBmnOldID", in.GetValue("NSykhBmnOldID"));
    PutDepartment(out, date);
    PutDeliveryDestination(out, in, date);
    CopyColumns(out, in, columns::kNSykhRefreshAmounts);
    out.SetValue("NSykhMark", Variant(int32_t{0}));
    PutHeaderProjects(out, in, call_.base.projects());
    // With NSykhMotoDenpYmd: the source slip's date is the slip's own as well.
    CopyColumns(out, in, columns::kNSykhRefreshTail);
  }

 private:
  bool IsCustomerValidAt(const ado::Recordset& customer, int32_t date) const;
  void PutCustomer(ado::Recordset& out, const ado::Recordset& in, int32_t date) const;
  void PutPersonInCharge(ado::Recordset& out, int32_t date) const;
  std::string DefaultEmployeeCode(int32_t date) const;
  void PutDepartment(ado::Recordset& out, int32_t date) const;
  void PutDeliveryDestination(ado::Recordset& out, const ado::Recordset& in, int32_t date) const;

  const ShipmentCall& call_;
  HeaderMasters masters_;
};

// Checks the customer's own periods first, then the employee assigned to it, looked up by id at
// the same date. A customer whose employee has no row counts as not valid.
bool HeaderRefresh::IsCustomerValidAt(const ado::Recordset& customer, int32_t date) const {
  if (!framework::PartnerPeriodsHold(customer, "NTmsm", date))
    return false;
  const ado::RecordsetPtr employeeRows = masters_.Employee(
      components::IEmployeeReader::kByOldId, LongValue(customer, "NTmsmEmployeeOldID"), "", date);
  const ado::Recordset* employee = FirstRow(employeeRows);
  return employee != nullptr && framework::EmployeeDepartmentHolds(*employee, date);
}

// Validity is settled before any column is written: if either the customer or its separate billing
// customer fails, the whole group of customer columns is taken from the sent row instead.
void HeaderRefresh::PutCustomer(ado::Recordset& out, const ado::Recordset& in, int32_t date) const {
  const ado::RecordsetPtr customerRows = masters_.Customer(LongValue(in, "NSykhLink1OldID"), date);
  const ado::Recordset* customer = FirstRow(customerRows);
  bool current = customer != nullptr && IsCustomerValidAt(*customer, date);
  ado::RecordsetPtr billingRows;
  // A customer whose NTmsmOcdOldID is its own id needs no second read. With id 10 and billing id
  // 25, customer 25 is read and must pass the same check; its own NTmsmOcdOldID is not followed
  // further.
  if (current && LongValue(*customer, "NTmsmOcdOldID") != LongValue(*customer, "NTmsmOldID")) {
    billingRows = masters_.Customer(LongValue(*customer, "NTmsmOcdOldID"), date);
    const ado::Recordset* billing = FirstRow(billingRows);
    current = billing != nullptr && IsCustomerValidAt(*billing, date);
  }
  if (!current) {
    out.SetValue("NSykhNTmsmTcd", Variant(""));
    CopyColumns(out, in, columns::kNSykhRefreshCustomer);
    return;
  }
  customer = FirstRow(customerRows);
  // Writes the customer's own id and code as the billing ones too. They stay when billingRows is
  // null; otherwise the block below overwrites them, so it has to run second.
  PutCustomerColumns(out, customer, true);
  // Billed through another customer: that one's rounding, closing day, tax method and identity.
  if (const ado::Recordset* billing = FirstRow(billingRows)) {
    for (const auto& [field, column] :
         {std::pair{"NSykhNTmsmHasu", "NTmsmHasu"}, std::pair{"NSykhNTmsmSmb", "NTmsmSmb"},
          std::pair{"NSykhTax", "NTmsmTax"}, std::pair{"NSykhNTmsmOcdOldID", "NTmsmOldID"}})
      out.SetValue(field, Number(*billing, column));
    PutText(out, "NSykhNTmsmOcd", Text(*billing, "NTmsmTcd"));
  }
}

// The employee only has to have a row at the date. The fallback replaces the id as well as the
// code and name, so the three describe the same person.
void HeaderRefresh::PutPersonInCharge(ado::Recordset& out, int32_t date) const {
  ado::RecordsetPtr rows = masters_.Employee(components::IEmployeeReader::kByOldId,
                                             LongValue(out, "NSykhTanOldID"), "", date);
  const ado::Recordset* employee = FirstRow(rows);
  if (employee == nullptr) {
    // No such employee at the date: the company's all-zero employee code stands in.
    const std::string code = DefaultEmployeeCode(date);
    rows = masters_.Employee(kEmployeeByCode, 0, code, date);
    employee = FirstRow(rows);
    // The lines below dereference the employee, so they depend on Refuse not returning.
    if (employee == nullptr)
      call_.Refuse(NSYKREG_E_MST_NOT_EXIST, MissingDefault("担当者", "担当者コード", code, date));
    out.SetValue("NSykhTanOldID", employee->GetValue("EmployeeOldID"));
  }
  PutText(out, "NSykhEmployeeCode", Text(*employee, "EmployeeCode"));
  PutText(out, "NSykhMatch2PersonName",
          Trimmed(*employee, "EmployeeLastName") + " " + Trimmed(*employee, "Employee1stName"));
}

// Builds the code from the employee code length in force at the date: a length of 6 gives
// "000000".
std::string HeaderRefresh::DefaultEmployeeCode(int32_t date) const {
  const auto settings =
      call_.Create<components::IMasterQuery>(components::kClsidCodeHistoryComponent);
  const std::optional<int16_t> length =
      framework::EmployeeCodeLength(*settings, call_.userContext, date);
  if (!length)
    call_.Refuse(NSYKREG_E_MST_NOT_EXIST, MissingDefault("担当者コードの桁数", "", "", date));
  return framework::AllZeroEmployeeCode(*length);
}

// Looks up the id already in `out`. When the default department steps in, its id is written back
// so that id, code and name agree.
void HeaderRefresh::PutDepartment(ado::Recordset& out, int32_t date) const {
  ado::RecordsetPtr rows = masters_.Department(out.GetValue("NSykhBmnOldID"), date);
  const ado::Recordset* department = FirstRow(rows);
  if (department == nullptr) {
    rows = masters_.Department(Variant(kDefaultDepartment), date);
    department = FirstRow(rows);
    if (department == nullptr)
      call_.Refuse(NSYKREG_E_MST_NOT_EXIST,
                   MissingDefault("部門", "部門OldID", std::to_string(kDefaultDepartment), date));
    out.SetValue("NSykhBmnOldID", department->GetValue("SoshikiOldID"));
  }
  PutText(out, "NSykhSoshikiCode", Text(*department, "SoshikiCode"));
  PutText(out, "NSykhSoshikiName", Text(*department, "SoshikiName"));
}

// Unlike the slip's customer, the destination's periods and employee are not checked; a row at the
// date is enough. The id stays as sent even when no row is found and the texts become empty.
void HeaderRefresh::PutDeliveryDestination(ado::Recordset& out, const ado::Recordset& in,
                                           int32_t date) const {
  out.SetValue("NSykhCykOldID", in.GetValue("NSykhCykOldID"));
  const int32_t destinationId = LongValue(in, "NSykhCykOldID");
  if (destinationId == 0) {
    for (const auto& [field, column] : kDeliveryTexts)
      out.SetValue(field, in.GetValue(field));
    return;
  }
  const ado::RecordsetPtr rows = masters_.Customer(destinationId, date);
  const ado::Recordset* destination = FirstRow(rows);
  for (const auto& [field, column] : kDeliveryTexts)
    PutText(out, field, destination != nullptr ? Text(*destination, column) : std::string());
}

}  // namespace

RefreshedSlip RefreshFromMasters(const ShipmentCall& call, ado::Recordset* header,
                                 ado::Recordset* lines) {
  // A slip without a header cannot be dated: refused before anything is read.
  if (header == nullptr || header->RecordCount() <= 0)
    call.Refuse(NSYKREG_E_RSCOUNT, kTextNoRecords);
  const ado::RecordsetPtr headerRows = header->Clone();
  // Null lines become an empty recordset, so the project load and the count below need no null
  // case.
  const ado::RecordsetPtr lineRows =
      lines != nullptr ? lines->Clone() : EmptyLayout(call, "NSykdID");
  call.base.LoadSlipProjects(*headerRows, *lineRows, SlipFamily::Shipment);

  RefreshedSlip slip;
  slip.header = EmptyLayout(call, "NSykhResult");
  {
    const HeaderRefresh refresh(call);
    for (headerRows->MoveFirst(); !headerRows->IsEOF(); headerRows->MoveNext())
      ado::AppendRow(*slip.header, [&](ado::Recordset& out) { refresh.Row(out, *headerRows); });
  }
  slip.header->MoveFirst();
  if (lineRows->RecordCount() <= 0)
    return slip;
  // The loop left the clone at EOF. The first row must be current again because its date is
  // applied to all lines, even when there are several header rows.
  headerRows->MoveFirst();
  slip.lines = EmptyLayout(call, "NSykdID");
  RefreshDetailsFromMasters(call, *slip.lines, *lineRows, LongValue(*headerRows, "NSykhYmd1"));
  slip.lines->MoveFirst();
  return slip;
}

}  // namespace nuvnsykregist::read
