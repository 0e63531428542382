/*
 * Builds the query for the sales slips made from one shipment slip and turns their numbers into a
 * short text. SalesNumbersOfShipment asks the current table, then the archived one, and passes one
 * string and one counter through ListSalesNumbers both times, so the limit holds for the two
 * tables together.
 */
#include "server/shipment/regist/NSykRegistSalesSlips.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

constexpr int kListedNumbers = 3;

}  // namespace

framework::ComponentQuery SalesSlipsOfShipment(components::ITableQueryFactory& sales, int32_t table,
                                               int32_t shipmentId) {
  framework::ComponentQuery query = framework::ComponentQuery::Rows(sales, table);
  query.Equal("NDfhDkbn", com::Variant(kSalesSlip))
      .Equal("NDfhNSykhID", com::Variant(shipmentId))
      .OneOf("NDfhConditionClass", com::Variant(int16_t{0}))
      .OneOf("NDfhConditionClass", com::Variant(int16_t{1}));
  return query;
}

void ListSalesNumbers(ado::Recordset& rows, std::string& list, int& listed) {
  for (rows.MoveFirst(); !rows.IsEOF() && listed <= kListedNumbers; rows.MoveNext()) {
    // The count goes up before the test, so the fourth row is what shows that there are more. With
    // current slips A, B and archived slips C, D the list becomes "A,B,C,…"; `listed` is then 4,
    // and a further call adds nothing.
    if (++listed > kListedNumbers) {
      list += ",…";
      return;
    }
    list += (listed > 1 ? "," : "") + Trimmed(rows, "NDfhDenno");
  }
}

std::string SalesNumbersOfShipment(const ShipmentCall& call, int32_t shipmentId) {
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  std::string list;
  int found = 0;
  for (const int32_t table : {database::kTableNDfh, database::kTableOldNDfh}) {
    const ado::RecordsetPtr rows =
        SalesSlipsOfShipment(*sales, table, shipmentId).Open(call.userContext, 3, 3, 3);
    if (HasRows(*rows))
      ListSalesNumbers(*rows, list, found);
  }
  return list;
}

}  // namespace nuvnsykregist::regist
