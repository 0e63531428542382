#include <gtest/gtest.h>

#include <thread>

#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/ObjectControl.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/win/Folders.h"
#include "support/TempHome.h"

namespace {

using complus::CallScope;
using complus::ObjectContext;
using complus::Vote;

class ObjectContextTest : public ::testing::Test {
 protected:
  void TearDown() override {
    complus::testing::SetCallerAccountName(std::nullopt);
    database::Database::CloseThreadSession();
  }
  nuvo_test::TempHome home_;
};

// Counts what the context tells the object; can refuse activation.
class CountingObject : public complus::ObjectControl {
 public:
  com::HRESULT Activate() override {
    ++activations;
    contextAtActivation = ObjectContext::Current();
    return refuse;
  }
  void Deactivate() override { ++deactivations; }
  bool CanBePooled() override { return true; }

  int activations = 0;
  int deactivations = 0;
  com::HRESULT refuse = com::S_OK;
  ObjectContext* contextAtActivation = nullptr;
};

TEST_F(ObjectContextTest, CurrentIsTheInnermostCallsContext) {
  ObjectContext outer;
  ObjectContext inner;
  EXPECT_EQ(ObjectContext::Current(), nullptr);  // outside a call: no context
  {
    CallScope scope(outer);
    EXPECT_EQ(ObjectContext::Current(), &outer);
    EXPECT_TRUE(outer.IsInTransaction());
    {
      CallScope nested(inner);
      EXPECT_EQ(ObjectContext::Current(), &inner);
    }
    EXPECT_EQ(ObjectContext::Current(), &outer);
    std::thread([] { EXPECT_EQ(ObjectContext::Current(), nullptr); }).join();
  }
  EXPECT_EQ(ObjectContext::Current(), nullptr);
  EXPECT_FALSE(outer.IsInTransaction());
}

TEST_F(ObjectContextTest, CallerIsTheHostsAccountOrTheLogin) {
  ObjectContext context;
  EXPECT_EQ(context.OriginalCallerName(), win::LoginAccountName());
  complus::testing::SetCallerAccountName("clerk01");
  {
    CallScope scope(context);
    // The caller is fixed when the call starts: a change meanwhile concerns later calls.
    complus::testing::SetCallerAccountName("clerk02");
    ObjectContext created;
    CallScope nested(created);
    EXPECT_EQ(created.OriginalCallerName(), "clerk01");
  }
  EXPECT_EQ(context.OriginalCallerName(), "clerk02");
  complus::testing::SetCallerAccountName(std::nullopt);
  EXPECT_EQ(context.OriginalCallerName(), win::LoginAccountName());
}

TEST_F(ObjectContextTest, ActivatesForACallAndDeactivatesAfterAVote) {
  CountingObject object;
  {
    ObjectContext context(&object);
    EXPECT_FALSE(context.IsActive());
    {
      CallScope call(context);
      EXPECT_TRUE(context.IsActive());
      CallScope sameObjectAgain(context);  // a method calling another of its object's methods
    }
    EXPECT_EQ(object.activations, 1);
    EXPECT_EQ(object.deactivations, 0);  // no vote: the object stays active
    {
      CallScope call(context);
      context.SetComplete();
    }
    EXPECT_EQ(object.activations, 1);
    EXPECT_EQ(object.deactivations, 1);
    EXPECT_FALSE(context.IsActive());
    {
      CallScope call(context);
      EXPECT_EQ(context.vote(), Vote::None);  // a new call starts without the old vote
    }
    EXPECT_EQ(object.activations, 2);
  }
  EXPECT_EQ(object.deactivations, 2);  // the still active object is deactivated with its context
}

// Activation happens inside the call: the object can ask for its context and caller there.
TEST_F(ObjectContextTest, ActivationSeesItsOwnContext) {
  CountingObject object;
  ObjectContext context(&object);
  {
    CallScope call(context);
    call.Close();
  }
  EXPECT_EQ(object.contextAtActivation, &context);
}

TEST_F(ObjectContextTest, RefusedActivationEntersNoCall) {
  CountingObject object;
  object.refuse = com::E_ACCESSDENIED;
  ObjectContext context(&object);
  try {
    CallScope call(context);
    ADD_FAILURE() << "entered";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::E_ACCESSDENIED);
  }
  EXPECT_FALSE(CallScope::InCall());
  EXPECT_FALSE(database::Database::ThreadSession()->InTransaction());
}

}  // namespace
