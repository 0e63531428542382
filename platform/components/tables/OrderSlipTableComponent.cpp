#include "platform/components/tables/OrderSlipTableComponent.h"

#include "platform/database/SchemaCatalogue.h"

namespace components {

HRESULT OrderSlipTableComponent::GetQuery(int32_t queryNumber, QueryConditionsPtr& query) {
  query = nullptr;
  return ComponentCall::Run(kInfo, IOrderLineQuery::kIid, [&] {
    if (queryNumber != 1)
      ThrowFailure(com::E_INVALIDARG, "No order line query " + std::to_string(queryNumber));
    // Lines of purchase orders (kind 85); the caller names the arrangement by NJuchNMithID.
    QuerySource source = QuerySource::ForTable("NJucd");
    source.parent = &database::SchemaCatalogue::Instance().Table("NJuch");
    source.parentKey = "NJuchID";
    source.link = "NJucdNHedID";
    source.fixed.push_back({"NJuchDkbn", com::Variant(int16_t{85})});
    query = com::MakeObject<QueryConditions>(kInfo, std::move(source), false);
    return com::S_OK;
  });
}

HRESULT OrderSlipTableComponent::Open(IQueryConditions* query, const std::string& userContext,
                                      int32_t cursor, int32_t lock, int32_t options,
                                      ado::RecordsetPtr& rows) {
  // The same object makes both kinds of query; each carries its own source.
  return TableQueries<OrderSlipTableComponent>::Open(query, userContext, cursor, lock, options,
                                                     rows);
}

}  // namespace components
