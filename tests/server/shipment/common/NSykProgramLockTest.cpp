// The program lock a registering step waits for: the framework's lock holder asked in the name of
// the call's caller, PlockRetryNum + 1 requests PlockRetryInterval apart (on the fake clock), and
// a refusal whose text, for the client and in the error log, names the lock and its holder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "../ShipmentFixture.h"
#include "ShipmentProbe.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/services/ProgramLockService.h"
#include "platform/win/Clock.h"
#include "server/framework/ProgramLock.h"
#include "server/shipment/common/NSykProgramLock.h"

namespace {

using com::HRESULT;
using nuvnsykregist::ShipmentCall;

// A fake clock that runs `onPause(n)` at its n-th pause (as if time passed while others worked).
class WorkingClock : public win::FakeClock {
 public:
  std::function<void(int)> onPause;
  void Sleep(uint32_t milliseconds) override {
    ++pauses_;
    if (onPause)
      onPause(pauses_);
    FakeClock::Sleep(milliseconds);
  }

 private:
  int pauses_ = 0;
};

// The lock service as the step reaches it, counting the requests.
class CountingLocks : public com::Object<CountingLocks, components::IProgramLockService> {
 public:
  explicit CountingLocks(int& requests)
      : real_(com::MakeObject<components::ProgramLockService>()), requests_(requests) {}
  HRESULT RequestLock(int32_t userKey, const std::string& programId, const std::string& text,
                      com::Variant& holderInfo, com::Variant& lockNumber,
                      int16_t& answer) override {
    ++requests_;
    return real_->RequestLock(userKey, programId, text, holderInfo, lockNumber, answer);
  }
  HRESULT ReleaseLock(int32_t lockNumber) override { return real_->ReleaseLock(lockNumber); }

 private:
  com::ComPtr<components::ProgramLockService> real_;
  int& requests_;
};

class ShipmentLockWait : public nsyk_test::ShipmentTest {
 protected:
  void SetUp() override {
    ShipmentTest::SetUp();
    win::SetClock(clock_);
  }
  void TearDown() override {
    win::SetClock(nullptr);
    ShipmentTest::TearDown();
  }

  // A maintenance run holding `lockId` outside any call, under user key 99.
  struct Holder {
    com::ComPtr<components::IProgramLockService> service;
    int32_t number = 0;
    void Release() {
      if (number > 0) {
        EXPECT_EQ(service->ReleaseLock(std::exchange(number, 0)), com::S_OK);
      }
    }
  };
  static Holder Hold(const std::string& lockId) {
    Holder holder;
    EXPECT_EQ(com::CreateInstance(components::kClsidProgramLockService, holder.service), com::S_OK);
    com::Variant info, number;
    int16_t answer = 0;
    EXPECT_EQ(holder.service->RequestLock(99, lockId, "", info, number, answer), com::S_OK);
    EXPECT_EQ(answer, -1);
    holder.number = number.ToI4();
    return holder;
  }

  // The lock step in a method's frame: its HRESULT; *held whether the lock was held after it.
  static HRESULT Take(const char* lockId, bool* held = nullptr) {
    return com::MakeObject<nsyk_test::ShipmentProbe>()->Run(
        "InsertNDenpyo", [&](const ShipmentCall& call) {
          framework::CProgramLock lock;
          nuvnsykregist::TakeProgramLock(call, lock, lockId);
          if (held != nullptr)
            *held = lock.IsHeld();
          return com::S_OK;
        });
  }

