// CProgramLock: holds one program lock for the length of a save, so that a slip is never written
// while a master-maintenance job that deletes masters runs. The lock is the outside
// ProgramLockService's, asked for on behalf of a user (by the key UserKeyLookup gives the
// account name); the object lives on the saving body's stack and releases the lock on every way
// out (Unlock or the destructor).
//
// Lock polls while the service answers busy: at most PlockRetryNum + 1 requests (at least one),
// with a pause of PlockRetryInterval milliseconds on the system clock (win::Sleep) after every
// busy answer, the last included. Both are DWORDs under HKEY_LOCAL_MACHINE
// "SOFTWARE\Nuv\NUVO\SERVER", read at every Lock (defaults 360 and 500: about three minutes).
//
// The wait holds no write lock of the database (complus::CallScope::ReleaseForWait): a call that
// has written nothing gives its transaction up before it pauses and starts afresh afterwards; a
// call that has written stops at the first busy answer instead of waiting.
//
// Inside a business call a lock is taken once for the call chain: a second CProgramLock asking
// in the same chain for an id and account it holds already (a nested server's save under its
// caller's lock, in a module of its own: the chain's locks live in its call scope,
// complus::CallScope::JoinLock) holds it beside the first without asking the service again, and
// the lock is released when the last of them lets it go. Asking again could only be granted (the
// service grants a holder the id it holds), but the request would need the lock store, which a call
// that has written may not wait for: a busy store would read as a refusal.
//
// Service answers: -1 granted (the lock number comes back), 0 busy, anything else refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/framework/ComFailure.h"

namespace framework {

class CProgramLock {
 public:
  static constexpr uint32_t kDefaultRetryNum = 360;
  static constexpr uint32_t kDefaultRetryInterval = 500;

  CProgramLock() = default;
  // Unlock.
  ~CProgramLock();
  CProgramLock(const CProgramLock&) = delete;
  CProgramLock& operator=(const CProgramLock&) = delete;

  // The account the lock is asked for (the COM+ original caller's) and the program lock id
  // ("J6360T").
  void SetOwner(std::string userAccount, std::string programId);
  // The lock is a saver's: it is held beside other savers of the id and keeps out only a holder
  // that holds the id alone (a master deletion). Without this call the lock is held alone.
  void ShareWithSavers() { shared_ = true; }

  // True when the lock is now held; false when it was refused, the wait timed out or it could
  // not be asked for (a component missing or failing, the lock store busy while the call holds
  // writes, the registry unreadable: failure() then says what). Never throws. A lock this object
  // already holds is released first, so it is never lost.
  bool Lock() noexcept;
  // Lock() of this lock and `second` (the same account and sharing) at once, in one request of
  // the service: both held (true) or neither. When false, `refusedSecond` tells whether it was
  // the second that was refused or could not be asked for (its failure() says what), else this
  // one. Where the call chain holds either already, or the service cannot take both at once,
  // each is locked as Lock() locks it, this one first, and this one is let go again when the
  // second is not held. Never throws.
  bool LockWith(CProgramLock& second, bool& refusedSecond) noexcept;
  // Releases a held lock; a failing release is silent and the object is not held afterwards.
  void Unlock() noexcept;

  bool IsHeld() const { return lockNumber_ > 0; }
  int32_t lockNumber() const { return lockNumber_; }
  // After a Lock() that answered false: what kept the lock from being asked for or answered (its
  // code and error information); nullopt when a holder refused it or the wait timed out.
  const std::optional<ComFailure>& failure() const { return failure_; }

 private:
  bool RequestLock();
  // Both through the service's pair of locks; nullopt when they cannot be asked for together.
  std::optional<bool> RequestTogether(CProgramLock& second, bool& refusedSecond);

  int32_t lockNumber_ = 0;  // the service's number of the held lock; 0 or below: none
  std::string userAccount_;
  std::string programId_;
  bool shared_ = false;
  std::optional<ComFailure> failure_;
};

}  // namespace framework
