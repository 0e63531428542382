// Named mutexes, as CreateMutex with a name gives them: every object of one name, in this
// process or another using the same NUVO_HOME, stands for the same mutex.
//
// Ownership belongs to a thread and nests: the owning thread may lock again and must release as
// often. Across processes, ownership is an exclusive flock on <NUVO_HOME>/locks/<name>.lock;
// the system drops it when the owning process ends, so a crashed owner never blocks the others
// (Windows would hand the next owner an "abandoned" mutex; here it simply gets it).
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

  // WaitForSingleObject: true once the calling thread owns the mutex (at once when it owns it
  // already); false when `timeoutMs` passed on the current clock first. 0 tries once.
  bool Lock(uint32_t timeoutMs = kInfinite);
  // ReleaseMutex: false (and nothing changes) when the calling thread does not own the mutex.
  bool Release();

  // Opaque: the state of one name in this process, shared by its objects.
  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  std::string name_;
  bool existed_ = false;
  // Locks taken through this object and not yet released. Guarded by shared_->mutex.
  uint32_t held_ = 0;
};

}  // namespace win
