#include "platform/complus/CallScope.h"

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "platform/win/Registry.h"

namespace complus {
namespace {

// The business call running on this thread. Touched only by this thread.
struct CallState {
  // The call creates its objects from one view of the registered classes.
  win::Registry::SteadyView classes;
  std::shared_ptr<database::Session> session;
  std::unique_ptr<database::Transaction> transaction;  // ended before the session goes
  std::string caller;
  uint64_t id = 0;
  Access access = Access::Write;
  bool doomed = false;
  std::vector<const CallScope*> scopes;  // open scopes, innermost last
  std::vector<std::function<void()>> atEnd;
  struct HeldLock {
    std::string key;
    int32_t number;
    int holders;
  };
  std::vector<HeldLock> locks;
  std::vector<std::pair<std::string, std::string>> values;  // KeepForCall's, by key
};

// The call whose tasks for the end run on this thread (CallScope::EndingCallId).
thread_local uint64_t endingCall = 0;

// Runs the tasks left for the end of a call when it goes, after the call's transaction ended.
class EndTasks {
 public:
  EndTasks(std::vector<std::function<void()>>& tasks, uint64_t call) : tasks_(tasks), call_(call) {}
  ~EndTasks() {
    if (tasks_.empty())
      return;
    // The error information is the call's outcome's: a task's leaves none behind.
    const std::optional<com::ErrorInfo> outcome = com::GetErrorInfo();
    const uint64_t outer = std::exchange(endingCall, call_);
    for (const std::function<void()>& task : tasks_) {
      try {
        task();
      } catch (...) {
        // The call has ended; its outcome stands.
      }
    }
    endingCall = outer;
    com::SetErrorInfo(outcome);
  }
  EndTasks(const EndTasks&) = delete;
  EndTasks& operator=(const EndTasks&) = delete;

