// The table query factory of a table component, as a base the component lists among its
// interfaces: `Derived` names its `kInfo` (ComponentInfo) and `kTables` (the table numbers it
// serves). Queries run on the calling thread's session, so they see the caller's uncommitted
// writes of the same business call.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/query/QueryConditions.h"
#include "platform/components/query/ServedQueries.h"
#include "platform/database/Database.h"

namespace components {

template <class Derived>
class TableQueries : public ITableQueryFactory {
 public:
  HRESULT GetRowQuery(int32_t tableNumber, QueryConditionsPtr& query) override {
    return Make(tableNumber, false, query);
  }
  HRESULT GetCountQuery(int32_t tableNumber, QueryConditionsPtr& query) override {
    return Make(tableNumber, true, query);
  }
  HRESULT Open(IQueryConditions* query, const std::string& /*userContext*/, int32_t, int32_t,
               int32_t, ado::RecordsetPtr& rows) override {
    rows = nullptr;
    return ComponentCall::Run(Derived::kInfo, ITableQueryFactory::kIid, [&] {
      const QueryConditions& conditions = QueryConditions::Of(query, Derived::kInfo);
      rows = conditions.Open(*database::Database::ThreadSession());
      return com::S_OK;
    });
  }

 private:
  HRESULT Make(int32_t tableNumber, bool countOnly, QueryConditionsPtr& query) {
    query = nullptr;
    return ComponentCall::Run(Derived::kInfo, ITableQueryFactory::kIid, [&] {
      query = com::MakeObject<QueryConditions>(
          Derived::kInfo, ServedQueries::Table(Derived::kTables, tableNumber), countOnly);
      return com::S_OK;
    });
  }
};

}  // namespace components
