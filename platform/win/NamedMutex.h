// Named mutexes, as CreateMutex with a name gives them: every object of one name, in this
// process or another using the same NUVO_HOME, stands for the same mutex.
//
// Ownership belongs to a thread and nests: the owning thread may lock again and must release as
// often. Across processes, ownership is an exclusive flock on <NUVO_HOME>/locks/<name>.lock;
// the system drops it when the owning process ends, so a crashed owner never blocks the others.
//
// Abandonment, as Windows has it: when the owning thread (or its process) ends without releasing,
// the mutex is free again and the next thread to take it, in any process, is told so once
// (WAIT_ABANDONED): what the mutex guarded may be half done. The lock file holds the mark of an
// ownership not released ("1" while owned, "0" or nothing when free); the mark of an owner that
// ended stays for the next owner to read. A name that no process has open any more starts afresh
// (Windows destroys a mutex with its last handle), so an old mark does not carry over.
// Waiting polls on the current clock (Clock.h), so under a test's fake clock a timeout passes
// without real waiting.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace win {

class NamedMutex {
 public:
  static constexpr uint32_t kInfinite = 0xFFFFFFFF;

  // The answers of WaitForSingleObject, with its values.
  enum WaitResult : uint32_t {
    WAIT_OBJECT_0 = 0,      // the calling thread owns the mutex
    WAIT_ABANDONED = 0x80,  // it owns it, and the previous owner ended without releasing it
    WAIT_TIMEOUT = 0x102,   // it does not own it: the time passed first
  };

  // Opens the mutex `name` (case-sensitive, any text), creating it when no object of that name
  // is open in any process. With `initialOwner`, the calling thread owns a mutex it created
  // (not one that existed). Throws std::system_error when the lock files cannot be made,
  // std::invalid_argument for an empty name.
  explicit NamedMutex(std::string_view name, bool initialOwner = false);
  // Releases what this object still holds (ownership taken through it and not released).
  ~NamedMutex();
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  // True when the mutex was already open somewhere (GetLastError() == ERROR_ALREADY_EXISTS).
  bool AlreadyExisted() const { return existed_; }
  const std::string& Name() const { return name_; }

  // WaitForSingleObject: WAIT_OBJECT_0 or WAIT_ABANDONED once the calling thread owns the mutex
  // (WAIT_OBJECT_0 at once when it owns it already); WAIT_TIMEOUT when `timeoutMs` passed on the
  // current clock first. 0 tries once. Throws std::system_error when the lock file cannot be
  // locked or marked (the mutex then stays free).
  WaitResult Wait(uint32_t timeoutMs = kInfinite);
  // Wait for a caller that only needs to know whether it owns the mutex: true for WAIT_OBJECT_0
  // and WAIT_ABANDONED alike.
  bool Lock(uint32_t timeoutMs = kInfinite) { return Wait(timeoutMs) != WAIT_TIMEOUT; }
  // ReleaseMutex: false (and nothing changes) when the calling thread does not own the mutex.
  bool Release();

  // Opaque: the state of one name in this process, shared by its objects.
  struct Shared;

 private:
  // REQUIRES: shared_->mutex held and the calling thread the owner. Counts one more lock of the
  // current ownership taken through this object.
  void CountHeld();

  std::shared_ptr<Shared> shared_;
  std::string name_;
  bool existed_ = false;
  // Guarded by shared_->mutex: the locks taken through this object and not yet released, all of
  // the ownership numbered `heldOwnership_` (an ownership that ended with its thread leaves
  // counts that no longer mean anything).
  uint32_t held_ = 0;
  uint64_t heldOwnership_ = 0;
};

}  // namespace win
