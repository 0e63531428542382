#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "server/framework/BusinessObject.h"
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

// A class of the frame with the vote rule a case gives; it counts its deactivations.
class RuleObject : public framework::CBusinessObject {
 public:
  explicit RuleObject(VoteRule rule) : CBusinessObject(kIdentity, CallerContext::Optional, rule) {}

  // A method of `access` answering `hr`; with `innerFails`, it first calls a reading method of
  // its own that fails, as through its own interface.
  com::HRESULT Method(complus::Access access, com::HRESULT hr, bool innerFails = false) {
    return RunCall("Method", access, [&] {
      if (innerFails)
        Method(complus::Access::Read, com::E_FAIL);
      return hr;
    });
  }
  void Deactivate() override {
    ++deactivations;
    CBusinessObject::Deactivate();
  }

  int deactivations = 0;

 private:
  static constexpr framework::ComponentIdentity kIdentity{{}, "Test.RuleObject.1", "Test"};
};

// The frame votes by the class's rule, inside a caller's call: whether the caller's call is
// doomed, and whether the vote ended the object's activation.
TEST_F(ObjectBase, TheFrameVotesByTheClasssRule) {
  using Rule = framework::CBusinessObject::VoteRule;
  using complus::Access;
  struct Row {
    const char* name;
    Rule rule;
    Access access;
    com::HRESULT hr;
    bool innerFails;
    bool doomed;
    int deactivations;
  };
  const Row rows[] = {
      {"by result, success", Rule::ByResult, Access::Read, com::S_OK, false, false, 1},
      {"by result, failure", Rule::ByResult, Access::Read, com::E_FAIL, false, true, 1},
      {"a read that succeeds", Rule::AbortFailedWrites, Access::Read, com::S_OK, false, false, 0},
      {"a read that fails", Rule::AbortFailedWrites, Access::Read, com::E_FAIL, false, false, 0},
      {"a write that succeeds", Rule::AbortFailedWrites, Access::Write, com::S_OK, false, false, 0},
      {"a write that fails", Rule::AbortFailedWrites, Access::Write, com::E_FAIL, false, true, 1},
      {"a read failing inside a write", Rule::AbortFailedWrites, Access::Write, com::S_OK, true,
       true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RuleObject object(row.rule);
    ObjectContext caller;
    CallScope scope(caller, Access::Read);
    EXPECT_EQ(object.Method(row.access, row.hr, row.innerFails), row.hr);
    EXPECT_EQ(CallScope::IsDoomed(), row.doomed);
    EXPECT_EQ(object.deactivations, row.deactivations);
    // After the caller's call the object serves the next one as it was left.
    EXPECT_EQ(scope.Close(), row.doomed ? complus::CONTEXT_E_ABORTED : com::S_OK);
  }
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
