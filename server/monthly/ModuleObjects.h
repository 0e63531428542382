// The count of live objects of the module, which DllCanUnloadNow answers from: a live object
// keeps the module loaded.
#pragma once

#include <cstdint>

namespace nmon {

// Counts one object for its lifetime; every class of the module holds one as a member.
class ModuleObject {
 public:
  ModuleObject();
  ~ModuleObject();
  ModuleObject(const ModuleObject&) = delete;
  ModuleObject& operator=(const ModuleObject&) = delete;

  static int32_t Live();
};

}  // namespace nmon
