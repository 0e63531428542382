#include "server/sales/read/NDfReadSourceSlips.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {
namespace {

using com::Variant;

// The first day a shipment slip's end flag counts from: any date on or after it means ended.
constexpr int32_t kShipmentEndedFrom = 18680908;

framework::ComponentQuery OrderCount(ReadCall& call, int16_t orderKind, int32_t id) {
  auto orders = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderSlipTableComponent, call.errorText);
  framework::ComponentQuery query =
      framework::ComponentQuery::Count(*orders, database::kTableNJuch);
  query.Equal("NJuchDkbn", Variant(orderKind)).Equal("NJuchID", Variant(id));
  return query;
}

framework::ComponentQuery ShipmentCount(ReadCall& call, int32_t id) {
  auto shipments = CreateComponent<components::ITableQueryFactory>(
      components::kClsidShipmentSlipTableComponent, call.errorText);
  framework::ComponentQuery query =
      framework::ComponentQuery::Count(*shipments, database::kTableNSykh);
  query.Equal("NSykhDkbn", Variant(kShipmentSlip)).Equal("NSykhID", Variant(id));
  return query;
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
