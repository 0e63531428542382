// The order-received and purchase-order slip tables (2010 headers NJuch, 2009 lines NJucd), and
// the second query interface: query 1, the purchase-order lines made from an arrangement.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

class OrderSlipTableComponent
    : public com::Object<OrderSlipTableComponent, TableQueries<OrderSlipTableComponent>,
                         TableWrites<OrderSlipTableComponent>, IOrderLineQuery> {
 public:
  static constexpr ComponentInfo kInfo{kClsidOrderSlipTableComponent, "OrderSlipTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNJucd, database::kTableNJuch};

  HRESULT GetQuery(int32_t queryNumber, QueryConditionsPtr& query) override;
  HRESULT Open(IQueryConditions* query, const std::string& userContext, int32_t cursor,
               int32_t lock, int32_t options, ado::RecordsetPtr& rows) override;
};

}  // namespace components
