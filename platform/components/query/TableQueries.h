// The table query factory of a table component, as a base the component lists among its
// interfaces: `Derived` names its `kInfo` (ComponentInfo) and `kTables` (the table numbers it
// serves). Queries run on the calling thread's session, so they see the caller's uncommitted
// writes of the same business call. Rows opened with a lock type other than read-only (1) are
// read to be rewritten: on a database where writers run side by side they stay locked until the
// caller's call ends (database::ConditionQuery::Prepare), so no other call changes them between
// the caller's read and its write.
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
  HRESULT Open(IQueryConditions* query, const std::string& /*userContext*/, int32_t /*cursor*/,
               int32_t /*cursorType*/, int32_t lock, ado::RecordsetPtr& rows) override {
    rows = nullptr;
    return ComponentCall::Run(Derived::kInfo, ITableQueryFactory::kIid, [&] {
      constexpr int32_t kReadOnly = 1;
      const QueryConditions& conditions = QueryConditions::Of(query, Derived::kInfo);
      rows = conditions.Open(*database::Database::ThreadSession(),
                             lock > kReadOnly || LocksEveryRead());
      return com::S_OK;
    });
  }

 private:
  // A table of running totals (Derived::kLockEveryRead) is read inside a writing call only to be
  // rewritten, whatever numbers its callers pass: its rows are always read locked there.
  static constexpr bool LocksEveryRead() {
    if constexpr (requires { Derived::kLockEveryRead; })
      return Derived::kLockEveryRead;
    else
      return false;
  }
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
