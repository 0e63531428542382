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
// Service answers: -1 granted (the lock number comes back), 0 busy, anything else refused.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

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
  // not be asked for (a component missing or failing, the registry unreadable: failure() says
  // why). Never throws. A lock this object already holds is released first, so it is never lost.
  bool Lock() noexcept;
  // What kept the last Lock from asking for the lock (a component's COM error, a busy lock
  // store's among them); null after a grant, and when a holder kept the lock.
  const std::exception_ptr& failure() const { return failure_; }
  // Releases a held lock; a failing release is silent and the object is not held afterwards.
  void Unlock() noexcept;

  bool IsHeld() const { return lockNumber_ > 0; }
  int32_t lockNumber() const { return lockNumber_; }

 private:
  bool RequestLock();

  int32_t lockNumber_ = 0;  // the service's number of the held lock; 0 or below: none
  std::string userAccount_;
  std::string programId_;
  bool shared_ = false;
  std::exception_ptr failure_;
};

}  // namespace framework
