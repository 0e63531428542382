#include "server/sales/read/NDfReadSourceSlips.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadSourceTables.h"

namespace nuvndfregist {
namespace {

using com::Variant;

// The first day a shipment slip's end flag counts from: any date on or after it means ended.
constexpr int32_t kShipmentEndedFrom = 18680908;

// A count of the slips of `kind` in `tables` whose header id is `id`.
framework::ComponentQuery HeaderCount(ReadCall& call, const SourceTables& tables, int16_t kind,
                                      int32_t id) {
  auto slips = CreateComponent<components::ITableQueryFactory>(tables.component, call.errorText);
  framework::ComponentQuery query = framework::ComponentQuery::Count(*slips, tables.headerTable);
  query.Equal(SourceColumn(tables.header, "Dkbn"), Variant(kind))
      .Equal(SourceColumn(tables.header, "ID"), Variant(id));
  return query;
}

// Any kind is looked for among the order-table slips, an estimate's too.
framework::ComponentQuery OrderCount(ReadCall& call, int16_t orderKind, int32_t id) {
  return HeaderCount(call, TablesOf(kOrderReceivedSlip), orderKind, id);
}

framework::ComponentQuery ShipmentCount(ReadCall& call, int32_t id) {
  return HeaderCount(call, TablesOf(kShipmentSlip), kShipmentSlip, id);
}

}  // namespace

bool MayDeleteLines(ReadCall& call, int16_t kind, int32_t orderId, int32_t shipmentId) {
  if (orderId == 0 && shipmentId == 0)
    return true;
  if (kind != kSalesSlip && kind != kPurchaseSlip)
    return true;
  if (orderId != 0) {
    const int32_t closed = OrderCount(call, OrderKindOf(kind), orderId)
                               .NotEqual("NJuchCloseDate", Variant(int32_t{0}))
                               .OpenCount(call.userContext, 3, 3, 3);
    if (closed != 0)
      return false;
  }
  if (shipmentId != 0 && kind == kSalesSlip) {
    const int32_t ended = ShipmentCount(call, shipmentId)
                              .LowerBound("NSykhDenpEndDateFlg", Variant(kShipmentEndedFrom), -1)
                              .OpenCount(call.userContext, 3, 3, 3);
    return ended == 0;
  }
  return true;
}

bool SourceSlipExists(ReadCall& call, int16_t kind, int32_t id) {
  if (id == 0)
    return false;
  framework::ComponentQuery query =
      kind == kShipmentSlip ? ShipmentCount(call, id) : OrderCount(call, kind, id);
  return query.OpenCount(call.userContext, 3, 3, 3) != 0;
}

}  // namespace nuvndfregist
