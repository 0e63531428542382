// The master query interface of a master component, as a base the component lists among its
// interfaces: `Derived` names its `kInfo` and `kQueries` (MasterQuerySpec: the query numbers it
// serves and their tables).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/components/query/QueryConditions.h"
#include "platform/components/query/ServedQueries.h"
#include "platform/database/Database.h"

namespace components {

template <class Derived>
class MasterQueries : public IMasterQuery {
 public:
  HRESULT GetQuery(int32_t queryNumber, QueryConditionsPtr& query) override {
    query = nullptr;
    return ComponentCall::Run(Derived::kInfo, IMasterQuery::kIid, [&] {
      query = com::MakeObject<QueryConditions>(
          Derived::kInfo, ServedQueries::Master(Derived::kQueries, queryNumber), false);
      return com::S_OK;
    });
  }
  HRESULT Open(IQueryConditions* query, const std::string& /*userContext*/, int32_t, int32_t,
               int32_t, ado::RecordsetPtr& rows) override {
    rows = nullptr;
    return ComponentCall::Run(Derived::kInfo, IMasterQuery::kIid, [&] {
      const QueryConditions& conditions = QueryConditions::Of(query, Derived::kInfo);
      rows = conditions.Open(*database::Database::ThreadSession());
      return com::S_OK;
    });
  }
};

}  // namespace components
