// The context of one business object: its activation, who the caller is, and its vote on the
// business call's transaction. A business method runs inside a CallScope on its object's
// context; while it runs, ObjectContext::Current() on that thread answers that context (the
// stand-in for CoGetObjectContext).
//
// Votes: SetComplete and SetAbort mark the object done for this call; the last one made counts.
// An object that ends a call without a vote leaves the call's outcome to the others. One SetAbort
// anywhere in the call dooms the whole call (CallScope).
//
// A context is used by one thread at a time (calls on one object are serialised) and must
// outlive every CallScope opened on it.
#pragma once

#include <optional>
#include <string>

#include "platform/com/HResult.h"

namespace complus {

class ObjectControl;

// COM+'s result codes for contexts.
constexpr com::HRESULT CONTEXT_E_ABORTED = com::MakeHResult(0x8004E002);
constexpr com::HRESULT CONTEXT_E_NOCONTEXT = com::MakeHResult(0x8004E004);

enum class Vote { None, Complete, Abort };

class ObjectContext {
 public:
  // `control` (may be null) is told about activations; it must outlive the context.
  explicit ObjectContext(ObjectControl* control = nullptr);
  // Deactivates the object when it is still active.
  ~ObjectContext();
  ObjectContext(const ObjectContext&) = delete;
  ObjectContext& operator=(const ObjectContext&) = delete;

  // The context of the innermost business call running on this thread; nullptr outside one.
  static ObjectContext* Current();

  // The account a call starting now has as its caller: the operating-system account the process
  // runs as. No client names it; who may run a process over a site's files is the trust boundary
  // (the site's file permissions), and the servers admit only accounts that are users of the
  // company. Tests name other accounts through complus/TestCaller.h.
  static std::string CallerAccountName();

  // The account name of the caller at the start of the call chain this object serves; outside a
  // call, CallerAccountName().
  std::string OriginalCallerName() const;

  void SetComplete() { vote_ = Vote::Complete; }
  void SetAbort() { vote_ = Vote::Abort; }
  Vote vote() const { return vote_; }

  bool IsActive() const { return active_; }
  // Inside a business call (and so inside its transaction).
  bool IsInTransaction() const { return depth_ > 0; }

 private:
  friend class CallScope;
  // A scope of this object opens: activates when needed; a new call starts without a vote.
  void Enter();
  // A scope of this object ends; answers the object's vote when it was its outermost scope
  // (Vote::None otherwise) and deactivates an object that voted.
  Vote Leave();

  ObjectControl* control_;
  Vote vote_ = Vote::None;
  bool active_ = false;
  int depth_ = 0;  // open scopes of this object
};

}  // namespace complus
