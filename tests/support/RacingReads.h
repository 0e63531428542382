// A slip table component for tests of what another call may commit between a call's checks and
// its writes where the call asks for no program lock (RacingLocks.h cannot reach it): the real
// component, but once armed, a query of one table runs a competing call to its end on another
// thread: before the first query made for the table (RaceAt::FirstQuery), or once the first count
// of the table has been answered (RaceAt::AfterCount). Nothing waits on time.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/Session.h"
#include "support/RacingLocks.h"

namespace nuvo_test {

enum class RaceAt { FirstQuery, AfterCount };

// What the component's objects share: the race, whether it was asked for, and what the queries
// made since the arming are of.
struct ReadRaceState {
  int32_t table = 0;
  RaceAt at = RaceAt::FirstQuery;
  std::function<void()> race;
  std::atomic<bool> raced = true;
  std::mutex mutex;
  std::map<const components::IQueryConditions*, bool> watched;  // a query of the table: a count?
  std::atomic<bool> rowsLocked = false;  // the table's rows were read to rewrite
};

class RacingTableQueries : public com::Object<RacingTableQueries, components::ITableQueryFactory> {
 public:
  RacingTableQueries(com::ComPtr<components::ITableQueryFactory> real, ReadRaceState& state)
      : real_(std::move(real)), state_(state) {}

  com::HRESULT GetRowQuery(int32_t tableNumber, components::QueryConditionsPtr& query) override {
    return Made(tableNumber, false, query, real_->GetRowQuery(tableNumber, query));
  }
  com::HRESULT GetCountQuery(int32_t tableNumber, components::QueryConditionsPtr& query) override {
    return Made(tableNumber, true, query, real_->GetCountQuery(tableNumber, query));
  }
  com::HRESULT Open(components::IQueryConditions* query, const std::string& userContext,
                    int32_t cursor, int32_t lock, int32_t options,
                    ado::RecordsetPtr& rows) override {
    const com::HRESULT hr = real_->Open(query, userContext, cursor, lock, options, rows);
    std::optional<bool> count;
    {
      const std::lock_guard guard(state_.mutex);
      if (const auto found = state_.watched.find(query); found != state_.watched.end())
        count = found->second;
    }
    constexpr int32_t kReadOnly = 1;
    if (count && !*count && lock > kReadOnly)
      state_.rowsLocked = true;
    // A call that holds the table's rows would keep the competitor (which reads them to rewrite)
    // waiting: nothing can come between there.
    if (count && *count && state_.at == RaceAt::AfterCount && !state_.raced.exchange(true) &&
        !state_.rowsLocked)
      RunCompetitor();
    return hr;
  }

 private:
  com::HRESULT Made(int32_t tableNumber, bool count, const components::QueryConditionsPtr& query,
                    com::HRESULT hr) {
    if (tableNumber != state_.table || com::FAILED(hr))
      return hr;
    {
      const std::lock_guard guard(state_.mutex);
      state_.watched[query.get()] = count;
    }
    if (state_.at == RaceAt::FirstQuery && !state_.raced.exchange(true))
      RunCompetitor();
    return hr;
  }
  void RunCompetitor() {
    // Where the call holds the whole database's write lock (SQLite) the competitor would wait
    // for it: nothing can come between there. Row locks (PostgreSQL) hold the competitor only
    // at rows the call has read to rewrite, which the place of the race is chosen to avoid.
    const std::shared_ptr<database::Session> session = complus::CallScope::CurrentSession();
    if (session && session->HoldsWriteLock() && session->dialect().LockRowsClause().empty())
      return;
    RunCompetitorToItsEnd(state_.race);
  }

  com::ComPtr<components::ITableQueryFactory> real_;
  ReadRaceState& state_;
};

// While it lives, the queries of class `clsid` (a slip table component) are RacingTableQueries
// over the real ones, watching `table`; its other interfaces are the real component's. Disarmed
// at first.
class ReadRace {
 public:
  ReadRace(const com::CLSID& clsid, int32_t table, RaceAt at = RaceAt::FirstQuery)
      : real_(MakeReal(clsid)),
        state_(std::make_unique<ReadRaceState>()),
        override_(clsid, [this](const com::IID& iid, void** out) -> com::HRESULT {
          if (iid == components::ITableQueryFactory::kIid)
            return com::MakeObject<RacingTableQueries>(real_, *state_)->QueryInterface(iid, out);
          return real_->QueryInterface(iid, out);
        }) {
    state_->table = table;
    state_->at = at;
  }

  // The next query for the table (or the next count of it answered) runs `race` first.
  void Arm(std::function<void()> race) {
    const std::lock_guard guard(state_->mutex);
    state_->race = std::move(race);
    state_->watched.clear();
    state_->rowsLocked = false;
    state_->raced = false;
  }
  void Disarm() { state_->raced = true; }
  // Whether the armed place was reached (the race then ran, unless the call held the whole
  // database's write lock).
  bool Asked() const { return state_->raced; }

 private:
  static com::ComPtr<components::ITableQueryFactory> MakeReal(const com::CLSID& clsid) {
    com::ComPtr<components::ITableQueryFactory> real;
    com::CreateInstance(clsid, real);
    return real;
  }

  com::ComPtr<components::ITableQueryFactory> real_;
  std::unique_ptr<ReadRaceState> state_;
  com::ClassOverride override_;
};

}  // namespace nuvo_test
