// Who holds a lock within a process: the business call chain that took it, or, outside any call,
// the lock service object that was asked. Two editors in one process (two screens, two objects,
// two calls) are two holders and shut each other out; a body that asks again for a lock its own
// call chain holds gets it again.
//
// The token is stored with the lock beside the process identity (ProcessIdentity.h), which says
// whether the holder still runs at all.
#pragma once

#include <cstdint>
#include <string>

namespace components {

class LockOwner {
 public:
  // A number for a lock service object, unique in the process.
  static uint64_t NextObjectId();
  // The holder a request made now on the object `objectId` is made for: "call:<n>" inside a
  // business call, "object:<n>" outside one.
  static std::string Current(uint64_t objectId);
};

}  // namespace components
