// A request to hold a program's id alone (a master deletion) that finds savers sharing it is not
// starved by savers coming one after another: while it keeps asking, new savers are refused, so
// those holding it finish and it is granted; once it stops asking, savers come in again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Session.h"
#include "platform/win/Clock.h"

namespace {

using namespace components;
using com::Variant;

class HoldAloneTurn : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
  }
  void TearDown() override {
    win::SetClock(nullptr);
    ComponentsFixture::TearDown();
  }

  // One party: a lock service object of its own (a holder of its own) and a user key.
  struct Party {
    com::ComPtr<IProgramLockService> service;
    int32_t userKey;
    Variant number;
  };
  Party Make(int32_t userKey) {
    return {Create<IProgramLockService>(kClsidProgramLockService), userKey, {}};
  }

  // The service's answer: -1 granted, 0 busy.
  int16_t Ask(Party& party, bool shared) {
    Variant holder;
    int16_t answer = 5;
    EXPECT_EQ(party.service->RequestLock(party.userKey, "J6360T", shared ? kShareWithSavers : "",
                                         holder, party.number, answer),
              com::S_OK)
        << LastError();
    return answer;
  }
  void Release(Party& party) {
    EXPECT_EQ(party.service->ReleaseLock(party.number.i4()), com::S_OK) << LastError();
  }
  static int64_t Rows() {
    auto store = ServiceStore::Open();
    auto count = store->Prepare("SELECT COUNT(*) FROM ProgramLock WHERE PlockProgramID = 'J6360T'");
    count.Step();
    return count.Get(0).ToI4();
  }

  std::shared_ptr<win::FakeClock> clock_;
};

TEST_F(HoldAloneTurn, SaversWaitForAHolderAloneThatKeepsAskingAndComeInWhenItStops) {
  Party saver = Make(1), deletion = Make(2), later = Make(3);
  ASSERT_EQ(Ask(saver, true), -1);
  EXPECT_EQ(Ask(deletion, false), 0);  // the saver holds it
  EXPECT_EQ(Ask(later, true), 0) << "a new saver came in before the waiting holder alone";
  clock_->Advance(1000);
  EXPECT_EQ(Ask(deletion, false), 0);  // still asking: its mark is renewed
  Release(saver);
  EXPECT_EQ(Ask(deletion, false), -1);
  EXPECT_EQ(Rows(), 1) << "the mark of the wait stayed after the grant";
  EXPECT_EQ(Ask(later, true), 0);  // held alone now
  Release(deletion);
  ASSERT_EQ(Ask(later, true), -1);

  // A holder alone that stops asking keeps savers out only a few seconds.
  EXPECT_EQ(Ask(deletion, false), 0);
  Party another = Make(4);
  EXPECT_EQ(Ask(another, true), 0);
  clock_->Advance(5000);
  EXPECT_EQ(Ask(another, true), -1);
  EXPECT_EQ(Rows(), 2);  // the two savers; the mark is gone
  Release(another);
  Release(later);
}

}  // namespace
