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
// The transaction and the database's write lock. The transaction starts at the call's first
// statement, not when the scope opens (database/TransactionMode.h):
//
//   - a call opened with Access::Read reads a snapshot of committed data and takes no write lock:
//     it never waits for a writer and no writer waits for it;
//   - a call opened with Access::Write (the default) takes the write lock when it first needs it
//     (database::TransactionMode::LateWrite: its first write, its first read of rows to rewrite,
//     its first key lock) and keeps it to the end, so business calls that write run one at a
//     time across threads and processes, and a row read to be rewritten (a number series)
//     cannot change in between. Its plain reads before run on a snapshot and hold no lock, so
//     other writers go on while it reads its masters and settings. While it waits for the lock
//     it holds nothing;
//   - a call never holds the write lock while it waits for something else (a program lock held by
//     another process that may need the database to finish): before such a wait it asks
//     ReleaseForWait, which gives up a transaction that has written nothing (to start again at
//     its next statement) and answers false when writes were made, in which case the caller must
//     not wait but fail, so that the retrying front tries the whole call again later;
//   - a write that loses a race (the write lock busy past the timeout, or a Read call's snapshot
//     overtaken by another commit) fails with database::DB_E_BUSY or DB_E_CONFLICT, which the
//     retrying fronts retry (database::IsRetryable), each attempt a new transaction. A call
//     waits for the lock once: after a lost race each of its statements fails at once, and the
//     call cannot commit (LostRace), whatever its steps made of the failure.
//
//   HRESULT CFoo::Method() {
//     complus::CallScope scope(context_);
//     HRESULT hr = Body();      // catches its own failures
//     VoteTransaction(hr);      // SetComplete / SetAbort on context_
//     return FAILED(hr) ? (scope.Close(), hr) : scope.Close();
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"

namespace database {
class DatabaseError;
class Session;
}  // namespace database

namespace complus {

class ObjectContext;

// What a business method does with the database (see above).
enum class Access { Read, Write };

class CallScope {
 public:
  // Enters a call of `context`'s object (activating it when needed). The outermost scope opens
  // the thread's session and begins the transaction; that throws database::DatabaseError when
  // the database cannot be opened or the write lock stays busy past the timeout, and a failing
  // activation throws ComError with the object's code. Nothing is entered then.
  // A Write scope inside a Read call makes the call's transaction a writing one: it takes the
  // write lock at its first statement when none has run yet, else at its first write.
  explicit CallScope(ObjectContext& context, Access access = Access::Write);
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
  // Whether the innermost open scope is the outermost one: the call's transaction ends when it
  // ends (false outside a call).
  static bool InOutermostScope();
  static bool IsDoomed();
  // Dooms the current call (nothing outside a call): it rolls back when it ends, whatever the
  // votes. For a write that failed part-way with no savepoint of its own to undo what of it ran.
  static void Doom();
  // The session the current call's transaction runs on; nullptr outside a call.
  static std::shared_ptr<database::Session> CurrentSession();
  // The innermost scope's object context; nullptr outside a call.
  static ObjectContext* CurrentContext();
  // The call's original caller; nullopt outside a call.
  static std::optional<std::string> CurrentCaller();
  // A number that names the business call running on this thread, unique in the process; 0
  // outside a call. Locks taken in a call are held by the call chain this names.
  static uint64_t CurrentCallId();
  // The number of the call whose tasks for the end (AtEnd) run on this thread now; 0 when none.
  static uint64_t EndingCallId();

  // Before the current call waits for something another process may need the database for:
  // true when it may wait (it holds no write lock now, having given up an unwritten
  // transaction), false when it holds writes and must fail instead. True outside a call.
  static bool ReleaseForWait();
  // Runs `task` once the current call has ended, committed or rolled back, outside its
  // transaction (at once outside a call): for what must happen to the call's locks but may wait,
  // which a call must not do while it holds the database's write lock. A task's failure is its
  // own; it never changes the call's outcome.
  static void AtEnd(std::function<void()> task);
  // How many tasks the current call has left for its end so far (0 outside a call): a task may
  // take on more work of its kind while it is the last one left.
  static size_t TasksAtEnd();

  // The locks the current call chain holds, each by a key its taker makes (a program lock by its
  // id and owner), so that a business object called inside the chain (another server's, in a
  // module of its own) finds a lock its caller took: JoinLock answers the lock's number when the
  // chain holds `key` and counts one holder more, nullopt when it does not (and outside a call);
  // HoldLock records a lock just taken (nothing outside a call); LeaveLock counts one holder less
  // and answers true when none is left, the caller then releasing the lock, and true for a number
  // the chain does not hold. Only the call's own thread touches them.
  static std::optional<int32_t> JoinLock(const std::string& key);
  // Whether the chain holds `key`, counting no holder more (false outside a call).
  static bool HoldsLock(const std::string& key);
  static void HoldLock(const std::string& key, int32_t number);
  static bool LeaveLock(int32_t number);

  // What the current call worked out once for the rest of it (its caller's user context), by a
  // key its maker names, so that every module the call runs in shares it: CallValue answers
  // nullptr when nothing is kept under `key`, and outside a call; KeepForCall keeps nothing
  // outside a call. The value is valid until the next KeepForCall or the call's end.
  static const std::string* CallValue(std::string_view key);
  static void KeepForCall(std::string_view key, std::string value);

  // The race the current call's transaction lost (database::Session::LostRace); nullptr when it
  // lost none, and outside a call. Valid until the call's next statement or its end.
  static const database::DatabaseError* LostRace();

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
