/*
 * Builds holder tokens from the running business call's id or, when that is 0, from the object's
 * id.
 */
#include "platform/components/services/LockOwner.h"

#include <atomic>

#include "platform/complus/CallScope.h"

namespace components {

uint64_t LockOwner::NextObjectId() {
  static std::atomic<uint64_t> last{0};
  // Atomic, so two threads never draw the same number; the first is 1.
  return ++last;
}

std::string LockOwner::Current(uint64_t objectId) {
  if (const uint64_t call = complus::CallScope::CurrentCallId(); call != 0)
    return "call:" + std::to_string(call);
  return "object:" + std::to_string(objectId);
}

}  // namespace components
