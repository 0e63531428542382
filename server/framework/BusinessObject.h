// CBusinessObject: the base of every business class of the server modules (readers, registering
// classes, fronts), holding its object context and the error text of its running method, and the
// one frame every business method runs in:
//
//   1. a business call on the object's context (complus::CallScope): it joins the caller's call or
//      opens its own, reading (Access::Read: never waits for a writer) or writing;
//   2. the caller's user context, asked for afresh (CallerContext): Required makes a failing
//      lookup the method's COM error; Optional leaves it empty for the body to refuse with its
//      own code;
//   3. the body, which answers the method's HRESULT and throws to fail: a refusal of its own as
//      StepFailure (published with the class's CLSID and ProgID and the stored text, not logged),
//      anything else as a COM error (logged with the call context and published);
//   4. the vote by the class's rule (VoteRule) on the result, and, for the outermost call, the
//      commit: a vote of abort elsewhere in the call gives CONTEXT_E_ABORTED, a commit that
//      fails its own code. A call whose transaction lost a race for the database
//      (complus::CallScope::LostRace) answers that race's retryable code whatever its steps
//      made of it (a lookup swallowed at activation, a check that took the failure for "none",
//      a step that passed the code on without its text), with the race's text for the clerk,
//      so the front tries it again.
// A call that cannot begin (no database) is reported as a COM error and votes nothing.
#pragma once

#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/HResult.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ErrorText.h"

namespace framework {

class CBusinessObject : public CBOHanCommon {
 public:
  // How the frame treats the caller's user context.
  enum class CallerContext { Required, Optional };
  // How the frame votes when a method ends.
  //   ByResult           abort on a failure, complete otherwise. A vote ends the object's part
  //                      in the call (the object is deactivated), as a class that keeps no state
  //                      between calls wants.
  //   AbortFailedWrites  abort when a method fails inside a writing method of the object (its
  //                      own or one it calls through its own interface), so that nothing the
  //                      writing method wrote stays; no vote otherwise. The object stays
  //                      activated between calls, for a class whose methods hand a run to each
  //                      other, and a refused read leaves its caller's call to the caller.
  enum class VoteRule { ByResult, AbortFailedWrites };

  // Votes by the class's rule (above) on the current object context; none outside a call.
  void VoteTransaction(com::HRESULT hr) override;

  const ComponentIdentity& identity() const { return identity_; }

 protected:
  // `identity` must outlive the object (a class constant).
  explicit CBusinessObject(const ComponentIdentity& identity,
                           CallerContext callerContext = CallerContext::Required,
                           VoteRule voteRule = VoteRule::ByResult)
      : identity_(identity), callerContextPolicy_(callerContext), voteRule_(voteRule) {}

  // The frame (see above): `body` answers the method's HRESULT.
  template <class Body>
  com::HRESULT RunCall(std::string_view method, complus::Access access, Body&& body);

  // The answer of a method not built yet, through the frame: E_NOTIMPL with the error
  // information "<method> is not available in this build.", not logged, vote abort.
  com::HRESULT NotBuiltYet(std::string_view method, complus::Access access);

  complus::ObjectContext& context() { return context_; }
  ErrorText& errorText() { return errorText_; }
  // The user context the running method's frame asked for ("" when Optional and none).
  const std::string& callerContext() const { return callerContext_; }

 private:
  void RefreshCallerContext();
  // `hr`, or, when the call lost a race that `hr` and the error information published do not
  // answer with its text, that race reported (logged, published) and voted on.
  com::HRESULT AnswerLostRace(std::string_view method, com::HRESULT hr);

  // Marks the object's methods as running inside a writing one while a method runs.
  class WritingMethod {
   public:
    WritingMethod(bool& writing, complus::Access access) : writing_(writing), outer_(writing) {
      writing_ = outer_ || access == complus::Access::Write;
    }
    ~WritingMethod() { writing_ = outer_; }
    WritingMethod(const WritingMethod&) = delete;
    WritingMethod& operator=(const WritingMethod&) = delete;

   private:
    bool& writing_;
    const bool outer_;
  };

  const ComponentIdentity& identity_;
  const CallerContext callerContextPolicy_;
  const VoteRule voteRule_;
  complus::ObjectContext context_{this};
  ErrorText errorText_;        // the failing step's text; cleared at every method's start
  std::string callerContext_;  // set at the start of every method
  bool writing_ = false;       // inside a writing method of this object (WritingMethod)
};

template <class Body>
com::HRESULT CBusinessObject::RunCall(std::string_view method, complus::Access access,
                                      Body&& body) {
  const WritingMethod writing(writing_, access);
  try {
    complus::CallScope scope(context_, access);
    const com::HRESULT hr =
        AnswerLostRace(method, RunMethod(identity_, method, errorText_, [&]() -> com::HRESULT {
                         RefreshCallerContext();
                         return std::forward<Body>(body)();
                       }));
    // A method that succeeded still fails when its call cannot commit; a joined call answers
    // S_OK here and leaves the outcome to its outermost scope.
    const com::HRESULT closed = scope.Close();
    return com::FAILED(hr) ? hr : closed;
  } catch (const com::ComError& error) {
    // The call could not begin (the database cannot be opened), or its commit failed late.
    return ReportMethodError(error, identity_, method);
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (const std::exception& error) {
    return ReportMethodError(com::ComError(com::E_UNEXPECTED, error.what()), identity_, method);
  }
}

}  // namespace framework
