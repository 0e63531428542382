// The program lock's polling against a lock service that never grants (the real service only
// grants or answers busy while another holds the lock): how often it asks and how long it
// pauses, by the registry settings, on the fake clock. The user keys are the real lookup's.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrameworkTestSupport.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/win/Clock.h"
#include "server/framework/ProgramLock.h"

namespace {

using framework::CProgramLock;
using framework_test::FailingClass;
using framework_test::SetServerDword;

// A lock service that answers every request with one answer (0 busy forever, or a refusal) and
// counts the requests; a refusal comes with the holder's details, as the service gives them.
class NeverGrantingService
    : public com::Object<NeverGrantingService, components::IProgramLockService> {
 public:
  NeverGrantingService(int16_t answer, com::HRESULT result) : answer_(answer), result_(result) {}

  com::HRESULT RequestLock(int32_t, const std::string&, const std::string&,
                           com::Variant& holderInfo, com::Variant&, int16_t& answer) override {
    ++requests;
    holder = ado::MakeRecordset({{"ProgramID", ado::adVarWChar, 10}});
    holderInfo = holder->ToVariant();
    answer = answer_;
    return result_;
  }
  com::HRESULT ReleaseLock(int32_t) override {
    ++releases;
    return com::S_OK;
  }

  int requests = 0;
  int releases = 0;
  ado::RecordsetPtr holder;

 private:
  int16_t answer_;
  com::HRESULT result_;
};

// A lock service that grants every request a number of its own and counts requests and releases.
class GrantingService : public com::Object<GrantingService, components::IProgramLockService> {
 public:
  com::HRESULT RequestLock(int32_t, const std::string&, const std::string&, com::Variant&,
                           com::Variant& lockNumber, int16_t& answer) override {
    lockNumber = com::Variant(++requests);
    answer = -1;
    return com::S_OK;
  }
  com::HRESULT ReleaseLock(int32_t lockNumber) override {
    released.push_back(lockNumber);
    return com::S_OK;
  }

  int32_t requests = 0;
  std::vector<int32_t> released;
};

class ProgramLockPolling : public framework_test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    win::SetClock(clock_);
    ASSERT_EQ(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), com::S_OK);
  }
  void TearDown() override {
    win::SetClock(nullptr);
    FrameworkTest::TearDown();
  }

  // Installs a service answering `answer` to every request.
  void Serve(int16_t answer, com::HRESULT result = com::S_OK) {
    service_ = com::MakeObject<NeverGrantingService>(answer, result);
    override_ = std::make_unique<com::ClassOverride>(
        components::kClsidProgramLockService,
        [this](const com::IID& iid, void** out) { return service_->QueryInterface(iid, out); });
  }

  bool Lock() {
    CProgramLock lock;
    lock.SetOwner("tanaka", "J6360T");
    const bool held = lock.Lock();
    EXPECT_FALSE(lock.IsHeld());
    return held;
  }

  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
  com::ComPtr<NeverGrantingService> service_;
  std::unique_ptr<com::ClassOverride> override_;
};

TEST_F(ProgramLockPolling, BusyForeverAsks361TimesWithHalfSecondPausesByDefault) {
  Serve(0);
  EXPECT_FALSE(Lock());
  EXPECT_EQ(service_->requests, 361);
  EXPECT_EQ(clock_->Sleeps(), std::vector<uint32_t>(361, 500));  // the last busy answer too
}

TEST_F(ProgramLockPolling, RegistrySetsPollsAndPause) {
  struct Row {
    uint32_t retryNum;
    uint32_t retryInterval;
    int requests;
  };
  const Row rows[] = {{0, 500, 1}, {3, 20, 4}, {1, 0, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.retryNum);
    SetServerDword("PlockRetryNum", row.retryNum);
    SetServerDword("PlockRetryInterval", row.retryInterval);
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
    Serve(0);
    EXPECT_FALSE(Lock());
    EXPECT_EQ(service_->requests, row.requests);
    EXPECT_EQ(clock_->Sleeps(), std::vector<uint32_t>(row.requests, row.retryInterval));
  }
}

TEST_F(ProgramLockPolling, RefusalGivesUpAtOnceAndClosesTheHoldersDetails) {
  Serve(1);
  EXPECT_FALSE(Lock());
  EXPECT_EQ(service_->requests, 1);
  EXPECT_TRUE(clock_->Sleeps().empty());
  EXPECT_FALSE(service_->holder->IsOpen());
  EXPECT_EQ(service_->releases, 0);  // nothing was held, nothing is released
}

