#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "server/framework/ComFailure.h"

namespace {

using complus::CallScope;
using complus::ObjectContext;
using complus::Vote;
using framework_test::FrameworkTest;
using framework_test::TestObject;

using ObjectBase = FrameworkTest;

TEST_F(ObjectBase, VoteFollowsTheSignOfTheResult) {
  struct Row {
    com::HRESULT hr;
    Vote vote;
  };
  const Row rows[] = {
      {com::S_OK, Vote::Complete},
      {com::S_FALSE, Vote::Complete},  // S_FALSE is no failure: it commits
      {com::E_FAIL, Vote::Abort},
      {com::MakeHResult(0x80040207), Vote::Abort},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hr);
    TestObject object;
    ObjectContext context(&object);
    CallScope scope(context);
    object.VoteTransaction(row.hr);
    EXPECT_EQ(context.vote(), row.vote);
  }
}

TEST_F(ObjectBase, VoteOutsideABusinessCallTouchesNoContext) {
  TestObject object;
  ObjectContext context(&object);
  object.VoteTransaction(com::E_FAIL);  // no call runs: there is no context to vote on
  EXPECT_EQ(context.vote(), Vote::None);
  {
    CallScope scope(context);
    EXPECT_EQ(context.vote(), Vote::None);
    EXPECT_EQ(scope.Close(), com::S_OK);  // and the earlier vote doomed nothing
  }
}

TEST_F(ObjectBase, AbortVoteRollsTheCallBack) {
  TestObject object;
  ObjectContext context(&object);
  CallScope scope(context);
  object.VoteTransaction(com::E_FAIL);
  EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
}

TEST_F(ObjectBase, ActivationWithoutTheLookupGivesTheEmptyUserContext) {
  TestObject object;
  EXPECT_FALSE(object.userContext().has_value());  // null after construction
  EXPECT_EQ(object.Activate(), com::S_OK);
  EXPECT_EQ(object.userContext(), std::optional<std::string>(""));
  object.Deactivate();
  EXPECT_EQ(object.userContext(), std::optional<std::string>(""));
  EXPECT_TRUE(object.CanBePooled());
}

TEST_F(ObjectBase, OriginalCallerNeedsAnObjectContext) {
  TestObject object;
  try {
    object.GetOriginalCallerName();
    FAIL() << "no context, yet a caller";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.hr(), complus::CONTEXT_E_NOCONTEXT);
  }
  ObjectContext context(&object);
  CallScope scope(context);
  EXPECT_EQ(object.GetOriginalCallerName(), "tanaka");
}

TEST_F(ObjectBase, UserContextIsEmptyWhenTheLookupCannotBeCreated) {
  framework_test::FailingClass lookup(components::kClsidUserIdentityLookup,
                                      com::REGDB_E_CLASSNOTREG);
  TestObject object;
  ObjectContext context(&object);
  CallScope scope(context);
  com::SetErrorInfo(std::nullopt);
  const int attempts = lookup.attempts();
  EXPECT_EQ(object.GetUserContext(), "");
  EXPECT_EQ(lookup.attempts(), attempts + 1);
  EXPECT_FALSE(com::PeekErrorInfo().has_value());  // nothing left for a later failure to take
}

TEST_F(ObjectBase, ErrorCodeIsTheErrorsCode) {
  TestObject object;
  EXPECT_EQ(object.GetErrorCode(framework::ComFailure(com::E_ACCESSDENIED, std::nullopt)),
            com::E_ACCESSDENIED);
}

}  // namespace
