/*
 * Turns stored slip headers into the result rows the screen receives, adding what the masters and
 * linked slips know about each. FillHeaderResult appends one row per stored row and fills it group
 * by group through the Put functions. Most of these first put an id into the new row, then read it
 * back as a number and look it up as of the slip date. A master row that is not found leaves blank
 * texts for staff, department and destination and does not stop the reading.
 */
#include "server/shipment/read/NSykReadHeader.h"

#include <string>
#include <string_view>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadHeaderMasters.h"
#include "server/shipment/read/NSykReadRows.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

// Rows 30 to 33 of the record: the billing customer's rounding, closing day, id and code.
void PutBillingCustomer(ado::Recordset& out, const ado::Recordset& billing) {
  out.SetValue("NSykhNTmsmHasu", billing.GetValue("NTmsmHasu"));
  out.SetValue("NSykhNTmsmSmb", billing.GetValue("NTmsmSmb"));
  out.SetValue("NSykhNTmsmOcdOldID", billing.GetValue("NTmsmOldID"));
  PutText(out, "NSykhNTmsmOcd", Text(billing, "NTmsmTcd"));
}

// Expects the customer id to be in `out` already. PutCustomerColumns is called even without a
// customer row, so that it settles the columns in that case too; the billing customer is looked up
// only when there is one.
void PutParty(ado::Recordset& out, const HeaderMasters& masters, int32_t date) {
  const ado::RecordsetPtr customerRows = masters.Customer(LongValue(out, "NSykhLink1OldID"), date);
  const ado::Recordset* customer = FirstRow(customerRows);
  PutCustomerColumns(out, customer, false);
  if (customer == nullptr)
    return;
  const int32_t billingId = LongValue(*customer, "NTmsmOcdOldID");
  // A customer billed to itself needs no second lookup. With id 12 and billing id 12 the work ends
  // here; with billing id 40, customer 40 is read and its rounding, closing day, id and code are
  // written afterwards, so they stand. If customer 40 has no row, the columns stay as
  // PutCustomerColumns left them.
  if (billingId == LongValue(*customer, "NTmsmOldID"))
    return;
  const ado::RecordsetPtr billingRows = masters.Customer(billingId, date);
  if (const ado::Recordset* billing = FirstRow(billingRows))
    PutBillingCustomer(out, *billing);
}

// The id is copied as stored, so a NULL stays NULL in the row, but it reads back as 0. An id of 0
// means no linked slip and gives number 0 without a query; an id of 57 asks the slip table for the
// number of slip 57.
void PutLinkedNumbers(ado::Recordset& out, const ado::Recordset& stored,
                      const HeaderMasters& masters) {
  out.SetValue("NSykhNMithID", stored.GetValue("NSykhNMithID"));
  const int32_t estimateId = LongValue(out, "NSykhNMithID");
  out.SetValue(
      "NSykhNMithDenno",
      Variant(estimateId == 0 ? 0
                              : masters.SlipNumber(components::kClsidEstimateSlipTableComponent,
                                                   database::kTableNMith, "NMithID", "NMithDenno",
                                                   estimateId)));
  out.SetValue("NSykhNJuchID", stored.GetValue("NSykhNJuchID"));
  const int32_t orderId = LongValue(out, "NSykhNJuchID");
  out.SetValue("NSykhNJuchDenno",
               Variant(orderId == 0 ? 0
                                    : masters.SlipNumber(components::kClsidOrderSlipTableComponent,
                                                         database::kTableNJuch, "NJuchID",
                                                         "NJuchDenno", orderId)));
}

