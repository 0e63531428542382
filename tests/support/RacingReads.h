// A slip table component for tests of what another call may commit between a call's checks and
// its writes where the call asks for no program lock (RacingLocks.h cannot reach it): the real
// component, but the first query made for one table, once armed, runs a competing call to its end
// on another thread before it is answered. Nothing waits on time.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/Session.h"

namespace nuvo_test {

class RacingTableQueries : public com::Object<RacingTableQueries, components::ITableQueryFactory> {
 public:
  RacingTableQueries(com::ComPtr<components::ITableQueryFactory> real, int32_t table,
                     std::function<void()>& race, std::atomic<bool>& raced)
      : real_(std::move(real)), table_(table), race_(race), raced_(raced) {}

  com::HRESULT GetRowQuery(int32_t tableNumber, components::QueryConditionsPtr& query) override {
    if (tableNumber == table_)
      Race();
    return real_->GetRowQuery(tableNumber, query);
  }
  com::HRESULT GetCountQuery(int32_t tableNumber, components::QueryConditionsPtr& query) override {
    if (tableNumber == table_)
      Race();
    return real_->GetCountQuery(tableNumber, query);
  }
  com::HRESULT Open(components::IQueryConditions* query, const std::string& userContext,
                    int32_t cursor, int32_t lock, int32_t options,
                    ado::RecordsetPtr& rows) override {
    return real_->Open(query, userContext, cursor, lock, options, rows);
  }

 private:
  void Race() {
    // Where the call holds the whole database's write lock (SQLite) the competitor would wait
    // for it: nothing can come between there. Row locks (PostgreSQL) are the database's to
    // settle: the competitor waits only for rows the call has read to rewrite, so the table is
    // to be chosen where it has read none the competitor needs.
    const std::shared_ptr<database::Session> session = complus::CallScope::CurrentSession();
    const bool wholeDatabase =
        session && session->HoldsWriteLock() && session->dialect().LockRowsClause().empty();
    if (raced_.exchange(true) || wholeDatabase)
      return;
    std::thread competitor([this] {
      race_();
      database::Database::CloseThreadSession();
    });
    competitor.join();
  }

  com::ComPtr<components::ITableQueryFactory> real_;
  const int32_t table_;
  std::function<void()>& race_;
  std::atomic<bool>& raced_;
};

// While it lives, the queries of class `clsid` (a slip table component) are RacingTableQueries
// over the real ones, watching `table`; its other interfaces are the real component's. Disarmed
// at first.
class ReadRace {
 public:
  ReadRace(const com::CLSID& clsid, int32_t table)
      : real_(MakeReal(clsid)),
        override_(clsid, [this, table](const com::IID& iid, void** out) -> com::HRESULT {
          if (iid == components::ITableQueryFactory::kIid) {
            return com::MakeObject<RacingTableQueries>(real_, table, race_, raced_)
                ->QueryInterface(iid, out);
          }
          return real_->QueryInterface(iid, out);
        }) {}

  // The next query for the table runs `race` first.
  void Arm(std::function<void()> race) {
    race_ = std::move(race);
    raced_ = false;
  }
  void Disarm() { raced_ = true; }
  // Whether the armed query was made (the race then ran, unless the call held the whole
  // database's write lock).
  bool Asked() const { return raced_; }

 private:
  static com::ComPtr<components::ITableQueryFactory> MakeReal(const com::CLSID& clsid) {
    com::ComPtr<components::ITableQueryFactory> real;
    com::CreateInstance(clsid, real);
    return real;
  }

  com::ComPtr<components::ITableQueryFactory> real_;
  std::function<void()> race_;
  std::atomic<bool> raced_ = true;
  com::ClassOverride override_;
};

}  // namespace nuvo_test
