// A business call on one thread, and its one database transaction.
//
// The outermost CallScope on a thread begins a transaction on the thread's database session
// (database::Database::ThreadSession). A CallScope opened while one is open on the same thread
// (an object created and called inside the call) joins that transaction. When the outermost scope
// ends, the transaction commits if nobody voted abort and rolls back otherwise:
//
//   - an object's vote is collected when its outermost scope in the call ends; SetAbort dooms
//     the whole call, whichever object made it and however deep;
//   - an exception leaving any scope dooms the whole call;
//   - nothing is committed before the outermost scope ends, so all writes of the call stand or
//     fall together.
//
// The retrying fronts stay outside: each attempt opens its own outermost scope.
//
//   HRESULT CFoo::Method() {
//     complus::CallScope scope(context_);
//     HRESULT hr = Body();      // catches its own failures
//     VoteTransaction(hr);      // SetComplete / SetAbort on context_
//     return FAILED(hr) ? (scope.Close(), hr) : scope.Close();
//   }
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/HResult.h"

namespace database {
class Session;
}

namespace complus {

class ObjectContext;

class CallScope {
 public:
  // Enters a call of `context`'s object (activating it when needed). The outermost scope opens
  // the thread's session and begins the transaction; that throws database::DatabaseError when
  // the database cannot be opened or the write lock stays busy past the timeout, and a failing
  // activation throws ComError with the object's code. Nothing is entered then.
  explicit CallScope(ObjectContext& context);
  // Ends the scope if Close was not called. When the outermost scope's commit fails and no
  // exception is already on its way, the commit's DatabaseError is thrown from here.
  ~CallScope() noexcept(false);
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

  // Ends the scope now. An inner scope answers S_OK. The outermost answers S_OK when the call
  // committed, CONTEXT_E_ABORTED when it rolled back on a vote or an exception, and the
  // commit's code when committing failed (then rolled back; the message is set as the thread's
  // COM error information). Further calls answer the same.
  com::HRESULT Close();

  // Whether this thread is inside a business call, and whether that call is doomed.
  static bool InCall();
  static bool IsDoomed();
  // The session the current call's transaction runs on; nullptr outside a call.
  static std::shared_ptr<database::Session> CurrentSession();
  // The innermost scope's object context; nullptr outside a call.
  static ObjectContext* CurrentContext();
  // The call's original caller; nullopt outside a call.
  static std::optional<std::string> CurrentCaller();

 private:
  com::HRESULT End();

  ObjectContext& context_;
  int uncaughtAtEntry_;
  size_t level_ = 0;  // position of this scope on the thread's scope stack (0: outermost)
  bool closed_ = false;
  com::HRESULT result_ = com::S_OK;
  std::exception_ptr commitFailure_;
};

}  // namespace complus