 private:
  std::vector<std::function<void()>>& tasks_;
  uint64_t call_;
};

std::unique_ptr<CallState>& Current() {
  thread_local std::unique_ptr<CallState> state;
  return state;
}

uint64_t NextCallId() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

database::TransactionMode ModeOf(Access access) {
  return access == Access::Read ? database::TransactionMode::Read
                                : database::TransactionMode::LateWrite;
}

}  // namespace

CallScope::CallScope(ObjectContext& context, Access access)
    : context_(context), uncaughtAtEntry_(std::uncaught_exceptions()) {
  std::unique_ptr<CallState>& state = Current();
  std::unique_ptr<CallState> fresh;
  if (state == nullptr) {
    fresh = std::make_unique<CallState>();
    fresh->session = database::Database::ThreadSession();
    fresh->transaction = std::make_unique<database::Transaction>(*fresh->session, ModeOf(access));
    fresh->caller = ObjectContext::CallerAccountName();
    fresh->id = NextCallId();
    fresh->access = access;
  } else if (access == Access::Write && state->access == Access::Read) {
    state->session->ReserveWrites();
    state->access = Access::Write;
  }
  CallState& call = fresh ? *fresh : *state;
  level_ = call.scopes.size();
  call.scopes.push_back(this);
  if (fresh)
    state = std::move(fresh);
  try {
    // Activation runs inside the call, so that the object already sees its context and caller.
    context_.Enter();
  } catch (...) {
    // Nothing was entered: a fresh call's transaction rolls back as its state goes.
    std::unique_ptr<CallState>& current = Current();
    current->scopes.pop_back();
    if (current->scopes.empty())
      current.reset();
    throw;
  }
}

CallScope::~CallScope() noexcept(false) {
  if (closed_)
    return;
  End();
  // A failed commit must not pass unnoticed; while another exception unwinds, that one wins.
  if (commitFailure_ && std::uncaught_exceptions() == uncaughtAtEntry_) {
    std::rethrow_exception(commitFailure_);
  }
}

com::HRESULT CallScope::Close() {
  if (closed_)
    return result_;
  // The caller takes the outcome as a code (and the message as error information).
  return End();
}

com::HRESULT CallScope::End() {
  closed_ = true;
  std::unique_ptr<CallState>& state = Current();
  if (state == nullptr || state->scopes.size() <= level_ || state->scopes[level_] != this) {
    // An outer scope of this call ended first and took the call (rolled back) with it.
    context_.Leave();
    return result_ = CONTEXT_E_ABORTED;
  }
  CallState& call = *state;

  if (std::uncaught_exceptions() > uncaughtAtEntry_)
    call.doomed = true;
  // Scopes end innermost first: ending with inner scopes still open ends the call for them, and
  // the call can no longer be vouched for.
  if (call.scopes.size() != level_ + 1)
    call.doomed = true;
  if (context_.Leave() == Vote::Abort)
    call.doomed = true;
  call.scopes.resize(level_);
  if (level_ > 0)
    return result_ = com::S_OK;

  // The outermost scope: the call ends here.
  const std::unique_ptr<CallState> owned = std::move(state);
  const EndTasks tasks(owned->atEnd, owned->id);
  if (owned->doomed) {
    try {
      owned->transaction->Rollback();
    } catch (const database::DatabaseError&) {
      // Closing the session's transaction failed; the session discards it when it closes.
    }
    return result_ = CONTEXT_E_ABORTED;
  }
  try {
    owned->transaction->Commit();
    return result_ = com::S_OK;
  } catch (const database::DatabaseError& error) {
    com::SetErrorInfo(com::ErrorInfo{{}, "complus.CallScope", error.what()});
    commitFailure_ = std::current_exception();
    return result_ = error.hr();
  }
}

bool CallScope::InCall() {
  return Current() != nullptr;
}

bool CallScope::InOutermostScope() {
  return Current() != nullptr && Current()->scopes.size() == 1;
}

bool CallScope::IsDoomed() {
  return Current() != nullptr && Current()->doomed;
}

void CallScope::Doom() {
  if (Current() != nullptr)
    Current()->doomed = true;
}

std::shared_ptr<database::Session> CallScope::CurrentSession() {
  return Current() != nullptr ? Current()->session : nullptr;
}

ObjectContext* CallScope::CurrentContext() {
  const std::unique_ptr<CallState>& state = Current();
  return state != nullptr && !state->scopes.empty() ? &state->scopes.back()->context_ : nullptr;
}

std::optional<std::string> CallScope::CurrentCaller() {
  if (Current() == nullptr)
    return std::nullopt;
  return Current()->caller;
}

uint64_t CallScope::CurrentCallId() {
  return Current() != nullptr ? Current()->id : 0;
}

uint64_t CallScope::EndingCallId() {
  return endingCall;
}

std::optional<int32_t> CallScope::JoinLock(const std::string& key) {
  if (Current() == nullptr)
    return std::nullopt;
  for (CallState::HeldLock& held : Current()->locks) {
    if (held.key == key) {
      ++held.holders;
      return held.number;
    }
  }
  return std::nullopt;
}

bool CallScope::HoldsLock(const std::string& key) {
  if (Current() == nullptr)
    return false;
  for (const CallState::HeldLock& held : Current()->locks) {
    if (held.key == key)
      return true;
  }
  return false;
}

void CallScope::HoldLock(const std::string& key, int32_t number) {
  if (Current() != nullptr)
    Current()->locks.push_back({key, number, 1});
}

bool CallScope::LeaveLock(int32_t number) {
  if (Current() == nullptr)
    return true;
  std::vector<CallState::HeldLock>& locks = Current()->locks;
  for (auto held = locks.begin(); held != locks.end(); ++held) {
    if (held->number == number) {
      if (--held->holders > 0)
        return false;
      locks.erase(held);
      return true;
    }
  }
  return true;
}

bool CallScope::ReleaseForWait() {
  return Current() == nullptr || Current()->session->ReleaseForWait();
}

void CallScope::AtEnd(std::function<void()> task) {
  if (Current() == nullptr) {
    task();
    return;
  }
  Current()->atEnd.push_back(std::move(task));
}

size_t CallScope::TasksAtEnd() {
  return Current() != nullptr ? Current()->atEnd.size() : 0;
}

const std::string* CallScope::CallValue(std::string_view key) {
  if (Current() == nullptr)
    return nullptr;
  for (const auto& [name, value] : Current()->values) {
    if (name == key)
      return &value;
  }
  return nullptr;
}

void CallScope::KeepForCall(std::string_view key, std::string value) {
  if (Current() == nullptr)
    return;
  for (auto& [name, kept] : Current()->values) {
    if (name == key) {
      kept = std::move(value);
      return;
    }
  }
  Current()->values.emplace_back(std::string(key), std::move(value));
}

const database::DatabaseError* CallScope::LostRace() {
  return Current() != nullptr ? Current()->session->LostRace() : nullptr;
}

}  // namespace complus
