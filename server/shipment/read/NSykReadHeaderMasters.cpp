/*
 * Looks up the number of a linked slip by its id, with one query on a table component created
 * afresh in each call.
 */
#include "server/shipment/read/NSykReadHeaderMasters.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadRows.h"

namespace nuvnsykregist::read {

// Keeps a reference to `call`, not a copy, so the call must outlive this object.
HeaderMasters::HeaderMasters(const ShipmentCall& call) : HeaderMasterReads(call), call_(call) {}

int32_t HeaderMasters::SlipNumber(const com::CLSID& component, int32_t table, const char* idColumn,
                                  const char* numberColumn, int32_t id) const {
  const auto slips = call_.Create<components::ITableQueryFactory>(component);
  const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*slips, table)
                                     .Equal(idColumn, com::Variant(id))
                                     .Open(call_.userContext, 3, 3, 3);
  const ado::Recordset* first = FirstRow(rows);
  // A slip without a row gives 0, which callers cannot tell from a stored number of 0.
  return first != nullptr ? nuvtools::LongValue(*first, numberColumn) : 0;
}

}  // namespace nuvnsykregist::read
