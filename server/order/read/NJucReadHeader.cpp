/*
 * Fills one header record per stored order slip by alternating between copied columns and master
 * lookups. ReadHeader copies a group of stored columns into the new row, then takes the ids for
 * the next lookup from that row, so the copy must come before the lookup that uses it. Party,
 * billing party, employee, department and destination are read as of the row's own slip date,
 * through one PartyMasters object shared by all rows.
 */
#include "server/order/read/NJucReadHeader.h"

#include <string_view>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadHeaderFields.h"
#include "server/order/read/NJucReadPartyMasters.h"

namespace nuvnjucregist::read {
namespace {

using com::Variant;

// The number of the estimate an order was made from; 0 when it is gone.
int32_t EstimateNumber(const OrderCall& call, int32_t estimateId) {
  // The component is created and queried anew for each call, which means once per order-received
  // row that has an estimate id. The search uses the id alone, with neither kind nor date.
  const auto estimates =
      call.Create<components::ITableQueryFactory>(components::kClsidEstimateSlipTableComponent);
  const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*estimates, database::kTableNMith)
                                     .Equal("NMithID", Variant(estimateId))
                                     .Open(call.userContext, 3, 3, 3);
  const ado::Recordset* first = FirstRow(rows);
  return first != nullptr ? LongValue(*first, "NMithDenno") : 0;
}

// Works in two passes: the party is first entered as its own billing party, then a different
// billing party overwrites those fields if it has a row. With party 100 billed to 250, the values
// of 100 stand first and those of 250 replace them; if 250 has no row at the date, those of 100
// remain.
void PutParty(ado::Recordset& out, PartyMasters& masters, int32_t date) {
  const PartyMaster& master = masters.side();
  // The recordset stays in a named variable because FirstRow returns a bare pointer into it.
  const ado::RecordsetPtr partyRows = masters.Party(LongValue(out, "NJuchLink1OldID"), date);
  const ado::Recordset* party = FirstRow(partyRows);
  if (party == nullptr) {
    ClearPartyFields(out);
    return;
  }
  PutPartyContact(out, *party, master);
  // PutPartyContact writes these two fields for customers only, so the supplier side sets them to
  // 0 here.
  if (!master.customer) {
    out.SetValue("NJuchNTmsmBno", Variant(int16_t{0}));
    out.SetValue("NJuchNTmsmKake", Variant(int16_t{0}));
  }
  out.SetValue("NJuchNTmsmHasu", party->GetValue(master.Column("Hasu")));
  PutBillingParty(out, *party, master);
  const Variant billingId = party->GetValue(master.Column("OcdOldID"));
  // A party that pays for itself needs no second read.
  if (billingId != party->GetValue(master.Column("OldID"))) {
    const ado::RecordsetPtr billingRows = masters.Party(nuvtools::LongValue(billingId), date);
    if (const ado::Recordset* billing = FirstRow(billingRows)) {
      out.SetValue("NJuchNTmsmHasu", billing->GetValue(master.Column("Hasu")));
      PutBillingParty(out, *billing, master);
    }
  }
}

}  // namespace

void ReadHeader(const OrderCall& call, const framework::CPJManager& projects, ado::Recordset& out,
                ado::Recordset& stored, bool customer) {
  PartyMasters masters(call, customer);
  // Returns before MoveFirst, which needs a row; `out` is left as it was.
  if (stored.RecordCount() <= 0)
    return;
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    ado::AppendRow(out, [&](ado::Recordset& row) {
      row.SetValue("NJuchResult", Variant(int32_t{0}));
      Copy(row, stored, nuvschema::columns::kNJuchReadSlip);
      // The slip columns copied just above have to include NJuchYmd1 and NJuchLink1OldID, because
      // the date and the party id are read from the new row.
      const int32_t date = LongValue(row, "NJuchYmd1");
      PutParty(row, masters, date);

      Copy(row, stored, "NJuchNMithID");
      const int32_t estimateId = LongValue(row, "NJuchNMithID");
      // The estimate is queried only for a customer slip with a non-zero id; all other rows get 0
      // without a query.
      row.SetValue(
          "NJuchNMithDenno",
          Variant(customer && estimateId != 0 ? EstimateNumber(call, estimateId) : int32_t{0}));

      Copy(row, stored, nuvschema::columns::kNJuchReadPerson);
      const ado::RecordsetPtr employee = masters.Employee(LongValue(row, "NJuchTanOldID"), date);
      PutEmployee(row, FirstRow(employee));

      Copy(row, stored, "NJuchBmnOldID");
      const ado::RecordsetPtr department = masters.Department(row.GetValue("NJuchBmnOldID"), date);
      PutDepartment(row, FirstRow(department));

      Copy(row, stored, nuvschema::columns::kNJuchDelivery);
      // Id 0 means that no destination is named, so the fields are emptied without a read. The
      // destination comes from the customer master on the supplier side too.
      const int32_t destinationId = LongValue(row, "NJuchCykOldID");
      if (destinationId != 0) {
        const ado::RecordsetPtr destination = masters.Customer(destinationId, date);
        PutDeliveryDestination(row, FirstRow(destination), !customer);
      } else {
        PutDeliveryDestination(row, nullptr, !customer);
      }

      Copy(row, stored, nuvschema::columns::kNJuchReadAmounts);
      row.SetValue("NJuchMark", Variant(int16_t{0}));
      // Takes the project ids from the stored row and their texts from the cache, so no project is
      // read here.
      PutHeaderProjects(row, stored, projects);
      Copy(row, stored, nuvschema::columns::kNJuchHeaderTail);
    });
  }
}

}  // namespace nuvnjucregist::read