TEST_F(ProgramLockPolling, FailingServiceCallIsAFalseAnswer) {
  Serve(-1, com::E_FAIL);  // "granted", but the call failed
  EXPECT_FALSE(Lock());
  EXPECT_EQ(service_->requests, 1);
}

TEST_F(ProgramLockPolling, MissingUserKeyLookupAsksNothing) {
  Serve(-1);
  FailingClass users(components::kClsidUserKeyLookup, com::REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(Lock());
  EXPECT_EQ(users.attempts(), 1);
  EXPECT_EQ(service_->requests, 0);
}

TEST_F(ProgramLockPolling, MissingLockServiceIsAFalseAnswer) {
  FailingClass service(components::kClsidProgramLockService, com::REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(Lock());
  EXPECT_EQ(service.attempts(), 1);
}

TEST_F(ProgramLockPolling, UnreadableRegistryIsAFalseAnswerNotAThrow) {
  Serve(-1);
  std::FILE* file = std::fopen(win::Registry::FilePath().c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("this is no registry\n", file);
  std::fclose(file);
  CProgramLock lock;
  lock.SetOwner("tanaka", "J6360T");
  EXPECT_FALSE(lock.Lock());
  EXPECT_EQ(service_->requests, 0);
  std::remove(win::Registry::FilePath().c_str());
}

// A business called inside a call that holds a lock (another server's class, in a module of its
// own) holds it beside its caller: the service is asked once, and the lock goes back when the
// last holder lets it go. Outside a call, and for another id or account, each asks for its own.
TEST_F(ProgramLockPolling, ACallChainAsksOnceForALockItHoldsAndReleasesItAfterItsLastHolder) {
  const auto service = com::MakeObject<GrantingService>();
  com::ClassOverride granting(
      components::kClsidProgramLockService,
      [&](const com::IID& iid, void** out) { return service->QueryInterface(iid, out); });
  const auto lockOf = [](const char* account, const char* id) {
    auto lock = std::make_unique<CProgramLock>();
    lock->SetOwner(account, id);
    EXPECT_TRUE(lock->Lock());
    return lock;
  };
  {
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    auto outer = lockOf("tanaka", "P5240T");
    auto inner = lockOf("tanaka", "P5240T");
    EXPECT_EQ(service->requests, 1);
    EXPECT_EQ(inner->lockNumber(), outer->lockNumber());
    auto other = lockOf("tanaka", "J5240T");
    auto someoneElse = lockOf("suzuki", "P5240T");
    EXPECT_EQ(service->requests, 3);
    // The outer holder lets go first: the inner one keeps the lock until it does.
    outer->Unlock();
    EXPECT_TRUE(service->released.empty());
    EXPECT_TRUE(inner->IsHeld());
    inner.reset();
    EXPECT_EQ(service->released, std::vector<int32_t>{1});
    // Taken again in the same call after its release, the lock is asked for anew.
    auto again = lockOf("tanaka", "P5240T");
    EXPECT_EQ(service->requests, 4);
  }
  EXPECT_EQ(service->released.size(), 4u);
  auto first = lockOf("tanaka", "P5240T");
  auto second = lockOf("tanaka", "P5240T");
  EXPECT_EQ(service->requests, 6);
}

TEST_F(ProgramLockPolling, WhatKeptALockFromBeingAskedForIsToldApartFromARefusal) {
  CProgramLock lock;
  lock.SetOwner("tanaka", "J6360T");
  Serve(-1, com::E_FAIL);
  EXPECT_FALSE(lock.Lock());
  ASSERT_TRUE(lock.failure().has_value());
  EXPECT_EQ(lock.failure()->hr(), com::E_FAIL);
  Serve(1);
  EXPECT_FALSE(lock.Lock());
  EXPECT_FALSE(lock.failure().has_value());
  {
    FailingClass service(components::kClsidProgramLockService, com::REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(lock.Lock());
    ASSERT_TRUE(lock.failure().has_value());
    EXPECT_EQ(lock.failure()->hr(), com::REGDB_E_CLASSNOTREG);
  }
}

}  // namespace
