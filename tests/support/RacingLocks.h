// A program lock service for tests of what another call may commit while a call asks for a
// program lock (which may give the call's transaction up): the real service, but its first
// request, once answered, runs a competing call to its end on another thread.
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
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"

namespace nuvo_test {

// Runs a competing call to its end on a thread of its own (with a session of its own), then
// returns: the call it comes between goes on only after the competitor has committed or failed.
inline void RunCompetitorToItsEnd(const std::function<void()>& race) {
  std::thread competitor([&race] {
    race();
    database::Database::CloseThreadSession();
  });
  competitor.join();
}

class RacingLocks : public com::Object<RacingLocks, components::IProgramLockService> {
 public:
  RacingLocks(com::ComPtr<components::IProgramLockService> real, std::function<void()>& race,
              std::atomic<bool>& raced)
      : real_(std::move(real)), race_(race), raced_(raced) {}
  com::HRESULT RequestLock(int32_t userKey, const std::string& programId, const std::string& text,
                           com::Variant& holderInfo, com::Variant& lockNumber,
                           int16_t& answer) override {
    const com::HRESULT hr =
        real_->RequestLock(userKey, programId, text, holderInfo, lockNumber, answer);
    // A call that still holds the database's write lock (on PostgreSQL, rows it read to rewrite)
    // would keep the competitor waiting: nothing can come between there.
    const std::shared_ptr<database::Session> session = complus::CallScope::CurrentSession();
    if (!raced_.exchange(true) && !(session && session->HoldsWriteLock()))
      RunCompetitorToItsEnd(race_);
    return hr;
  }
  com::HRESULT ReleaseLock(int32_t lockNumber) override { return real_->ReleaseLock(lockNumber); }

 private:
  com::ComPtr<components::IProgramLockService> real_;
  std::function<void()>& race_;
  std::atomic<bool>& raced_;
};

// While it lives, the program lock service is RacingLocks over the real one. Disarmed at first.
class LockRace {
 public:
  LockRace()
      : real_(MakeReal()),
        override_(
            components::kClsidProgramLockService,
            [this](const com::IID& iid, void** out) -> com::HRESULT {
              return com::MakeObject<RacingLocks>(real_, race_, raced_)->QueryInterface(iid, out);
            }) {}

  // The next request runs `race`.
  void Arm(std::function<void()> race) {
    race_ = std::move(race);
    raced_ = false;
  }
  void Disarm() { raced_ = true; }
  // Whether the armed request was made (the race then ran, unless the call held the database's
  // write lock).
  bool Asked() const { return raced_; }

 private:
  static com::ComPtr<components::IProgramLockService> MakeReal() {
    com::ComPtr<components::IProgramLockService> real;
    com::CreateInstance(components::kClsidProgramLockService, real);
    return real;
  }

  com::ComPtr<components::IProgramLockService> real_;
  std::function<void()> race_;
  std::atomic<bool> raced_ = true;
  com::ClassOverride override_;
};

}  // namespace nuvo_test