// The stored name and id are kept whatever the masters say; only the code and the match name come
// from the employee row. The search is by old id, so the code argument is left blank.
void PutStaff(ado::Recordset& out, const ado::Recordset& stored, const HeaderMasters& masters,
              int32_t date) {
  out.SetValue("NSykhTanmei", stored.GetValue("NSykhTanmei"));
  out.SetValue("NSykhTanOldID", stored.GetValue("NSykhTanOldID"));
  const ado::RecordsetPtr employeeRows = masters.Employee(
      components::IEmployeeReader::kByOldId, LongValue(out, "NSykhTanOldID"), "", date);
  if (const ado::Recordset* employee = FirstRow(employeeRows)) {
    PutText(out, "NSykhEmployeeCode", Text(*employee, "EmployeeCode"));
    // Both parts are trimmed before joining, so padded columns give exactly one space between last
    // and first name.
    PutText(out, "NSykhMatch2PersonName",
            Trimmed(*employee, "EmployeeLastName") + " " + Trimmed(*employee, "Employee1stName"));
  } else {
    out.SetValue("NSykhEmployeeCode", Variant(""));
    out.SetValue("NSykhMatch2PersonName", Variant(""));
  }
  out.SetValue("NSykhBmnOldID", stored.GetValue("NSykhBmnOldID"));
  const ado::RecordsetPtr departmentRows =
      masters.Department(Variant(LongValue(out, "NSykhBmnOldID")), date);
  const ado::Recordset* department = FirstRow(departmentRows);
  PutText(out, "NSykhSoshikiCode",
          department != nullptr ? Text(*department, "SoshikiCode") : std::string());
  PutText(out, "NSykhSoshikiName",
          department != nullptr ? Text(*department, "SoshikiName") : std::string());
}

// An id of 0 skips the query and leaves `rows` without a recordset. That case and an id without a
// customer row end the same way: all three texts are written as empty strings.
void PutDeliveryDestination(ado::Recordset& out, const ado::Recordset& stored,
                            const HeaderMasters& masters, int32_t date) {
  static constexpr std::string_view kFields[][2] = {
      {"NSykhNTmsm3Tcd", "NTmsmTcd"},
      {"NSykhMatch3PersonLastName", "NTmsmPersonLastName"},
      {"NSykhMatch3Person1stName", "NTmsmPerson1stName"}};
  out.SetValue("NSykhCykOldID", stored.GetValue("NSykhCykOldID"));
  const int32_t destinationId = LongValue(out, "NSykhCykOldID");
  const ado::RecordsetPtr rows =
      destinationId != 0 ? masters.Customer(destinationId, date) : ado::RecordsetPtr();
  const ado::Recordset* destination = FirstRow(rows);
  for (const auto& [field, column] : kFields)
    PutText(out, field, destination != nullptr ? Text(*destination, column) : std::string());
}

}  // namespace

// Does nothing when `stored` has no rows, leaving `out` as it was; the test also keeps MoveFirst
// from running on an empty recordset. Afterwards `stored` stands past its last row, so a caller
// that reads it again must move it first.
void FillHeaderResult(const ShipmentCall& call, ado::Recordset& out, ado::Recordset& stored) {
  const HeaderMasters masters(call);
  if (stored.RecordCount() <= 0)
    return;
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    ado::AppendRow(out, [&](ado::Recordset& row) {
      row.SetValue("NSykhResult", Variant(int32_t{0}));
      // Has to precede the Put functions: the slip date and the customer id are read back from the
      // new row, not from `stored`.
      CopyColumns(row, stored, columns::kNSykhReadSlip);
      const int32_t date = LongValue(row, "NSykhYmd1");
      PutParty(row, masters, date);
      PutLinkedNumbers(row, stored, masters);
      PutStaff(row, stored, masters, date);
      PutDeliveryDestination(row, stored, masters, date);
      CopyColumns(row, stored, columns::kNSykhReadAmounts);
      row.SetValue("NSykhMark", Variant(int32_t{0}));
      // Uses the projects held by the business object for this call, so they must be loaded before
      // this function runs.
      PutHeaderProjects(row, stored, call.base.projects());
      CopyColumns(row, stored, columns::kNSykhReadTail);
    });
  }
}

}  // namespace nuvnsykregist::read