  std::shared_ptr<WorkingClock> clock_ = std::make_shared<WorkingClock>();
};

TEST_F(ShipmentLockWait, AFreeLockIsTakenAtOnce) {
  int requests = 0;
  com::ClassOverride counting(
      components::kClsidProgramLockService, [&](const com::IID& iid, void** out) {
        return com::MakeObject<CountingLocks>(requests)->QueryInterface(iid, out);
      });
  bool held = false;
  EXPECT_EQ(Take("J9460", &held), com::S_OK);
  EXPECT_TRUE(held);
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(clock_->Sleeps().empty());
  // Released with the step: another holder gets it.
  Holder after = Hold("J9460");
  after.Release();
}

TEST_F(ShipmentLockWait, ALockHeldElsewhereIsAskedForUntilTheWaitEnds) {
  const struct {
    const char* name;
    std::optional<uint32_t> retryNum;
    std::optional<uint32_t> interval;
    int freedAtPause;  // 0: never
    HRESULT result;
    size_t pauses;
    uint32_t pause;
  } cases[] = {
      {"defaults, never free", {}, {}, 0, nuvnsykregist::NSYKREG_E_PRG_LOCK, 361, 500},
      {"no further request", 0, 20, 0, nuvnsykregist::NSYKREG_E_PRG_LOCK, 1, 20},
      {"free at the third request", 5, 20, 2, com::S_OK, 2, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.retryNum) {
      SetServerDword("PlockRetryNum", *c.retryNum);
      SetServerDword("PlockRetryInterval", *c.interval);
    }
    clock_ = std::make_shared<WorkingClock>();
    win::SetClock(clock_);
    Holder holder = Hold("J9460T");
    clock_->onPause = [&](int pause) {
      if (pause == c.freedAtPause)
        holder.Release();
    };
    const size_t logged = ErrorLog().size();
    bool held = false;
    EXPECT_EQ(Take("J9460T", &held), c.result);
    EXPECT_EQ(held, c.result == com::S_OK);
    EXPECT_EQ(clock_->Sleeps(), std::vector<uint32_t>(c.pauses, c.pause));
    const std::string added = ErrorLog().substr(logged);
    if (c.result == com::S_OK) {
      EXPECT_EQ(added, "");
    } else {
      const std::string refused =
          "マスター削除処理中のため登録できません。しばらく待ってから処理を実行してください。 "
          "(ロックID:J9460T, 保持プログラム:J9460T, 保持ユーザー:99, 保持コンピューター:";
      const std::string error = LastError();
      EXPECT_EQ(error.substr(0, refused.size()), refused) << error;
      EXPECT_NE(added.find(error), std::string::npos) << added;
      EXPECT_NE(added.find("ロックID:J9460T, 保持プログラム:J9460T, 保持ユーザー:99"),
                std::string::npos)
          << added;
      EXPECT_NE(added.find("Context: 呼び出しユーザーID:tanaka, コンポーネント名:NuvNSykRead"),
                std::string::npos)
          << added;
    }
    holder.Release();
    win::SetClock(nullptr);
  }
}

TEST_F(ShipmentLockWait, TheDefaultWaitMakes361Requests) {
  int requests = 0;
  Holder holder = Hold("J5240T");
  com::ClassOverride counting(
      components::kClsidProgramLockService, [&](const com::IID& iid, void** out) {
        return com::MakeObject<CountingLocks>(requests)->QueryInterface(iid, out);
      });
  EXPECT_EQ(Take("J5240T"), nuvnsykregist::NSYKREG_E_PRG_LOCK);
  EXPECT_EQ(clock_->Sleeps().size(), 361u);
  // The 361 of the wait, and one more that asks who holds the lock for the log.
  EXPECT_EQ(requests, 362);
  holder.Release();
}

TEST_F(ShipmentLockWait, TwoLocksTakenTogetherAreBothHeldOrNeither) {
  SetServerDword("PlockRetryNum", 0);
  SetServerDword("PlockRetryInterval", 20);
  const std::string shipment = "J9460T";
  const std::string order = "J5240T";
  // Through the service's pair, and through a service that takes one lock at a time.
  for (const bool paired : {true, false}) {
    int requests = 0;
    std::optional<com::ClassOverride> counting;
    if (!paired)
      counting.emplace(components::kClsidProgramLockService, [&](const com::IID& iid, void** out) {
        return com::MakeObject<CountingLocks>(requests)->QueryInterface(iid, out);
      });
    for (const std::string& heldElsewhere : {std::string(), shipment, order}) {
      SCOPED_TRACE(std::string(paired ? "paired, " : "one at a time, ") + heldElsewhere);
      Holder holder;
      if (!heldElsewhere.empty())
        holder = Hold(heldElsewhere);
      const size_t logged = ErrorLog().size();
      requests = 0;
      bool held = false;
      const HRESULT hr = com::MakeObject<nsyk_test::ShipmentProbe>()->Run(
          "InsertNDenpyo", [&](const ShipmentCall& call) {
            framework::CProgramLock lock;
            framework::CProgramLock orderLock;
            try {
              nuvnsykregist::TakeProgramLocks(call, lock, shipment, orderLock, order);
            } catch (...) {
              held = lock.IsHeld() || orderLock.IsHeld();
              throw;
            }
            held = lock.IsHeld() && orderLock.IsHeld();
            // An order step inside the call joins the lock its chain holds.
            framework::CProgramLock joined;
            nuvnsykregist::TakeProgramLock(call, joined, order);
            EXPECT_EQ(joined.lockNumber(), orderLock.lockNumber());
            return com::S_OK;
          });
      if (heldElsewhere.empty()) {
        EXPECT_EQ(hr, com::S_OK) << LastError();
        EXPECT_TRUE(held);
        EXPECT_EQ(requests, paired ? 0 : 2);
        EXPECT_EQ(ErrorLog().substr(logged), "");
        // Both let go with the call.
        Hold(shipment).Release();
        Hold(order).Release();
        continue;
      }
      EXPECT_EQ(hr, nuvnsykregist::NSYKREG_E_PRG_LOCK);
      EXPECT_FALSE(held);
      const std::string refused =
          "マスター削除処理中のため登録できません。しばらく待ってから処理を実行してください。 "
          "(ロックID:" +
          heldElsewhere + ", 保持プログラム:" + heldElsewhere +
          ", 保持ユーザー:99, 保持コンピューター:";
      const std::string error = LastError();
      EXPECT_EQ(error.substr(0, refused.size()), refused) << error;
      EXPECT_NE(ErrorLog().substr(logged).find(error), std::string::npos);
      // Neither is left held: the other lock is free while the refused one is still held.
      Hold(heldElsewhere == shipment ? order : shipment).Release();
      holder.Release();
    }
  }
}

TEST_F(ShipmentLockWait, ALockServiceThatCannotBeHadIsARefusalNotAnException) {
  com::ClassOverride missing(components::kClsidProgramLockService, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  EXPECT_EQ(Take("J9460"), nuvnsykregist::NSYKREG_E_PRG_LOCK);
  EXPECT_TRUE(clock_->Sleeps().empty());
  EXPECT_NE(ErrorLog().find("(ロックID:J9460)"), std::string::npos) << ErrorLog();
}

}  // namespace
