/*
 * Builds the reads of linked orders and shipments as filtered queries by slip kind and slip id,
 * run under the call's user context. The caller supplies the query factory, normally the `query`
 * half of what OpenSlipTables creates, so several reads can share one component.
 */
#include "server/sales/regist/NDfRegistLinkedSlips.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {

SlipTables OpenSlipTables(const RegistCall& call, const com::CLSID& component) {
  // Two creations from one class id, the query factory first.
  return {CreateComponent<components::ITableQueryFactory>(component, call.errorText),
          CreateComponent<components::IRecordWriter>(component, call.errorText)};
}

ado::RecordsetPtr ReadOrderLines(const RegistCall& call, components::ITableQueryFactory& orders,
                                 int16_t orderKind, int32_t orderId) {
  // Lines of order kinds 80 and 85 are read from this one table, so the kind is matched with the
  // id: kind 80 and id 5 leave out a kind 85 line of id 5.
  return framework::ComponentQuery::Rows(orders, database::kTableNJucd)
      .Equal("NJucdDkbn", com::Variant(orderKind))
      .Equal("NJucdNHedID", com::Variant(orderId))
      .SortBy("NJucdEda")
      .Open(call.userContext, 3, 3, 3);
}

ado::RecordsetPtr ReadShipmentHeader(const RegistCall& call,
                                     components::ITableQueryFactory& shipments,
                                     int32_t shipmentId) {
  // A link may outlive its shipment, so test IsEOF before reading a column, as CheckCustomerHeader
  // does.
  return framework::ComponentQuery::Rows(shipments, database::kTableNSykh)
      .Equal("NSykhDkbn", com::Variant(kShipmentSlip))
      .Equal("NSykhID", com::Variant(shipmentId))
      .Open(call.userContext, 3, 3, 3);
}

ado::RecordsetPtr ReadShipmentLines(const RegistCall& call,
                                    components::ITableQueryFactory& shipments, int32_t shipmentId) {
  return framework::ComponentQuery::Rows(shipments, database::kTableNSykd)
      .Equal("NsykdDkbn", com::Variant(kShipmentSlip))
      .Equal("NSykdNHedID", com::Variant(shipmentId))
      .SortBy("NSykdEda")
      .Open(call.userContext, 3, 3, 3);
}

}  // namespace nuvndfregist::regist
