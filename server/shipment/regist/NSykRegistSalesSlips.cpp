#include "server/shipment/regist/NSykRegistSalesSlips.h"

#include "platform/com/Variant.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {

framework::ComponentQuery SalesSlipsOfShipment(components::ITableQueryFactory& sales, int32_t table,
                                               int32_t shipmentId) {
  framework::ComponentQuery query = framework::ComponentQuery::Rows(sales, table);
  query.Equal("NDfhDkbn", com::Variant(kSalesSlip))
      .Equal("NDfhNSykhID", com::Variant(shipmentId))
      .OneOf("NDfhConditionClass", com::Variant(int16_t{0}))
      .OneOf("NDfhConditionClass", com::Variant(int16_t{1}));
  return query;
}

}  // namespace nuvnsykregist::regist
